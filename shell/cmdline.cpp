// Parsing the command line with QCommandLineParser, before any Qt application object exists.
#include "shell/cmdline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "shell/netcode.h"

#ifndef CUBILON_VERSION
#error "CUBILON_VERSION must come from the build (the CMake project version)"
#endif

namespace {

// The parser with every option the program knows; help and version are ours, not Qt's
// addHelpOption/addVersionOption, whose texts need an application object.
struct Options {
  QCommandLineParser parser;
  QCommandLineOption help{QStringList{"h", "help"}, "Show this help and exit."};
  QCommandLineOption version{"version", "Print the version and exit."};
  QCommandLineOption run{"run",
                         "Run the command TEXT once, right after the lattice appears, "
                         "for example \"ng1\" (a game board) or \"ns3 c1***\".",
                         "TEXT"};
  QCommandLineOption screenshot{"screenshot",
                                "Start without a display, save the whole window as a PNG "
                                "picture in FILE and exit.",
                                "FILE"};
  QCommandLineOption frames{"frames",
                            QString("With --screenshot: let N frames of 50 ms pass before the "
                                    "picture is taken, 1 to %1 (default 1).")
                                .arg(kMaxScreenshotFrames),
                            "N"};
  QCommandLineOption calm{"calm",
                          "Flash calmly after a decided game: at most two colour changes a "
                          "second instead of ten (also CUBILON_CALM=1)."};
  QCommandLineOption computer{"computer",
                              "Let the computer play a side of the game: off (the default), "
                              "black or white; in a network game any side but off plays this "
                              "window's colour.",
                              "SIDE"};
  QCommandLineOption strength{"strength",
                              "The computer's strength, 1 (a beginner beats it) to 4 (full "
                              "strength); default 3.",
                              "LEVEL"};
  QCommandLineOption size{"size",
                          QString("The window's size in pixels, WIDTHxHEIGHT, each side 1 to "
                                  "%1 (default 400x500); the window keeps a minimum size.")
                              .arg(kMaxWindowSide),
                          "WxH"};
  QCommandLineOption host{"host",
                          "Host a network game on PORT (0 picks a free port, written to "
                          "stderr as 'port NNNN'); the window starts a game as Game on does, "
                          "runs the --run texts, then waits for the other player.",
                          "PORT"};
  QCommandLineOption join{"join",
                          "Join the network game hosted at HOST, a name or address, with "
                          "an optional :PORT (default 47474); IPv6 as [::1]:PORT.",
                          "HOST[:PORT]"};
  QCommandLineOption code{"code",
                          "The network game's join code, such as K7QX-2MPA: the host's code "
                          "to join, or the code to host with instead of a fresh one. "
                          "CUBILON_CODE keeps it out of the process list.",
                          "CODE"};
  QCommandLineOption side{"side", "The host's colour in the first game: white (the default) or "
                                  "black; each next game swaps colours.",
                          "COLOUR"};
  QCommandLineOption printGame{"print-game",
                               "Write each finished network game to stdout as two lines: "
                               "'N L M' and the moves i,j,k, then the result."};
  QCommandLineOption games{"games",
                           "End with status 0 after K finished network games; each side offers "
                           "the next game two seconds after an end.",
                           "K"};
  // Qt's usual window-system options, accepted and handed on to Qt.
  QCommandLineOption platform{"platform", "Qt platform plugin.", "NAME"};
  QCommandLineOption display{"display", "X display.", "NAME"};

  Options() {
    // Single-dash words are long options, as Qt programs take -platform and -display.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        "A turning lattice of cubes and a k-in-a-row game in three dimensions.");
    platform.setFlags(QCommandLineOption::HiddenFromHelp);
    display.setFlags(QCommandLineOption::HiddenFromHelp);
    for (const QCommandLineOption* o : {&help, &version, &run, &screenshot, &frames, &size, &calm,
                                        &computer, &strength, &host, &join, &code, &side,
                                        &printGame, &games, &platform, &display})
      parser.addOption(*o);
  }
};

// The option as the user typed it (up to any "=value"), found from the name Qt reports.
QString TypedOption(const QStringList& arguments, const QString& name) {
  for (qsizetype n = 1; n < arguments.size(); ++n) {
    const QString& a = arguments[n];
    if (a == "--") break;
    if (!a.startsWith('-') || a.size() < 2) continue;
    const QString typed = a.section('=', 0, 0);
    QString bare = typed.mid(1);
    if (bare.startsWith('-')) bare.remove(0, 1);
    if (bare == name) return typed;
  }
  return "--" + name;
}

// Qt's own messages ("Missing value after '--run'.") in the program's style.
QString Restyled(QString text) {
  if (text.endsWith('.')) text.chop(1);
  if (!text.isEmpty()) text[0] = text[0].toLower();
  return text;
}

// A whole number 1 .. kMaxScreenshotFrames of plain digits, or 0. No sign, no blanks:
// QString::toInt would take " +7".
int FrameCount(const QString& text) {
  if (text.isEmpty()) return 0;
  long long value = 0;
  for (const QChar c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c.unicode() - '0');
    if (value > kMaxScreenshotFrames) return 0;
  }
  return static_cast<int>(value);
}

