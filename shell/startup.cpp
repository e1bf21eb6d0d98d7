// The message handler that turns Qt's fatal start-up failures into one line and status 2.
#include "shell/startup.h"

#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "shell/cmdline.h"
#include "shell/translation.h"

namespace {

// A warning held back during start-up, with copies of the texts its context points to.
struct HeldMessage {
  QtMsgType type;
  QByteArray category, file, function;
  int line;
  QString text;
};

QtMessageHandler g_previous = nullptr;
bool g_starting = false;
CWindowSystemRequest g_request;
std::vector<HeldMessage> g_held;

QString Environment(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// A failure line in the user's language: it is said while the application object is being
// made, before the translations can be installed in it.
QString Said(const char* source) { return TranslateEarly("Startup", source); }

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return;
  // A desktop without a program to open the user guide: F1 then shows its own short help,
  // which is the whole answer to the user.
  if (type == QtWarningMsg && (message.startsWith("Unable to detect a launcher for") ||
                               message.startsWith("Unable to detect a web browser to launch")))
    return;
  if (g_starting) {
    if (type == QtFatalMsg) {
      const QString failure = WindowSystemFailure(g_request, message);
      if (!failure.isEmpty()) {
        const QByteArray line = ("cubilon: " + failure + "\n").toLocal8Bit();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
        std::fflush(stderr);
        // Qt cannot go on from here, and its abort would leave a core for a user's mistake.
        _exit(2);
      }
    } else if (context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0) {
      g_held.push_back(HeldMessage{type, context.category, context.file, context.function,
                                   context.line, message});
      return;
    }
  }
  if (g_previous != nullptr) g_previous(type, context, message);
}

}  // namespace

CWindowSystemRequest ReadWindowSystemRequest(int argc, char** argv) {
  QString platform = Environment("QT_QPA_PLATFORM");
  QString display;
  for (int n = 1; n < argc; ++n) {
    for (const char* option : {"-platform", "-display"}) {
      const std::size_t length = std::strlen(option);
      if (std::strncmp(argv[n], option, length) != 0) continue;
      QString value;
      if (argv[n][length] == '=')
        value = QString::fromLocal8Bit(argv[n] + length + 1);
      else if (argv[n][length] == '\0' && n + 1 < argc)
        value = QString::fromLocal8Bit(argv[n + 1]);
      else
        continue;
      (option[1] == 'p' ? platform : display) = value;
    }
  }
  CWindowSystemRequest request;
  // A plugin's options follow its name after a colon ("xcb:nomitshm").
  for (const QString& name : platform.split(';', Qt::SkipEmptyParts))
    request.m_platforms << name.section(':', 0, 0);
  if (display.isEmpty()) display = Environment("DISPLAY");
  if (display.isEmpty()) display = Environment("WAYLAND_DISPLAY");
  request.m_display = display;
  return request;
}

QString WindowSystemFailure(const CWindowSystemRequest& request, const QString& fatalMessage) {
  if (!fatalMessage.contains("platform plugin")) return {};
  // Qt ends its message with "Available platform plugins are: a, b, c."
  QStringList available;
  const QString head = "Available platform plugins are: ";
  const qsizetype at = fatalMessage.indexOf(head);
  if (at >= 0) {
    QString list = fatalMessage.mid(at + head.size()).section('\n', 0, 0).trimmed();
    if (list.endsWith('.')) list.chop(1);
    available = list.split(", ", Qt::SkipEmptyParts);
    std::sort(available.begin(), available.end());
  }
  for (const QString& name : request.m_platforms)
    if (!available.isEmpty() && !available.contains(name))
      //: Qt has no window system (platform plugin) of the name %1 that was asked for; %2
      //: lists those it has.
      return Said(
                 QT_TRANSLATE_NOOP("Startup", "cannot load the window system '%1' (available: %2)"))
          .arg(Printable(name), available.join(", "));
  // Qt tries X and Wayland when none is named; another plugin that was found but failed has
  // no display to blame.
  const QString first = request.m_platforms.isEmpty() ? QString() : request.m_platforms.first();
  if (!first.isEmpty() && first != "xcb" && !first.startsWith("wayland"))
    //: The window system (Qt platform plugin) %1 was found but failed to start.
    return Said(QT_TRANSLATE_NOOP("Startup", "cannot start the window system '%1'"))
        .arg(Printable(first));
  //: No display to show the window on; DISPLAY is typed as it stands.
  if (request.m_display.isEmpty())
    return Said(QT_TRANSLATE_NOOP("Startup", "cannot open a display: DISPLAY is not set"));
  //: The display %1 (such as ":0") could not be opened.
  return Said(QT_TRANSLATE_NOOP("Startup", "cannot open the display '%1'"))
      .arg(Printable(request.m_display));
}

void BeginWindowSystemStart(const CWindowSystemRequest& request) {
  g_request = request;
  g_held.clear();
  g_starting = true;
  QtMessageHandler previous = qInstallMessageHandler(Handler);
  if (previous != Handler) g_previous = previous;
}

void EndWindowSystemStart() {
  g_starting = false;
  for (const HeldMessage& m : g_held) {
    const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                     m.function.isNull() ? nullptr : m.function.constData(),
                                     m.category.constData());
    if (g_previous != nullptr) g_previous(m.type, context, m.text);
  }
  g_held.clear();
}
