// The network game over a real local socket: the frame hosts (or joins) and the test plays the
// other side by hand, line by line, with the real keyed hash: a whole game and the next one
// with colours swapped, each bad input, a resume after a drop, the lockout after wrong codes,
// a second connection refused, and the peer's message shown as plain text.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "net/session.h"
#include "scene/game.h"
#include "shell/netcode.h"
#include "shell/netdialog.h"
#include "shell/netgame.h"
#include "shell/nettransport.h"
#include "shell_support.h"

namespace {

const QByteArray kCode = "K7QX2MPA";

bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QTest::qWait(5);
  }
  return true;
}

// The other side, played by hand over a socket.
class Peer {
 public:
  void Connect(quint16 port) {
    m_socket.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(m_socket.waitForConnected(3000));
  }
  void Send(const QByteArray& bytes) {
    m_socket.write(bytes);
    m_socket.flush();
  }
  // The next line without its line feed, or "(none)" after the wait.
  QByteArray Line(int ms = 5000) {
    if (!WaitFor([this] { return m_socket.canReadLine() || !Open(); }, ms) || !m_socket.canReadLine())
      return "(none)";
    return m_socket.readLine().chopped(1);
  }
  bool Open() { return m_socket.state() == QAbstractSocket::ConnectedState; }
  bool WaitClosed() {
    return WaitFor([this] {
      m_socket.readAll();
      return !Open();
    });
  }
  // Joins with a code: the greeting, JOIN with a proof. Returns the host's answer line.
  QByteArray Join(const QByteArray& code, quint16 port) {
    Connect(port);
    const QByteArray greeting = Line();
    if (!greeting.startsWith("CUBILON 1 ")) return greeting;
    const std::string hostNonce = greeting.mid(10).toStdString();
    const std::string nonce(32, '5');
    const std::string proof = cubilon::net::HexOf(
        CodeHash(code)("cubilon join " + hostNonce + " " + nonce));
    Send(QByteArray("JOIN ") + nonce.c_str() + " " + proof.c_str() + "\n");
    return Line();
  }

  QTcpSocket m_socket;
};

class NetGame : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    QString reason;
    ASSERT_TRUE(net().Host(0, kCode, true, &reason)) << reason.toStdString();
    port = net().Port();
    ASSERT_NE(port, 0);
  }
  void TearDown() override {
    net().Leave();
    FrameTest::TearDown();
    g_gameOver = 0;
  }
  CNetGame& net() { return frame().Net(); }
  QString NetPane() { return frame().m_netPane->text(); }
  // A move of the person at this window, through the scene's game step as a click makes it.
  void Click(int i, int j, int k) {
    CGame game(scene());
    ASSERT_TRUE(game.Play(i, j, k));
  }
  // A joined peer that took the host's first game.
  void JoinAndTakeGame(Peer& peer, const QByteArray& game) {
    ASSERT_TRUE(peer.Join(kCode, port).startsWith("WELCOME "));
    EXPECT_EQ(peer.Line(), game);
  }

  quint16 port = 0;
};

