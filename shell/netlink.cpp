// The sockets of a network game and their one session, driven by the event loop.
#include "shell/netlink.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <type_traits>
#include <utility>

#include "shell/netcode.h"

namespace {

// Qt keeps at most this much of the peer's bytes unread; the session reads a line of 512.
const qint64 kReadBuffer = 4096;
// A turned-away connection that does not close by itself is cut after this.
const int kRefusalGraceMs = 2000;
const int kTickMs = 500;

}  // namespace

using cubilon::net::Ended;
using cubilon::net::Event;
using cubilon::net::Role;

CNetLink::CNetLink(Events events) : m_events(std::move(events)) {
  m_clock.start();
  connect(&m_tick, &QTimer::timeout, this, &CNetLink::OnTick);
}

CNetLink::~CNetLink() {
  // The game that owns this link is going too: the socket's last signals tell it nothing.
  m_events = [](const Event&) {};
  if (m_socket) m_socket->abort();
}

bool CNetLink::Listen(quint16 port, const QByteArray& code, QString* reason) {
  m_code = code;
  m_server = new QTcpServer(this);
  // Any: IPv4 and IPv6 alike where the system has both.
  if (!m_server->listen(QHostAddress::Any, port)) {
    *reason = m_server->errorString();
    delete m_server;
    m_server = nullptr;
    return false;
  }
  connect(m_server, &QTcpServer::newConnection, this, &CNetLink::OnNewConnection);
  m_tick.start(kTickMs);
  return true;
}

quint16 CNetLink::Port() const { return m_server != nullptr ? m_server->serverPort() : 0; }

void CNetLink::Connect(const QString& host, quint16 port, const QByteArray& code) {
  m_code = code;
  auto* socket = new QTcpSocket(this);
  socket->setReadBufferSize(kReadBuffer);
  m_socket = socket;
  connect(socket, &QTcpSocket::connected, this, [this, socket]() {
    if (socket == m_socket) Attach(socket, Role::kJoiner);
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket, host]() {
    if (socket != m_socket) return;
    if (!m_session)
      //: A reason after "Connection lost: ": %1 is the host, %2 the system's error text.
      Drop(tr("cannot reach %1: %2").arg(host, socket->errorString()));
    else
      Drop(socket->errorString());
  });
  m_tick.start(kTickMs);
  socket->connectToHost(host, port);
  // A host that never answers (a dropped packet, no route) is given up as a silent peer is.
  QPointer<QTcpSocket> pending(socket);
  QTimer::singleShot(static_cast<int>(cubilon::net::kGreetingMs), this, [this, pending, host]() {
    if (pending && pending == m_socket && !m_session)
      Drop(tr("no answer from %1 within 10 s").arg(host));
  });
}

void CNetLink::OnNewConnection() {
  while (m_server != nullptr && m_server->hasPendingConnections()) {
    QTcpSocket* socket = m_server->nextPendingConnection();
    socket->setReadBufferSize(kReadBuffer);
    // Busy only with a peer that proved the code: one that has not yet (silent, or still
    // answering the challenge) gives way to the newcomer, so nobody without the code can hold
    // the host's one place by connecting again and again.
    const bool busy = m_session && !m_session->Closed() && m_session->Authenticated();
    if (busy || m_gate.Locked(Now())) {
      // One line, then the door closes; nothing the caller sends is read.
      socket->write(cubilon::net::FormatRefusal(busy ? cubilon::net::Refusal::kBusy
                                                    : cubilon::net::Refusal::kLocked)
                        .c_str());
      socket->disconnectFromHost();
      QPointer<QTcpSocket> doomed(socket);
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QTimer::singleShot(kRefusalGraceMs, this, [doomed]() {
        if (doomed) doomed->abort(), doomed->deleteLater();
      });
      continue;
    }
    Attach(socket, Role::kHost);
  }
}

void CNetLink::Attach(QTcpSocket* socket, Role role) {
  if (m_socket && m_socket != socket) {
    // The one it replaces goes quietly: it is no longer this link's, so its close is no news.
    QTcpSocket* old = m_socket;
    m_socket = nullptr;
    old->abort();
    old->deleteLater();
  }
  m_socket = socket;
  m_session = std::make_unique<cubilon::net::Session>(role, CodeHash(m_code), NewNonce(), Now());
  connect(socket, &QTcpSocket::readyRead, this, [this, socket]() {
    if (socket == m_socket) OnReadyRead();
  });
  connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
    if (socket == m_socket) Drop(tr("the other side closed the connection"));
  });
  if (role == Role::kHost)
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket]() {
      if (socket == m_socket) Drop(socket->errorString());
    });
  Flush();
  // Bytes that came with the connection.
  if (socket->bytesAvailable() > 0) OnReadyRead();
}

