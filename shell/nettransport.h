// The network game's connection as the program sees it: the sockets live in a module of their
// own (cubilon-net, the only part that needs QtNetwork), loaded on the first Host or Join, so a
// program that never plays over the network never maps the network libraries.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "net/session.h"

class CNetTransport {
 public:
  // A session's event, checked by the session: the game's news, or the end of the connection
  // (also for a lost socket, which the session cannot see).
  using Events = std::function<void(const cubilon::net::Event&)>;

  virtual ~CNetTransport() = default;

  // Host: listens on every address, IPv4 and IPv6 (port 0 picks a free one). False with the
  // reason when the port cannot be had.
  virtual bool Listen(quint16 port, const QByteArray& code, QString* reason) = 0;
  virtual quint16 Port() const = 0;
  // Joiner: connects to host:port; the outcome comes as events.
  virtual void Connect(const QString& host, quint16 port, const QByteArray& code) = 0;
  // Ends the connection (BYE with the reason) and stops listening.
  virtual void Close(const QString& reason) = 0;
  virtual bool Hosting() const = 0;
  // The machine's addresses a joiner may use, IPv4 and IPv6, one per line; loopback only when
  // there is nothing else.
  virtual QString MachineAddresses() const = 0;

  // The game's connection, or null while there is none. Actions on it go through Act.
  virtual cubilon::net::Session* Session() = 0;
  // Runs an action on the session and sends what it produced; false without a session.
  template <typename F>
  bool Act(F action) {
    cubilon::net::Session* session = Session();
    if (session == nullptr || session->Closed()) return false;
    const bool done = action(*session);
    Flush();
    return done;
  }

  // The most a peer may leave unread before the connection is given up.
  static constexpr qint64 kMaxUnsent = 64 * 1024;

 protected:
  // Sends what the session has produced.
  virtual void Flush() = 0;
};

// The module's one entry point, looked up by this name; the number changes with the interface,
// so a module of another version is refused rather than called.
#define CUBILON_NET_ENTRY "cubilon_net_transport_v1"
extern "C" {
using CubilonNetEntry = CNetTransport* (*)(const CNetTransport::Events* events);
}

// Loads the module on the first call (it stays loaded; a failure is tried again) and makes a connection that reports to
// events; null with the reason when the module cannot be found or loaded.
std::unique_ptr<CNetTransport> NewNetTransport(CNetTransport::Events events, QString* reason);
// Where the module is looked for: the directory compiled in relative to the program's own
// directory (the installed layout), then the program's directory itself (the build tree).
// Never the current directory or a path from the environment.
QStringList NetModuleCandidates();
// For tests, whose binaries live elsewhere in the build tree: the module's one directory, looked
// in anew on the next call of NewNetTransport.
void SetNetModuleDirectory(const QString& directory);