TEST_F(NetGame, AWholeGameThenTheNextWithColoursSwapped) {
  EXPECT_EQ(scene().m_netOpen, 1);
  EXPECT_TRUE(NetPane().startsWith(QString("Waiting for a player on port %1, code K7QX-2MPA").arg(port)));
  EXPECT_EQ(scene().m_pickMoves, 0) << "no move before the peer came";
  Peer peer;
  JoinAndTakeGame(peer, "GAME 3 3 0 black 0");
  ASSERT_TRUE(WaitFor([&] { return NetPane() == "You play White · your move"; })) << NetPane().toStdString();
  EXPECT_TRUE(Action(ID_PLAYER_WHITE)->isVisible());
  EXPECT_FALSE(Action(ID_PLAYER_BLACK)->isVisible());
  Click(1, 1, 1);
  EXPECT_EQ(peer.Line(), "MOVE 1,1,1");
  EXPECT_EQ(NetPane(), "You play White · their move");
  peer.Send("MOVE 0,0,0\n");
  ASSERT_TRUE(WaitFor([&] { return scene().m_moveCount == 2; }));
  EXPECT_EQ(scene().Cell(0, 0, 0).color, 0x000000u);
  frame().Refresh(0);
  EXPECT_TRUE(Action(ID_PLAYER_WHITE)->isVisible()) << "the buttons follow the peer's move";
  Click(1, 1, 0);
  peer.Send("MOVE 0,0,1\n");
  ASSERT_TRUE(WaitFor([&] { return scene().m_moveCount == 4; }));
  Click(1, 1, 2);
  EXPECT_EQ(peer.Line(), "MOVE 1,1,0");
  EXPECT_EQ(peer.Line(), "MOVE 1,1,2");
  EXPECT_EQ(g_gameOver, 1);
  EXPECT_EQ(NetPane(), "You play White · game over");
  // The peer offers the next game; the person here accepts in the dialog's place.
  peer.Send("OFFER new 5\n");
  ASSERT_TRUE(WaitFor([&] { return net().OfferStanding(nullptr); }));
  net().Answer(true);
  EXPECT_EQ(peer.Line(), "ACCEPT new 5");
  EXPECT_EQ(peer.Line(), "GAME 3 3 0 white 0") << "the joiner plays White now";
  EXPECT_EQ(scene().m_moveCount, 0);
  EXPECT_EQ(NetPane(), "You play Black · their move");
  EXPECT_EQ(scene().m_pickMoves, 0) << "no click while White, the peer, is to move";
}

TEST_F(NetGame, TheRulesAreTheHostsWhenThePeerJoinsAndStayForTheGame) {
  FrameTest::Click(ID_LOSE_TO_WIN);
  Peer peer;
  JoinAndTakeGame(peer, "GAME 3 3 1 black 0");
  // A rule button in the running game changes nothing the peer would not see: the board
  // goes back to the agreed game.
  Click(1, 1, 1);
  EXPECT_EQ(peer.Line(), "MOVE 1,1,1");
  FrameTest::Click(ID_NUMBER_OF_CUBES);
  ASSERT_TRUE(WaitFor([&] { return scene().StoredN() == 3 && scene().m_moveCount == 1; }));
  EXPECT_EQ(scene().Cell(1, 1, 1).color, 0xFFFFFFu);
  EXPECT_TRUE(peer.Open());
}

struct BadLine {
  const char* name;
  QByteArray bytes;
  const char* reason;
};

TEST_F(NetGame, EachBadInputEndsTheConnectionAndTheGameResumesForTheNextPeer) {
  // The peer's BYE text is shown, the session's own reasons otherwise.
  const BadLine cases[] = {
      {"long line", QByteArray(600, 'x'), "line longer than 512 bytes"},
      {"junk", QByteArray("\x01\x80\xff\n", 4), "control character in a line"},
      {"unknown", "DANCE\n", "unknown message"},
      {"taken", "MOVE 1,1,1\n", "a move on a taken place"},
      {"off the board", "MOVE 3,1,1\n", "a move off the board"},
      {"greeting again", "CUBILON 1 " + QByteArray(32, 'a') + "\n", "unexpected CUBILON"},
      {"ping flood", QByteArray("PING\n").repeated(6), "too many pings"},
      {"accept of nothing", "ACCEPT undo 1\n", "ACCEPT of no standing offer"},
      {"a peer leaving", "BYE gone fishing\n", nullptr},
  };
  // A move made on the board before anyone joined is put back: the game waits for the peer.
  Click(1, 1, 1);
  ASSERT_TRUE(WaitFor([&] { return scene().m_moveCount == 0; }));
  Peer first;
  JoinAndTakeGame(first, "GAME 3 3 0 black 0");
  Click(1, 1, 1);
  ASSERT_EQ(first.Line(), "MOVE 1,1,1");
  // A drop: the game stays on the board and the host waits for the peer to come back.
  first.m_socket.abort();
  ASSERT_TRUE(WaitFor([&] { return NetPane().startsWith("Connection lost"); }));
  EXPECT_EQ(scene().m_moveCount, 1);
  EXPECT_EQ(scene().m_pickMoves, 0);
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.name);
    Peer peer;
    JoinAndTakeGame(peer, "GAME 3 3 0 black 1");
    EXPECT_EQ(peer.Line(), "MOVE 1,1,1") << "the game resumes with its moves";
    peer.Send(c.bytes);
    if (c.reason != nullptr) {
      QByteArray bye;
      for (int n = 0; n < 8 && !bye.startsWith("BYE") && bye != "(none)"; ++n) bye = peer.Line();
      EXPECT_EQ(bye, QByteArray("BYE ") + c.reason);
    }
    EXPECT_TRUE(peer.WaitClosed());
    ASSERT_TRUE(WaitFor([&] { return NetPane().startsWith("Connection lost"); })) << NetPane().toStdString();
    EXPECT_TRUE(NetPane().contains(c.reason != nullptr ? c.reason : "gone fishing")) << NetPane().toStdString();
    EXPECT_TRUE(NetPane().contains(QString("Waiting for a player on port %1").arg(port)));
    EXPECT_EQ(scene().m_moveCount, 1) << "the board is unchanged";
  }
}