// A whole number lo .. hi of plain digits, or -1.
int PlainNumber(const QString& text, int lo, int hi) {
  if (text.isEmpty() || text.size() > 6) return -1;
  int value = 0;
  for (const QChar c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c.unicode() - '0');
  }
  return value >= lo && value <= hi ? value : -1;
}

// HOST, HOST:PORT, [IPV6]:PORT, [IPV6] or a bare IPv6 address (more than one colon).
bool JoinAddress(const QString& text, QString* host, int* port) {
  QString portText;
  if (text.startsWith('[')) {
    const qsizetype close = text.indexOf(']');
    if (close < 0) return false;
    *host = text.mid(1, close - 1);
    const QString rest = text.mid(close + 1);
    if (!rest.isEmpty() && !rest.startsWith(':')) return false;
    if (!rest.isEmpty()) portText = rest.mid(1);
    else portText = "47474";
  } else if (text.count(':') == 1) {
    *host = text.section(':', 0, 0);
    portText = text.section(':', 1);
  } else {
    *host = text;
    portText = "47474";
  }
  *port = PlainNumber(portText, 1, 65535);
  return !host->isEmpty() && *port > 0;
}

// "WxH" of two whole numbers 1 .. kMaxWindowSide, plain digits; false for anything else.
bool WindowSize(const QString& text, int* width, int* height) {
  const qsizetype x = text.indexOf('x');
  if (x <= 0 || x != text.lastIndexOf('x')) return false;
  int sides[2] = {0, 0};
  const QString parts[2] = {text.left(x), text.mid(x + 1)};
  for (int n = 0; n < 2; ++n) {
    if (parts[n].isEmpty()) return false;
    for (const QChar c : parts[n]) {
      if (c < '0' || c > '9') return false;
      sides[n] = sides[n] * 10 + (c.unicode() - '0');
      if (sides[n] > kMaxWindowSide) return false;
    }
    if (sides[n] == 0) return false;
  }
  *width = sides[0];
  *height = sides[1];
  return true;
}

CCommandLine Bad(const QString& error) {
  CCommandLine line;
  line.m_action = CCommandLine::kBad;
  line.m_error = error;
  return line;
}

}  // namespace

