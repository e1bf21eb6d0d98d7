// The network game's connection: the host's listening socket or the joiner's socket on the UI
// thread's event loop, never blocking, each connection's bytes through its net/ session, the
// session's bytes back out, its clock, and the host's door after wrong codes.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

#include "net/gate.h"
#include "net/session.h"

class QTcpServer;
class QTcpSocket;

class CNetLink : public QObject {
  Q_OBJECT

 public:
  explicit CNetLink(QObject* parent = nullptr);
  ~CNetLink() override;

  CNetLink(const CNetLink&) = delete;
  CNetLink& operator=(const CNetLink&) = delete;

  // Host: listens on every address, IPv4 and IPv6 (port 0 picks a free one). False with the
  // reason when the port cannot be had.
  bool Listen(quint16 port, const QByteArray& code, QString* reason);
  quint16 Port() const;
  // Joiner: connects to host:port; the outcome comes as events.
  void Connect(const QString& host, quint16 port, const QByteArray& code);
  // Ends the connection (BYE with the reason) and stops listening.
  void Close(const QString& reason);

  bool Hosting() const { return m_server != nullptr; }
  // The game's connection, or null while there is none. Actions on it go through Act.
  cubilon::net::Session* Session() { return m_session.get(); }
  // Runs an action on the session and sends what it produced; false without a session.
  template <typename F>
  bool Act(F action) {
    if (!m_session || m_session->Closed()) return false;
    const bool done = action(*m_session);
    Flush();
    return done;
  }

  // The most a peer may leave unread before the connection is given up.
  static constexpr qint64 kMaxUnsent = 64 * 1024;

 signals:
  // A session's event, checked by the session: the game's news, or the end of the connection
  // (also for a lost socket, which the session cannot see).
  void Happened(const cubilon::net::Event& event);

 private:
  void OnNewConnection();
  void Attach(QTcpSocket* socket, cubilon::net::Role role);
  void OnReadyRead();
  void OnTick();
  void Flush();
  // Hands the session's events on; after its end the socket is let go.
  void Deliver();
  void Drop(const QString& reason);
  std::int64_t Now() const { return m_clock.elapsed(); }

  QTcpServer* m_server = nullptr;
  QPointer<QTcpSocket> m_socket;
  std::unique_ptr<cubilon::net::Session> m_session;
  QByteArray m_code;
  cubilon::net::JoinGate m_gate;
  QElapsedTimer m_clock;
  QTimer m_tick;  // the session's clock, twice a second
  bool m_delivering = false;
};