TEST_F(NetGame, ASecondConnectionIsRefusedEvenWithTheRightCode) {
  Peer peer;
  JoinAndTakeGame(peer, "GAME 3 3 0 black 0");
  Peer second;
  EXPECT_EQ(second.Join(kCode, port), "REFUSED busy");
  EXPECT_TRUE(second.WaitClosed());
  EXPECT_TRUE(peer.Open());
  Click(1, 1, 1);
  EXPECT_EQ(peer.Line(), "MOVE 1,1,1") << "the game's connection goes on";
}

// A connection that has not proved the code holds no place: the next one takes it over, so a
// silent stranger cannot keep the right player out.
TEST_F(NetGame, ASilentStrangerGivesWayToThePlayer) {
  Peer stranger;
  stranger.Connect(port);
  stranger.Line();  // the greeting, and then nothing
  Peer peer;
  JoinAndTakeGame(peer, "GAME 3 3 0 black 0");
  EXPECT_TRUE(stranger.WaitClosed());
  Click(1, 1, 1);
  EXPECT_EQ(peer.Line(), "MOVE 1,1,1");
}

TEST_F(NetGame, FiveWrongCodesLockTheHostAndSilenceIsNotAFailure) {
  // Connections that never try a code do not count.
  for (int n = 0; n < 3; ++n) {
    Peer junk;
    junk.Connect(port);
    junk.Line();
    junk.Send("GARBAGE\n");
    EXPECT_TRUE(junk.WaitClosed());
  }
  for (int n = 0; n < 5; ++n) {
    Peer wrong;
    EXPECT_EQ(wrong.Join("K7QX2MPB", port), "REFUSED code") << n;
    EXPECT_TRUE(wrong.WaitClosed());
  }
  Peer right;
  right.Connect(port);
  EXPECT_EQ(right.Line(), "REFUSED locked");
  EXPECT_TRUE(right.WaitClosed());
}