CCommandLine ParseCommandLine(const QStringList& arguments) {
  Options o;
  if (!o.parser.parse(arguments)) {
    const QStringList unknown = o.parser.unknownOptionNames();
    if (!unknown.isEmpty())
      return Bad(QString("unknown option '%1'").arg(TypedOption(arguments, unknown.first())));
    return Bad(Restyled(o.parser.errorText()));
  }
  const QStringList stray = o.parser.positionalArguments();
  if (!stray.isEmpty()) return Bad(QString("unexpected argument '%1'").arg(stray.first()));

  CCommandLine line;
  if (o.parser.isSet(o.help)) {
    line.m_action = CCommandLine::kHelp;
    return line;
  }
  if (o.parser.isSet(o.version)) {
    line.m_action = CCommandLine::kVersion;
    return line;
  }

  if (o.parser.isSet(o.screenshot)) {
    line.m_screenshot = true;
    line.m_screenshotFile = o.parser.value(o.screenshot);  // the last one given counts
    if (line.m_screenshotFile.isEmpty()) return Bad("--screenshot needs a file name");
  }
  if (o.parser.isSet(o.frames)) {
    if (!line.m_screenshot) return Bad("--frames works only with --screenshot");
    const QString text = o.parser.value(o.frames);
    line.m_frames = FrameCount(text);
    if (line.m_frames == 0)
      return Bad(QString("--frames needs a whole number from 1 to %1, not '%2'")
                     .arg(kMaxScreenshotFrames)
                     .arg(text));
  }
  line.m_calm = o.parser.isSet(o.calm);
  if (o.parser.isSet(o.computer)) {
    const QString side = o.parser.value(o.computer);
    const QStringList sides = {"off", "black", "white"};
    line.m_computer = static_cast<int>(sides.indexOf(side));
    if (line.m_computer < 0)
      return Bad(QString("--computer needs off, black or white, not '%1'").arg(side));
  }
  if (o.parser.isSet(o.strength)) {
    const QString level = o.parser.value(o.strength);
    line.m_strength =
        level.size() == 1 && level[0] >= '1' && level[0] <= '4' ? level[0].unicode() - '0' : 0;
    if (line.m_strength == 0)
      return Bad(QString("--strength needs a level from 1 to 4, not '%1'").arg(level));
  }
  if (o.parser.isSet(o.size)) {
    const QString text = o.parser.value(o.size);
    if (!WindowSize(text, &line.m_width, &line.m_height))
      return Bad(
          QString("--size needs WIDTHxHEIGHT, each side a whole number from 1 to %1, not '%2'")
              .arg(kMaxWindowSide)
              .arg(text));
  }
  if (o.parser.isSet(o.host) && o.parser.isSet(o.join)) return Bad("--host and --join exclude each other");
  if (o.parser.isSet(o.host)) {
    const QString text = o.parser.value(o.host);
    line.m_net = CCommandLine::kHost;
    line.m_port = PlainNumber(text, 0, 65535);
    if (line.m_port < 0) return Bad(QString("--host needs a port from 0 to 65535, not '%1'").arg(text));
  }
  if (o.parser.isSet(o.join)) {
    const QString text = o.parser.value(o.join);
    line.m_net = CCommandLine::kJoin;
    if (!JoinAddress(text, &line.m_joinHost, &line.m_port))
      return Bad(QString("--join needs HOST or HOST:PORT (IPv6 as [::1]:PORT), not '%1'").arg(text));
  }
  const bool net = line.m_net != CCommandLine::kNoNet;
  if (net && line.m_screenshot) return Bad("--screenshot does not go with a network game");
  if (o.parser.isSet(o.code)) {
    if (!net) return Bad("--code works only with --host or --join");
    line.m_code = ReadJoinCode(o.parser.value(o.code));
    if (line.m_code.isEmpty())
      return Bad(QString("--code needs 8 of A-Z and 2-9 without I, L and O, like K7QX-2MPA, not '%1'")
                     .arg(o.parser.value(o.code)));
  }
  if (o.parser.isSet(o.side)) {
    if (line.m_net != CCommandLine::kHost) return Bad("--side works only with --host");
    const QString side = o.parser.value(o.side);
    if (side != "white" && side != "black") return Bad(QString("--side needs white or black, not '%1'").arg(side));
    line.m_hostWhite = side == "white";
  }
  if (o.parser.isSet(o.printGame)) {
    if (!net) return Bad("--print-game works only with --host or --join");
    line.m_printGame = true;
  }
  if (o.parser.isSet(o.games)) {
    if (!net) return Bad("--games works only with --host or --join");
    line.m_games = PlainNumber(o.parser.value(o.games), 1, 100000);
    if (line.m_games < 0)
      return Bad(QString("--games needs a whole number from 1 to 100000, not '%1'").arg(o.parser.value(o.games)));
  }
  // The scene reads bytes; characters beyond Latin-1 become '?', which no command starts with.
  for (const QString& text : o.parser.values(o.run)) line.m_runTexts.append(text.toLatin1());
  for (const QCommandLineOption* q : {&o.platform, &o.display})
    if (o.parser.isSet(*q)) line.m_qtArguments << "-" + q->names().first() << o.parser.value(*q);

  line.m_action = CCommandLine::kStart;
  return line;
}

bool ApplyCodeFromEnvironment(CCommandLine* line, const QByteArray& value) {
  if (line->m_action != CCommandLine::kStart || line->m_net == CCommandLine::kNoNet) return true;
  if (line->m_code.isEmpty() && !value.isEmpty()) {
    line->m_code = ReadJoinCode(QString::fromLocal8Bit(value));
    if (line->m_code.isEmpty()) {
      line->m_action = CCommandLine::kBad;
      line->m_error = "CUBILON_CODE holds no join code (8 of A-Z and 2-9 without I, L and O)";
      return false;
    }
  }
  if (line->m_net == CCommandLine::kJoin && line->m_code.isEmpty()) {
    line->m_action = CCommandLine::kBad;
    line->m_error = "--join needs the host's code: --code CODE or CUBILON_CODE";
    return false;
  }
  return true;
}

QString Printable(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u >= 32 && u != 127 && (u < 128 || u >= 160)) {
      shown += c;
      continue;
    }
    switch (u) {
      case '\n':
        shown += "\\n";
        break;
      case '\r':
        shown += "\\r";
        break;
      case '\t':
        shown += "\\t";
        break;
      default:
        shown += QString("\\x%1").arg(static_cast<unsigned>(u), 2, 16, QChar('0'));
        break;
    }
  }
  return shown;
}

QString VersionText() { return QString("cubilon %1\n").arg(CUBILON_VERSION); }

QString HelpText() {
  Options o;
  QString text = o.parser.helpText();
  // Without an application object Qt cannot know the program's name.
  text.replace("<executable_name>", "cubilon");
  text +=
      "\nWithout --screenshot the program needs a display (DISPLAY or WAYLAND_DISPLAY).\n"
      "A network game's host accepts one player, who must know its join code; the port is\n"
      "TCP 47474 unless --host says otherwise.\n"
      "Exit status: 0 success; 1 the picture cannot be written, the window cannot be\n"
      "created, the port cannot be had, or a joiner was refused or lost its host; 2 a bad\n"
      "option, no display, or a display or window system that cannot be opened.\n";
  return text;
}

QString BadCommandLineText(const QString& error) {
  return QString("cubilon: %1\nTry 'cubilon --help'.\n").arg(Printable(error));
}
