// Parsing the command line with QCommandLineParser, before any Qt application object exists.
#include "shell/cmdline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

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
                              "black or white.",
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
                                        &computer, &strength, &platform, &display})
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
  // The scene reads bytes; characters beyond Latin-1 become '?', which no command starts with.
  for (const QString& text : o.parser.values(o.run)) line.m_runTexts.append(text.toLatin1());
  for (const QCommandLineOption* q : {&o.platform, &o.display})
    if (o.parser.isSet(*q)) line.m_qtArguments << "-" + q->names().first() << o.parser.value(*q);

  line.m_action = CCommandLine::kStart;
  return line;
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
      "Exit status: 0 success; 1 the picture cannot be written or the window cannot be\n"
      "created; 2 a bad option, no display, or a display or window system that cannot be\n"
      "opened.\n";
  return text;
}

QString BadCommandLineText(const QString& error) {
  return QString("cubilon: %1\nTry 'cubilon --help'.\n").arg(Printable(error));
}