TEST_F(NetGame, APeersMessageIsPlainEscapedTextForAFewSeconds) {
  Peer peer;
  JoinAndTakeGame(peer, "GAME 3 3 0 black 0");
  peer.Send("SAY <b>hi</b>\xc2\x85!\n");
  ASSERT_TRUE(WaitFor([&] { return NetPane().startsWith("They say"); }));
  EXPECT_EQ(NetPane(), "They say: <b>hi</b>\\x85!");
  EXPECT_EQ(frame().m_netPane->textFormat(), Qt::PlainText);
  EXPECT_TRUE(net().Say(QString("sixteen chars!!!")));
  EXPECT_EQ(peer.Line(), "SAY sixteen chars!!") << "cut at 15 characters";
  // Fifteen characters beyond the 16-bit plane go whole; invisible formatting and line
  // separators show escaped, so they cannot reorder or break the line.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB2");
  EXPECT_TRUE(net().Say(emoji.repeated(16)));
  EXPECT_EQ(QString::fromUtf8(peer.Line()), "SAY " + emoji.repeated(15));
  peer.Send("SAY a\xE2\x80\xAE" "b\xE2\x80\xA8" "c\xF0\x9F\x8E\xB2\n");
  ASSERT_TRUE(WaitFor([&] { return NetPane().contains("\\x202e"); }));
  EXPECT_EQ(NetPane(), "They say: a\\x202eb\\x2028c" + emoji);
}

// The frame joins a host played by hand: it takes the host's rules and gives its own back.
TEST_F(FrameTest, AJoinerTakesTheHostsGameAndGetsItsOwnRulesBack) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  frame().OnGameOn();
  const int ownN = scene().m_n;
  frame().Net().Join("127.0.0.1", server.serverPort(), kCode);
  ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); }));
  QTcpSocket* host = server.nextPendingConnection();
  const std::string hostNonce(32, '7');
  host->write(QByteArray("CUBILON 1 ") + hostNonce.c_str() + "\n");
  ASSERT_TRUE(WaitFor([&] { return host->canReadLine(); }));
  const QList<QByteArray> join = host->readLine().chopped(1).split(' ');
  ASSERT_EQ(join.size(), 3);
  const std::string proof = cubilon::net::HexOf(
      CodeHash(kCode)("cubilon join " + hostNonce + " " + join[1].toStdString()));
  EXPECT_EQ(join[2].toStdString(), proof) << "the joiner proves the code without sending it";
  EXPECT_FALSE(join[0].contains(kCode) || join[1].contains(kCode) || join[2].contains(kCode));
  const std::string welcome = cubilon::net::HexOf(
      CodeHash(kCode)("cubilon host " + hostNonce + " " + join[1].toStdString()));
  host->write(QByteArray("WELCOME ") + welcome.c_str() + "\nGAME 4 3 1 black 1\nMOVE 0,0,0\n");
  ASSERT_TRUE(WaitFor([&] { return scene().m_moveCount == 1; }));
  EXPECT_EQ(scene().StoredN(), 4);
  EXPECT_EQ(scene().WinningLength(), 3);
  EXPECT_EQ(scene().m_loseToWin, 1);
  EXPECT_EQ(frame().m_netPane->text(), "You play Black · your move");
  frame().Net().Leave();
  EXPECT_EQ(scene().m_n, ownN);
  EXPECT_EQ(scene().m_loseToWin, 0);
  EXPECT_EQ(scene().m_netOpen, 0);
  EXPECT_FALSE(frame().m_netPane->isVisible());
  ASSERT_TRUE(WaitFor([&] { return host->canReadLine() || host->state() != QAbstractSocket::ConnectedState; }));
  EXPECT_EQ(host->readLine(), "BYE left the game\n");
  g_gameOver = 0;
}

}  // namespace

