// Parsing the command line with QCommandLineParser, before any Qt application object exists.
#include "shell/cmdline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "shell/netcode.h"

#ifndef CUBILON_VERSION
#error "CUBILON_VERSION must come from the build (the CMake project version)"
#endif

namespace {

// The translation context of the command line's texts, which belong to no class of their own.
class CommandLine {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The parser with every option the program knows; help and version are ours, not Qt's
// addHelpOption/addVersionOption, whose texts need an application object. The option names
// and the words a value takes (off, black, white) are typed as they stand in every language.
struct Options {
  QCommandLineParser parser;
  QCommandLineOption help{QStringList{"h", "help"},
                          //: --help in the help text.
                          CommandLine::tr("Show this help and exit.")};
  //: --version in the help text.
  QCommandLineOption version{"version", CommandLine::tr("Print the version and exit.")};
  QCommandLineOption run{"run",
                         //: --run in the help text. TEXT is the option's value as the help
                         //: shows it ("--run <TEXT>"); the commands are typed as they stand.
                         CommandLine::tr("Run the command TEXT once, right after the lattice "
                                         "appears, for example \"ng1\" (a game board) or "
                                         "\"ns3 c1***\"."),
                         //: The value of --run as the help shows it: a command text.
                         CommandLine::tr("TEXT")};
  QCommandLineOption screenshot{"screenshot",
                                //: --screenshot in the help text. FILE is the option's value.
                                CommandLine::tr("Start without a display, save the whole window "
                                                "as a PNG picture in FILE and exit."),
                                //: The value of --screenshot as the help shows it: a file name.
                                CommandLine::tr("FILE")};
  QCommandLineOption frames{"frames",
                            //: --frames in the help text. N is the option's value, %1 the
                            //: largest count.
                            CommandLine::tr("With --screenshot: let N frames of 50 ms pass "
                                            "before the picture is taken, 1 to %1 (default 1).")
                                .arg(kMaxScreenshotFrames),
                            //: The value of --frames as the help shows it: a count of frames.
                            CommandLine::tr("N")};
  QCommandLineOption calm{"calm",
                          //: --calm in the help text. CUBILON_CALM=1 is typed as it stands.
                          CommandLine::tr("Flash calmly after a decided game: at most two "
                                          "colour changes a second instead of ten (also "
                                          "CUBILON_CALM=1).")};
  QCommandLineOption computer{"computer",
                              //: --computer in the help text. The values off, black and white
                              //: are typed as they stand. SIDE is the option's value.
                              CommandLine::tr("Let the computer play a side of the game: off "
                                              "(the default), black or white; in a network "
                                              "game any side but off plays this window's "
                                              "colour."),
                              //: The value of --computer as the help shows it: a side.
                              CommandLine::tr("SIDE")};
  QCommandLineOption strength{"strength",
                              //: --strength in the help text.
                              CommandLine::tr("The computer's strength, 1 (a beginner beats "
                                              "it) to 4 (full strength); default 3."),
                              //: The value of --strength as the help shows it: a level.
                              CommandLine::tr("LEVEL")};
  QCommandLineOption size{"size",
                          //: --size in the help text. WIDTHxHEIGHT spells out the option's
                          //: value (WxH), %1 is the largest side.
                          CommandLine::tr("The window's size in pixels, WIDTHxHEIGHT, each side "
                                          "1 to %1 (default 400x500); the window keeps a "
                                          "minimum size.")
                              .arg(kMaxWindowSide),
                          //: The value of --size as the help shows it: width x height.
                          CommandLine::tr("WxH")};
  QCommandLineOption host{"host",
                          //: --host in the help text. 'port NNNN' is printed as it stands.
                          CommandLine::tr("Host a network game on PORT (0 picks a free port, "
                                          "written to stderr as 'port NNNN'); the window "
                                          "starts a game as Game on does, runs the --run "
                                          "texts, then waits for the other player."),
                          //: The value of --host as the help shows it: a TCP port number.
                          CommandLine::tr("PORT")};
  QCommandLineOption join{"join",
                          //: --join in the help text. [::1]:PORT is typed as it stands.
                          CommandLine::tr("Join the network game hosted at HOST, a name or "
                                          "address, with an optional :PORT (default 47474); "
                                          "IPv6 as [::1]:PORT."),
                          //: The value of --join as the help shows it: a host and a port.
                          CommandLine::tr("HOST[:PORT]")};
  QCommandLineOption code{"code",
                          //: --code in the help text. K7QX-2MPA is an example code and
                          //: CUBILON_CODE an environment variable: both stand as they are.
                          CommandLine::tr("The network game's join code, such as K7QX-2MPA: "
                                          "the host's code to join, or the code to host with "
                                          "instead of a fresh one. CUBILON_CODE keeps it out "
                                          "of the process list."),
                          //: The value of --code as the help shows it.
                          CommandLine::tr("CODE")};
  QCommandLineOption side{"side",
                          //: --side in the help text. white and black are typed as they stand.
                          CommandLine::tr("The host's colour in the first game: white (the "
                                          "default) or black; each next game swaps colours."),
                          //: The value of --side as the help shows it: a colour.
                          CommandLine::tr("COLOUR")};
  QCommandLineOption printGame{"print-game",
                               //: --print-game in the help text. 'N L M' and i,j,k stand as
                               //: they are.
                               CommandLine::tr("Write each finished network game to stdout as "
                                               "two lines: 'N L M' and the moves i,j,k, then "
                                               "the result.")};
  QCommandLineOption games{"games",
                           //: --games in the help text.
                           CommandLine::tr("End with status 0 after K finished network games; "
                                           "each side offers the next game two seconds after "
                                           "an end."),
                           //: The value of --games as the help shows it: a count.
                           CommandLine::tr("K")};
  // Qt's usual window-system options, accepted and handed on to Qt. Hidden from the help, so
  // their texts are never shown and not translated.
  QCommandLineOption platform{"platform", "Qt platform plugin.", "NAME"};
  QCommandLineOption display{"display", "X display.", "NAME"};

