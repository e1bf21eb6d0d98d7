// The network game's connection in the network module: the host's listening socket or the joiner's socket on the UI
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
#include "shell/nettransport.h"

class QTcpServer;
class QTcpSocket;

// Built into the network module (cubilon-net), not the program: the program reaches it through
// CNetTransport alone.
class CNetLink : public QObject, public CNetTransport {
  Q_OBJECT

 public:
  explicit CNetLink(Events events);
  ~CNetLink() override;

  CNetLink(const CNetLink&) = delete;
  CNetLink& operator=(const CNetLink&) = delete;

  bool Listen(quint16 port, const QByteArray& code, QString* reason) override;
  quint16 Port() const override;
  void Connect(const QString& host, quint16 port, const QByteArray& code) override;
  void Close(const QString& reason) override;
  bool Hosting() const override { return m_server != nullptr; }
  QString MachineAddresses() const override;
  cubilon::net::Session* Session() override { return m_session.get(); }

 protected:
  void Flush() override;

 private:
  void OnNewConnection();
  void Attach(QTcpSocket* socket, cubilon::net::Role role);
  void OnReadyRead();
  void OnTick();
  // Hands the session's events on; after its end the socket is let go.
  void Deliver();
  void Drop(const QString& reason);
  std::int64_t Now() const { return m_clock.elapsed(); }

  Events m_events;
  QTcpServer* m_server = nullptr;
  QPointer<QTcpSocket> m_socket;
  std::unique_ptr<cubilon::net::Session> m_session;
  QByteArray m_code;
  cubilon::net::JoinGate m_gate;
  QElapsedTimer m_clock;
  QTimer m_tick;  // the session's clock, twice a second
  bool m_delivering = false;
};
