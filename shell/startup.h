// Qt's start-up watched: a window system that cannot be loaded or a display that cannot be
// opened ends the program with one line and status 2, not with Qt's abort.
#pragma once

#include <QString>
#include <QStringList>

// What the program asked Qt for, read before the application object exists.
struct CWindowSystemRequest {
  QStringList m_platforms;  // -platform or QT_QPA_PLATFORM, split at ';'; empty for Qt's default
  QString m_display;        // -display, else DISPLAY, else WAYLAND_DISPLAY; may be empty
};

// The request made by argv (Qt's own -platform/-display, the last one counting) and the
// environment.
CWindowSystemRequest ReadWindowSystemRequest(int argc, char** argv);

// The one line (without the program name) that explains Qt's fatal start-up message, or an
// empty text when that message is not about the window system.
QString WindowSystemFailure(const CWindowSystemRequest& request, const QString& fatalMessage);

// Puts the program's message handler in front of Qt's. From now on Qt's notice that
// XDG_RUNTIME_DIR is not set is dropped (Qt falls back to a private folder of its own; the
// notice reads like an error to a user who can do nothing about it), and so are Qt's notices
// that no program opens the user guide (F1 shows a help of its own then). Until
// EndWindowSystemStart, Qt's window-system warnings are held back: a fatal start-up failure
// prints the one line of WindowSystemFailure and exits with status 2 (no core, no abort), and a
// start that succeeds passes the held warnings on.
void BeginWindowSystemStart(const CWindowSystemRequest& request);
void EndWindowSystemStart();