  Options() {
    // Single-dash words are long options, as Qt programs take -platform and -display.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: The first line of the help text after the usage line.
    parser.setApplicationDescription(
        CommandLine::tr("A turning lattice of cubes and a k-in-a-row game in three dimensions."));
    platform.setFlags(QCommandLineOption::HiddenFromHelp);
    display.setFlags(QCommandLineOption::HiddenFromHelp);
    for (const QCommandLineOption* o :
         {&help, &version, &run, &screenshot, &frames, &size, &calm, &computer, &strength, &host,
          &join, &code, &side, &printGame, &games, &platform, &display})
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
  QString portText = QString::number(kDefaultNetPort);  // unless the text gives one
  if (text.startsWith('[')) {
    const qsizetype close = text.indexOf(']');
    if (close < 0) return false;
    *host = text.mid(1, close - 1);
    const QString rest = text.mid(close + 1);
    if (!rest.isEmpty() && !rest.startsWith(':')) return false;
    if (!rest.isEmpty()) portText = rest.mid(1);
  } else if (text.count(':') == 1) {
    *host = text.section(':', 0, 0);
    portText = text.section(':', 1);
  } else {
    *host = text;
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
      //: A bad command line: %1 is the option as typed ("--colour").
      return Bad(
          CommandLine::tr("unknown option '%1'").arg(TypedOption(arguments, unknown.first())));
    return Bad(Restyled(o.parser.errorText()));
  }
  const QStringList stray = o.parser.positionalArguments();
  //: A bad command line: %1 is a word that is no option and no option's value.
  if (!stray.isEmpty()) return Bad(CommandLine::tr("unexpected argument '%1'").arg(stray.first()));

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
    //: A bad command line: --screenshot was given an empty file name.
    if (line.m_screenshotFile.isEmpty())
      return Bad(CommandLine::tr("--screenshot needs a file name"));
  }
  if (o.parser.isSet(o.frames)) {
    //: A bad command line: --frames without --screenshot.
    if (!line.m_screenshot) return Bad(CommandLine::tr("--frames works only with --screenshot"));
    const QString text = o.parser.value(o.frames);
    line.m_frames = FrameCount(text);
    if (line.m_frames == 0)
      //: A bad command line: %1 is the largest count, %2 what was typed.
      return Bad(CommandLine::tr("--frames needs a whole number from 1 to %1, not '%2'")
                     .arg(kMaxScreenshotFrames)
                     .arg(text));
  }
  line.m_calm = o.parser.isSet(o.calm);
  if (o.parser.isSet(o.computer)) {
    const QString side = o.parser.value(o.computer);
    const QStringList sides = {"off", "black", "white"};
    line.m_computer = static_cast<int>(sides.indexOf(side));
    if (line.m_computer < 0)
      //: A bad command line: off, black and white are typed as they stand; %1 is what was
      //: typed.
      return Bad(CommandLine::tr("--computer needs off, black or white, not '%1'").arg(side));
  }
  if (o.parser.isSet(o.strength)) {
    const QString level = o.parser.value(o.strength);
    line.m_strength =
        level.size() == 1 && level[0] >= '1' && level[0] <= '4' ? level[0].unicode() - '0' : 0;
    if (line.m_strength == 0)
      //: A bad command line: %1 is what was typed.
      return Bad(CommandLine::tr("--strength needs a level from 1 to 4, not '%1'").arg(level));
  }
  if (o.parser.isSet(o.size)) {
    const QString text = o.parser.value(o.size);
    if (!WindowSize(text, &line.m_width, &line.m_height))
      return Bad(
          //: A bad command line: WIDTHxHEIGHT as in the help text of --size; %1 is the
          //: largest side, %2 what was typed.
          CommandLine::tr(
              "--size needs WIDTHxHEIGHT, each side a whole number from 1 to %1, not '%2'")
              .arg(kMaxWindowSide)
              .arg(text));
  }
  if (o.parser.isSet(o.host) && o.parser.isSet(o.join))
    return Bad("--host and --join exclude each other");
  if (o.parser.isSet(o.host)) {
    const QString text = o.parser.value(o.host);
    line.m_net = CCommandLine::kHost;
    line.m_port = PlainNumber(text, 0, 65535);
    if (line.m_port < 0)
      return Bad(QString("--host needs a port from 0 to 65535, not '%1'").arg(text));
  }
  if (o.parser.isSet(o.join)) {
    const QString text = o.parser.value(o.join);
    line.m_net = CCommandLine::kJoin;
    if (!JoinAddress(text, &line.m_joinHost, &line.m_port))
      return Bad(
          QString("--join needs HOST or HOST:PORT (IPv6 as [::1]:PORT), not '%1'").arg(text));
  }
  const bool net = line.m_net != CCommandLine::kNoNet;
  if (net && line.m_screenshot) return Bad("--screenshot does not go with a network game");
  if (o.parser.isSet(o.code)) {
    if (!net) return Bad("--code works only with --host or --join");
    line.m_code = ReadJoinCode(o.parser.value(o.code));
    if (line.m_code.isEmpty())
      return Bad(
          QString("--code needs 8 of A-Z and 2-9 without I, L and O, like K7QX-2MPA, not '%1'")
              .arg(o.parser.value(o.code)));
  }
  if (o.parser.isSet(o.side)) {
    if (line.m_net != CCommandLine::kHost) return Bad("--side works only with --host");
    const QString side = o.parser.value(o.side);
    if (side != "white" && side != "black")
      return Bad(QString("--side needs white or black, not '%1'").arg(side));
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
      return Bad(QString("--games needs a whole number from 1 to 100000, not '%1'")
                     .arg(o.parser.value(o.games)));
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
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar c = text[at];
    const char16_t u = c.unicode();
    // A character beyond the 16-bit plane (an emoji) stands as its pair of halves.
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
      const char32_t code = QChar::surrogateToUcs4(c, text[at + 1]);
      if (QChar::category(code) != QChar::Other_Format) {
        shown += c;
        shown += text[at + 1];
        ++at;
        continue;
      }
    }
    // Invisible formatting (bidi overrides, zero widths), line and paragraph separators and
    // lone surrogate halves are escaped like control characters: they would reorder, hide or
    // break the one line they are shown in.
    const QChar::Category category = c.category();
    const bool hidden = category == QChar::Other_Format || category == QChar::Separator_Line ||
                        category == QChar::Separator_Paragraph ||
                        category == QChar::Other_Surrogate;
    if (u >= 32 && u != 127 && (u < 128 || u >= 160) && !hidden) {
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
  //: The end of the help text, after the options. Keep its lines within 80 characters.
  text += "\n" +
          CommandLine::tr(
              "Without --screenshot the program needs a display (DISPLAY or "
              "WAYLAND_DISPLAY).\n"
              "A network game's host accepts one player, who must know its join code; the "
              "port is\n"
              "TCP 47474 unless --host says otherwise.\n"
              "Exit status: 0 success; 1 the picture cannot be written, the window cannot "
              "be\n"
              "created, the port cannot be had, or a joiner was refused or lost its host; 2 a "
              "bad\n"
              "option, no display, or a display or window system that cannot be opened.") +
          "\n";
  return text;
}

QString BadCommandLineText(const QString& error) {
  //: The line after a bad command line's message; 'cubilon --help' is typed as it stands.
  return "cubilon: " + Printable(error) + "\n" + CommandLine::tr("Try 'cubilon --help'.") + "\n";
}