namespace {

// The dialog behind Open net: shown beside the game, used from the keyboard, closed by Escape.
TEST_F(FrameTest, OpenNetShowsADialogToHostAndLeaveFromTheKeyboard) {
  QAction* open = Action(ID_OPEN_NET);
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->isVisible());
  EXPECT_FALSE(Action(ID_MESSAGE)->isVisible()) << "no message without a game";
  Click(ID_OPEN_NET);
  CNetDialog* dialog = frame().NetDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->m_hostPort->value(), 47474);
  // Port 0 picks a free one; Enter on the focused Host button hosts.
  dialog->m_hostPort->setValue(0);
  dialog->m_hostButton->setFocus();
  QTest::keyClick(dialog->m_hostButton, Qt::Key_Space);
  ASSERT_TRUE(frame().Net().Open());
  const quint16 port = frame().Net().Port();
  EXPECT_NE(port, 0);
  EXPECT_TRUE(dialog->m_where->text().contains(QString("Port: %1").arg(port)));
  EXPECT_TRUE(dialog->m_where->text().contains(ShownJoinCode(frame().Net().Code())));
  EXPECT_EQ(dialog->m_status->textFormat(), Qt::PlainText);
  EXPECT_TRUE(Action(ID_OPEN_NET)->isChecked());
  EXPECT_TRUE(Action(ID_MESSAGE)->isVisible());
  EXPECT_EQ(scene().m_gameOn, 1) << "hosting starts a game as Game on does";
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(frame().Net().Open()) << "closing the dialog leaves the game open";
  // Open net again offers to leave: the Leave button has the focus.
  Click(ID_OPEN_NET);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  QApplication::setActiveWindow(dialog);
  EXPECT_EQ(QApplication::focusWidget(), dialog->m_leave);
  QTest::keyClick(dialog->m_leave, Qt::Key_Space);
  EXPECT_FALSE(frame().Net().Open());
  QTcpSocket probe;
  probe.connectToHost(QHostAddress::LocalHost, port);
  EXPECT_FALSE(probe.waitForConnected(1000) && probe.waitForReadyRead(500)) << "nothing listens any more";
  dialog->close();
  g_gameOver = 0;
}

// Without the network module the network game says why it cannot start, opens nothing, and
// the rest of the program goes on; the module found again, hosting works.
TEST_F(FrameTest, WithoutTheNetworkModuleTheDialogSaysSoAndTheGameGoesOn) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  SetNetModuleDirectory(empty.path());
  const QStringList candidates = NetModuleCandidates();
  ASSERT_EQ(candidates.size(), 1);
  EXPECT_TRUE(candidates[0].startsWith(empty.path()));
  Click(ID_OPEN_NET);
  CNetDialog* dialog = frame().NetDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  dialog->m_hostPort->setValue(0);
  QTest::mouseClick(dialog->m_hostButton, Qt::LeftButton);
  EXPECT_TRUE(dialog->m_setupError->text().startsWith(
      "The network game cannot start: the network module is not installed (" + empty.path()))
      << dialog->m_setupError->text().toStdString();
  EXPECT_FALSE(frame().Net().Open());
  EXPECT_EQ(scene().m_netOpen, 0);
  EXPECT_EQ(scene().m_gameOn, 0) << "a host that could not start starts no game";
  dialog->m_joinHost->setText("127.0.0.1");
  dialog->m_joinCode->setText("K7QX-2MPA");
  dialog->m_setupError->clear();
  QTest::mouseClick(dialog->m_joinButton, Qt::LeftButton);
  EXPECT_TRUE(dialog->m_setupError->text().startsWith("The network game cannot start: "));
  EXPECT_FALSE(frame().Net().Open());
  // A join that asks no one first is told as a connection that could not be made, and leaves.
  frame().Net().Join("127.0.0.1", 1, kCode);
  EXPECT_TRUE(frame().m_netPane->text().startsWith("Connection lost: the network module is not installed"))
      << frame().m_netPane->text().toStdString();
  frame().Net().Leave();
  EXPECT_FALSE(frame().Net().Open());
  EXPECT_EQ(scene().m_netOpen, 0);
  // The rest of the program: a local game is played as ever.
  frame().OnGameOn();
  CGame game(scene());
  EXPECT_TRUE(game.Play(0, 0, 0));
  EXPECT_EQ(scene().m_moveCount, 1);
  // The module found again: hosting works in the same window.
  SetNetModuleDirectory(CUBILON_NET_MODULE);
  QString reason;
  EXPECT_TRUE(frame().Net().Host(0, kCode, true, &reason)) << reason.toStdString();
  EXPECT_NE(frame().Net().Port(), 0);
  frame().Net().Leave();
  dialog->close();
  g_gameOver = 0;
}

}  // namespace
