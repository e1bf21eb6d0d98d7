// The program's command line: its options, their checks, the help and version texts.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Upper bound of --frames: 100000 frames take under two minutes, more is surely a typing slip.
const int kMaxScreenshotFrames = 100000;
// Upper bound of each side of --size: the largest picture the window layer makes.
const int kMaxWindowSide = 8192;

struct CCommandLine {
  enum Action {
    kStart,    // run the program (in a window, or offscreen for a screenshot)
    kHelp,     // print HelpText() and exit 0
    kVersion,  // print VersionText() and exit 0
    kBad,      // print m_error with the hint and exit 2
  };
  Action m_action = kBad;
  QString m_error;  // what is wrong, lower case, no program name and no full stop

  // The --run texts as Latin-1 bytes, in the order given; each runs once.
  QList<QByteArray> m_runTexts;
  bool m_screenshot = false;
  QString m_screenshotFile;
  int m_frames = 1;
  // --calm: the winner's flash changes colour at most twice a second.
  bool m_calm = false;
  // --computer: 0 off, 1 plays Black, 2 plays White; --strength 1 .. 4.
  int m_computer = 0;
  int m_strength = 3;
  // --size: the window's size; 0 x 0 keeps the start size.
  int m_width = 0;
  int m_height = 0;
  // The network game: --host PORT or --join HOST[:PORT], the code (--code, else CUBILON_CODE;
  // a host without one makes a fresh code), --side (the host's colour in the first game),
  // --print-game and --games K (0: no end).
  enum Net { kNoNet, kHost, kJoin };
  Net m_net = kNoNet;
  int m_port = 47474;
  QString m_joinHost;
  QByteArray m_code;  // the 8 bare symbols, or empty
  bool m_hostWhite = true;
  bool m_printGame = false;
  int m_games = 0;
  // Qt's own -platform and -display, handed on to the application object unless a screenshot
  // forces the offscreen platform.
  QStringList m_qtArguments;
};

// Parses the whole argument list, program name first, as given in argv. Needs no
// application object, so it can decide the platform before Qt starts.
CCommandLine ParseCommandLine(const QStringList& arguments);

// Takes the join code from CUBILON_CODE's value when no --code was given, and checks that a
// joiner has one. False with m_action kBad and the error when the value is not a code.
bool ApplyCodeFromEnvironment(CCommandLine* line, const QByteArray& value);

// The text with each control character (below 32, 127, and 128 to 159) written as an escape
// such as \n, \t or \x1b, so that a message quoting it stays on one line and no control
// sequence from an argument reaches the terminal.
QString Printable(const QString& text);

// "cubilon 1.0.0" and a line end.
QString VersionText();
// The usage summary printed by --help.
QString HelpText();
// The two lines printed to stderr for a bad command line; error is shown Printable.
QString BadCommandLineText(const QString& error);