void CNetLink::OnReadyRead() {
  char buffer[kReadBuffer];
  while (m_socket && m_session && !m_session->Closed() && m_socket->bytesAvailable() > 0) {
    const qint64 n = m_socket->read(buffer, sizeof buffer);
    if (n <= 0) break;
    m_session->Receive(std::string_view(buffer, static_cast<std::size_t>(n)), Now());
    Flush();
    Deliver();
  }
}

void CNetLink::OnTick() {
  if (!m_session) return;
  m_session->Tick(Now());
  Flush();
  Deliver();
}

void CNetLink::Flush() {
  if (!m_session) return;
  const std::string out = m_session->TakeOutput();
  if (m_socket && !out.empty()) {
    m_socket->write(out.data(), static_cast<qint64>(out.size()));
    m_socket->flush();
    if (m_socket->bytesToWrite() > kMaxUnsent) {
      Drop(tr("the other side reads nothing"));
      return;
    }
  }
  if (m_session->Closed() && !m_delivering) Deliver();
}

void CNetLink::Deliver() {
  if (m_delivering || !m_session) return;
  m_delivering = true;
  for (;;) {
    std::vector<Event> events = m_session ? m_session->TakeEvents() : std::vector<Event>();
    if (events.empty()) break;
    for (const Event& e : events) {
      if (e.type == Event::kJoined) m_gate.Succeeded();
      if (e.type == Event::kClosed && e.ended == Ended::kWrongCode) m_gate.Failed(Now());
      m_events(e);
      if (!m_session) break;
    }
  }
  m_delivering = false;
  if (m_session && m_session->Closed()) {
    // Its last words (a BYE, a refusal) go out before the socket closes.
    const std::string out = m_session->TakeOutput();
    m_session.reset();
    if (m_socket) {
      if (!out.empty()) m_socket->write(out.data(), static_cast<qint64>(out.size()));
      QTcpSocket* socket = m_socket;
      m_socket = nullptr;
      socket->disconnectFromHost();
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QPointer<QTcpSocket> doomed(socket);
      QTimer::singleShot(kRefusalGraceMs, this, [doomed]() {
        if (doomed) doomed->abort(), doomed->deleteLater();
      });
    }
  }
}

void CNetLink::Drop(const QString& reason) {
  // What the peer sent before it closed is read first: its last move, its BYE.
  if (m_socket && m_session && !m_session->Closed() && m_socket->bytesAvailable() > 0) OnReadyRead();
  if (!m_socket && !m_session) return;  // the last words closed it
  QTcpSocket* socket = m_socket;
  m_socket = nullptr;
  if (socket != nullptr) {
    socket->abort();
    socket->deleteLater();
  }
  if (m_session && m_session->Closed()) {
    Deliver();
    return;
  }
  m_session.reset();
  Event e(Event::kClosed);
  e.ended = Ended::kLost;
  e.text = reason.toStdString();
  m_events(e);
}

void CNetLink::Close(const QString& reason) {
  if (m_session && !m_session->Closed()) {
    m_session->Leave(reason.toStdString());
    const std::string out = m_session->TakeOutput();
    if (m_socket) {
      m_socket->write(out.data(), static_cast<qint64>(out.size()));
      // Into the system's buffer now: the program may end before the event loop turns again.
      m_socket->flush();
    }
  }
  m_session.reset();
  if (m_socket) {
    QTcpSocket* socket = m_socket;
    m_socket = nullptr;
    socket->disconnectFromHost();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
  m_tick.stop();
  if (m_server != nullptr) {
    m_server->close();
    m_server->deleteLater();
    m_server = nullptr;
  }
}

QString CNetLink::MachineAddresses() const {
  QStringList found, loopback;
  for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
    const QString text = a.toString().section('%', 0, 0);
    (a.isLoopback() ? loopback : found) << text;
  }
  return (found.isEmpty() ? loopback : found).join('\n');
}

// The module's entry point: the one symbol the program looks up.
extern "C" Q_DECL_EXPORT CNetTransport* cubilon_net_transport_v1(const CNetTransport::Events* events) {
  return new CNetLink(*events);
}
static_assert(std::is_same_v<decltype(&cubilon_net_transport_v1), CubilonNetEntry>);
