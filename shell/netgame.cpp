// The network game at the frame: the session's events turned into moves, games and texts, and
// the frame's game changes turned into what the peer must hear.
#include "shell/netgame.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "shell/cmdline.h"
#include "shell/mainframe.h"
#include "shell/netcode.h"

namespace {

// A peer's message and the notices show this long.
const int kNoticeMs = 5000;
// --games: the next game is offered this long after an end.
const int kNextGameMs = 2000;

using cubilon::net::Ended;
using cubilon::net::Event;
using cubilon::net::GameSetup;
using cubilon::net::Offer;

// The session's reasons (English, as they also travel in BYE lines), translated where shown.
const char* const kReasons[] = {
    //: A reason a network game's connection ended, shown after "Connection lost: ". The words in
    //: capitals, i,j,k, code, busy, locked, new and undo are the protocol's own: keep them.
    QT_TRANSLATE_NOOP("CNetReason", "ACCEPT of no standing offer"),
    QT_TRANSLATE_NOOP("CNetReason", "BYE text beyond ASCII"),
    QT_TRANSLATE_NOOP("CNetReason", "CUBILON VERSION NONCE expected"),
    QT_TRANSLATE_NOOP("CNetReason", "DECLINE of moves not played"),
    QT_TRANSLATE_NOOP("CNetReason", "GAME N L M COLOUR COUNT expected"),
    QT_TRANSLATE_NOOP("CNetReason", "JOIN NONCE PROOF expected"),
    QT_TRANSLATE_NOOP("CNetReason", "MOVE i,j,k expected"),
    QT_TRANSLATE_NOOP("CNetReason", "REFUSED code, busy or locked expected"),
    QT_TRANSLATE_NOOP("CNetReason", "RESIGN after the end"),
    QT_TRANSLATE_NOOP("CNetReason", "SAY text is not UTF-8"),
    QT_TRANSLATE_NOOP("CNetReason", "SAY text of 1 to 15 characters expected"),
    QT_TRANSLATE_NOOP("CNetReason", "WELCOME PROOF expected"),
    QT_TRANSLATE_NOOP("CNetReason", "a move after the end of the game"),
    QT_TRANSLATE_NOOP("CNetReason", "a move of the game is not legal"),
    QT_TRANSLATE_NOOP("CNetReason", "a move off the board"),
    QT_TRANSLATE_NOOP("CNetReason", "a move on a taken place"),
    QT_TRANSLATE_NOOP("CNetReason", "a move out of turn"),
    QT_TRANSLATE_NOOP("CNetReason", "a wrong code was tried"),
    QT_TRANSLATE_NOOP("CNetReason", "an offer for moves not played"),
    QT_TRANSLATE_NOOP("CNetReason", "an offer out of turn"),
    QT_TRANSLATE_NOOP("CNetReason", "byte beyond ASCII in a line"),
    QT_TRANSLATE_NOOP("CNetReason", "control character in a line"),
    QT_TRANSLATE_NOOP("CNetReason", "line longer than 512 bytes"),
    QT_TRANSLATE_NOOP("CNetReason", "new or undo and a move count expected"),
    QT_TRANSLATE_NOOP("CNetReason", "no fields expected"),
    QT_TRANSLATE_NOOP("CNetReason", "no word from the other side for 30 s"),
    QT_TRANSLATE_NOOP("CNetReason", "the game's moves were cut short"),
    QT_TRANSLATE_NOOP("CNetReason", "the host does not know the code"),
    //: The joiner: the player who connects; a nonce is the random word of each side's greeting.
    QT_TRANSLATE_NOOP("CNetReason", "the joiner's nonce repeats the host's"),
    QT_TRANSLATE_NOOP("CNetReason", "too many lines"),
    QT_TRANSLATE_NOOP("CNetReason", "too many pings"),
    QT_TRANSLATE_NOOP("CNetReason", "unknown message"),
    QT_TRANSLATE_NOOP("CNetReason", "the code is wrong"),
    QT_TRANSLATE_NOOP("CNetReason", "a game is already on"),
    QT_TRANSLATE_NOOP("CNetReason", "the host takes no players for a minute after five wrong codes"),
    QT_TRANSLATE_NOOP("CNetReason", "no answer to the greeting within 10 s"),
    QT_TRANSLATE_NOOP("CNetReason", "no greeting from the host within 10 s"),
    QT_TRANSLATE_NOOP("CNetReason", "the other side left"),
    QT_TRANSLATE_NOOP("CNetReason", "the boards disagree"),
};

// A reason as the user reads it: translated when it is one of the session's own, control
// characters escaped whatever its source.
QString ShownReason(const std::string& text) {
  for (const char* reason : kReasons)
    if (text == reason) return QCoreApplication::translate("CNetReason", reason);
  return Printable(QString::fromStdString(text));
}

QString Colour(bool white) {
  //: The colour this window plays, %1 of "You play %1 · your move".
  return white ? QCoreApplication::translate("CNetGame", "White")
               : QCoreApplication::translate("CNetGame", "Black");
}

// The finished game's result in the words of the status line, untranslated: scripts read it.
QString ResultText(const GameSnapshot& game) {
  const char* maker = game.lastByWhite ? "White" : "Black";
  switch (game.end) {
    case GameEnd::kLineWins:
      return QString("%1 wins").arg(maker);
    case GameEnd::kLineLoses:
      return QString("%1 loses").arg(maker);
    case GameEnd::kDraw:
      return "Draw";
    case GameEnd::kOpen:
      break;
  }
  return {};
}

}  // namespace

CNetGame::CNetGame(CMainFrame& frame, QObject* parent)
    : QObject(parent), m_frame(frame), m_seat(frame.m_game, this) {
  connect(&m_frame.m_game, &CGameController::Changed, this, &CNetGame::OnGameChanged);
  m_noticeTimer.setSingleShot(true);
  connect(&m_noticeTimer, &QTimer::timeout, this, [this]() {
    m_notice.clear();
    emit StatusChanged();
  });
  m_nextGame.setSingleShot(true);
  connect(&m_nextGame, &QTimer::timeout, this, &CNetGame::OfferNew);
}

bool CNetGame::Available(QString* reason) {
  if (!m_link) m_link = NewNetTransport([this](const Event& e) { OnEvent(e); }, reason);
  return m_link != nullptr;
}

bool CNetGame::Host(quint16 port, const QByteArray& code, bool hostWhite, QString* reason) {
  if (Open()) Leave();
  m_code = code.isEmpty() ? NewJoinCode() : code;
  if (!Available(reason) || !m_link->Listen(port, m_code, reason)) return false;
  if (m_frame.m_gameStarted == 0) m_frame.OnGameOn();
  m_role = kHosting;
  m_localWhite = hostWhite;
  m_finished = 0;
  m_frame.m_game.SetNetOpen(true);
  StartHostGame(false);
  SetStatus(Waiting());
  return true;
}

void CNetGame::Join(const QString& host, quint16 port, const QByteArray& code) {
  if (Open()) Leave();
  m_role = kJoining;
  m_code = code;
  m_peerName = port == kDefaultNetPort ? host : QString("%1:%2").arg(host).arg(port);
  m_finished = 0;
  m_awaitGame = true;
  m_frame.m_game.SetNetOpen(true);
  UpdateHold();
  //: %1 is the host's name or address, with :port when the port is not the default.
  SetStatus(tr("Connecting to %1 …").arg(Printable(m_peerName)));
  QString reason;
  if (!Available(&reason)) {
    // Told as a connection that could not be made.
    Event lost(Event::kClosed);
    lost.ended = Ended::kLost;
    lost.text = reason.toStdString();
    return OnEvent(lost);
  }
  m_link->Connect(host, port, code);
}

void CNetGame::Leave() {
  if (!Open()) return;
  if (m_link) m_link->Close("left the game");  // none when a join found no network module
  m_role = kNone;
  m_connected = false;
  m_nextGame.stop();
  m_frame.m_game.SetNetOpen(false);
  m_frame.m_game.Hold(false);
  if (m_computerPlays) m_frame.Computer().SetSide(kComputerOff);
  m_frame.m_game.SetSeats(nullptr, nullptr);
  if (m_savedRules) {
    m_frame.m_game.SetRules(m_ownRules);
    m_savedRules = false;
    m_frame.m_game.NewGame();
  }
  SetStatus(QString());
  m_frame.Refresh(1);
}

bool CNetGame::OfferStanding(Offer* offer) const {
  cubilon::net::Session* session = m_link ? m_link->Session() : nullptr;
  return session != nullptr && session->PeerOffer(offer);
}

void CNetGame::OfferNew() {
  Offer standing;
  if (OfferStanding(&standing) && standing == Offer::kNew) return Answer(true);
  if (Act([](cubilon::net::Session& s) { return s.MakeOffer(Offer::kNew); }))
    //: In the status line: this window's offer was sent to the other player.
    ShowNotice(tr("A new game offered"));
  else if (m_connected)
    //: "They" is the other player, at the other machine.
    ShowNotice(tr("A new game can be offered while they are to move, or after the end"));
}

void CNetGame::OfferUndo() {
  if (Act([](cubilon::net::Session& s) { return s.MakeOffer(Offer::kUndo); }))
    ShowNotice(tr("Taking back your move offered"));
  else if (m_connected)
    ShowNotice(tr("Your last move can be taken back while they are to move"));
}

void CNetGame::Answer(bool accept) {
  Offer offer;
  if (!OfferStanding(&offer)) return;
  if (!Act([accept](cubilon::net::Session& s) { return s.Answer(accept); })) return;
  m_notice.clear();  // the question is answered
  if (accept && offer == Offer::kUndo) {
    m_board.moves.pop_back();
    m_applying = true;
    m_frame.m_game.UndoLast();
    m_applying = false;
  } else if (accept && Hosting()) {
    StartHostGame(true);
  } else if (accept) {
    m_awaitGame = true;
    UpdateHold();
  }
  SetStatus(QString());
  m_frame.Refresh(1);
}

void CNetGame::Resign() {
  if (!Act([](cubilon::net::Session& s) { return s.Resign(); })) return;
  m_resigned = true;
  m_resignedWhite = m_localWhite;
  UpdateHold();
  Record(QString("%1 resigns").arg(m_localWhite ? "White" : "Black"));
}

bool CNetGame::Say(const QString& text) {
  // At most 15 characters, counted as the peer counts them (code points, not UTF-16 halves).
  const QList<uint> code = text.toUcs4();
  const std::string bytes =
      QString::fromUcs4(reinterpret_cast<const char32_t*>(code.constData()),
                        std::min<qsizetype>(code.size(), cubilon::net::kMaxSayChars))
          .toStdString();
  return Act([&bytes](cubilon::net::Session& s) { return s.Say(bytes); });
}

void CNetGame::SetComputerPlays(bool plays) {
  m_computerPlays = plays;
  if (Open()) SeatUp();
}

void CNetGame::OnEvent(const Event& e) {
  switch (e.type) {
    case Event::kJoined:
      if (Hosting()) {
        m_connected = true;
        Act([this](cubilon::net::Session& s) { return s.SendGame(m_board); });
        UpdateHold();
        CheckEnd(m_frame.m_game.Snapshot());
      }
      SetStatus(QString());
      break;
    case Event::kGame:
      TakeOver(e.game);
      break;
    case Event::kMove:
      m_board.moves.push_back(e.place);
      if (!m_seat.PlayPeerMove(e.place)) {
        // The session took the move, the board not: the two sides no longer agree.
        m_board.moves.pop_back();
        m_link->Close("the boards disagree");
        Event closed(Event::kClosed);
        closed.text = "the boards disagree";
        Lost(closed);
        return;
      }
      CheckEnd(m_frame.m_game.Snapshot());
      SetStatus(QString());
      break;
    case Event::kOffered:
      if (m_computerPlays || (m_games > 0 && e.offer == Offer::kNew)) {
        Answer(true);
      } else {
        //: Open net is the toolbar button, named as its tooltip; its dialog has Accept and Decline.
        ShowNotice(e.offer == Offer::kNew ? tr("They offer a new game: answer in Open net")
                                          : tr("They ask to take back their move: answer in Open net"));
      }
      break;
    case Event::kAccepted:
      if (e.offer == Offer::kUndo) {
        m_board.moves.pop_back();
        m_applying = true;
        m_frame.m_game.UndoLast();
        m_applying = false;
      } else if (Hosting()) {
        StartHostGame(true);
      } else {
        m_awaitGame = true;
        UpdateHold();
      }
      SetStatus(QString());
      m_frame.Refresh(1);
      break;
    case Event::kDeclined:
      ShowNotice(tr("They declined"));
      break;
    case Event::kResigned:
      m_resigned = true;
      m_resignedWhite = !m_localWhite;
      UpdateHold();
      Record(QString("%1 resigns").arg(m_localWhite ? "Black" : "White"));
      break;
    case Event::kSaid:
      // The session let only 1 to 15 characters of UTF-8 through; shown as plain text with
      // control and formatting characters escaped.
      ShowNotice(tr("They say: %1").arg(Printable(QString::fromUtf8(e.text.c_str()))));
      break;
    case Event::kClosed:
      Lost(e);
      break;
  }
}

void CNetGame::Lost(const Event& e) {
  m_connected = false;
  UpdateHold();
  const QString reason = ShownReason(e.text);
  const bool done = m_games > 0 && m_finished >= m_games;
  if (done) {
    emit Finished(0);
    return;
  }
  if (!Hosting() && m_exitOnFailure) {
    //: Written to stderr after "cubilon: " when a --join run ends; %1 is a reason in lower case.
    const QByteArray line = "cubilon: " + (e.ended == Ended::kRefused ? tr("refused: %1") : tr("connection lost: %1")).arg(reason).toLocal8Bit() + "\n";
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    emit Finished(1);
    return;
  }
  //: In the status line; %1 is a reason in lower case, as "the code is wrong".
  const QString what = e.ended == Ended::kRefused ? tr("Refused: %1").arg(reason) : tr("Connection lost: %1").arg(reason);
  SetStatus(Hosting() ? what + " · " + Waiting() : what);
}

void CNetGame::OnGameChanged(const GameSnapshot& game) {
  if (!Open() || m_applying) return;
  if (Matches(game)) {
    CheckEnd(game);
    return;
  }
  // Until a player comes, the host may still change the rules of the empty board: the game
  // takes the rules it has when the peer joins.
  if (Hosting() && !m_connected && m_board.moves.empty() && game.on && game.moveCount == 0) {
    m_board.n = game.n;
    m_board.length = game.length;
    m_board.loseToWin = game.loseToWin;
    return;
  }
  // One more move of this window's colour on the agreed board: this side's move.
  const int count = static_cast<int>(m_board.moves.size());
  bool oneMore = game.on && game.n == m_board.n && game.length == m_board.length &&
                 game.loseToWin == m_board.loseToWin && game.moveCount == count + 1 &&
                 game.ByWhite(count) == m_localWhite && (count + 1 == 1 ? game.firstByWhite : true);
  for (int t = 0; oneMore && t < count; ++t) oneMore = game.moves[static_cast<std::size_t>(t)] == m_board.moves[static_cast<std::size_t>(t)];
  if (oneMore) {
    const int place = game.moves[static_cast<std::size_t>(count)];
    if (Act([place](cubilon::net::Session& s) { return s.Move(place); })) {
      m_board.moves.push_back(place);
      CheckEnd(game);
      SetStatus(QString());
      return;
    }
  }
  // Anything else (a click the session refused, Home, a rule button): the board goes back.
  QTimer::singleShot(0, this, &CNetGame::Restore);
}

bool CNetGame::Matches(const GameSnapshot& game) const {
  if (!game.on || game.n != m_board.n || game.length != m_board.length ||
      game.loseToWin != m_board.loseToWin || game.moveCount != static_cast<int>(m_board.moves.size()))
    return false;
  if (game.moveCount > 0 && !game.firstByWhite) return false;
  for (int t = 0; t < game.moveCount; ++t)
    if (game.moves[static_cast<std::size_t>(t)] != m_board.moves[static_cast<std::size_t>(t)]) return false;
  return true;
}

void CNetGame::Restore() {
  if (!Open() || Matches(m_frame.m_game.Snapshot())) return;
  m_applying = true;
  m_frame.m_game.SetRules(GameRules{m_board.n, m_board.n - m_board.length, m_board.loseToWin});
  m_frame.m_game.Replay(m_board.moves);
  m_applying = false;
  m_frame.Refresh(1);
}

void CNetGame::StartHostGame(bool swapColours) {
  if (swapColours) m_localWhite = !m_localWhite;
  const GameSnapshot now = m_frame.m_game.Snapshot();
  m_board = GameSetup();
  m_board.n = now.n;
  m_board.length = now.length;
  m_board.loseToWin = now.loseToWin;
  m_board.joinerWhite = !m_localWhite;
  m_resigned = false;
  m_recorded = false;
  m_nextGame.stop();
  m_applying = true;
  m_frame.m_game.Replay({});
  m_applying = false;
  SeatUp();
  if (m_connected) Act([this](cubilon::net::Session& s) { return s.SendGame(m_board); });
  UpdateHold();
  SetStatus(QString());
  m_frame.Refresh(1);
}

void CNetGame::TakeOver(const GameSetup& game) {
  if (!m_savedRules) {
    m_savedRules = true;
    m_ownRules = m_frame.m_game.Rules();
  }
  const bool sameGame = game.n == m_board.n && game.length == m_board.length &&
                        game.loseToWin == m_board.loseToWin && game.joinerWhite == m_board.joinerWhite &&
                        game.moves.size() >= m_board.moves.size() &&
                        std::equal(m_board.moves.begin(), m_board.moves.end(), game.moves.begin());
  // The same game again after a drop was counted already if it had ended.
  m_recorded = m_recorded && sameGame;
  m_board = game;
  m_localWhite = game.joinerWhite;
  m_resigned = false;
  m_awaitGame = false;
  m_connected = true;
  m_nextGame.stop();
  if (m_frame.m_gameStarted == 0) m_frame.OnGameOn();
  m_applying = true;
  m_frame.m_game.SetRules(GameRules{game.n, game.n - game.length, game.loseToWin});
  m_frame.m_game.Replay(game.moves);
  m_applying = false;
  SeatUp();
  UpdateHold();
  SetStatus(QString());
  m_frame.Refresh(1);
  CheckEnd(m_frame.m_game.Snapshot());
}

void CNetGame::SeatUp() {
  m_frame.Computer().SetSide(m_computerPlays ? (m_localWhite ? kComputerWhite : kComputerBlack) : kComputerOff);
  // Both seats at once, so the seats hear of the change once.
  CSeat* local = m_computerPlays ? &m_frame.Computer() : nullptr;
  if (m_localWhite)
    m_frame.m_game.SetSeats(&m_seat, local);
  else
    m_frame.m_game.SetSeats(local, &m_seat);
}

void CNetGame::UpdateHold() {
  m_frame.m_game.Hold(Open() && (!m_connected || m_awaitGame || m_resigned));
}

void CNetGame::CheckEnd(const GameSnapshot& game) {
  if (!m_connected || m_recorded || !game.Decided() || !Matches(game)) return;
  Record(ResultText(game));
}

void CNetGame::Record(const QString& result) {
  if (m_recorded) return;
  m_recorded = true;
  ++m_finished;
  if (m_printGame) {
    QString line = QString("%1 %2 %3").arg(m_board.n).arg(m_board.length).arg(m_board.loseToWin ? 1 : 0);
    for (const int p : m_board.moves) line += QString(" %1,%2,%3").arg(p / 36).arg(p / 6 % 6).arg(p % 6);
    const QByteArray text = (line + "\n" + result + "\n").toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    std::fflush(stdout);
  }
  if (m_games > 0 && m_finished >= m_games) {
    // The last move must reach the peer before the connection goes.
    if (m_link) m_link->Close("done");
    QTimer::singleShot(300, this, [this]() { emit Finished(0); });
    return;
  }
  if (m_games > 0) m_nextGame.start(kNextGameMs);
  SetStatus(QString());
}

QString CNetGame::Waiting() const {
  //: %2 is the join code, as K7QX-2MPA.
  return tr("Waiting for a player on port %1, code %2").arg(Port()).arg(ShownJoinCode(m_code));
}

void CNetGame::SetStatus(const QString& text) {
  m_status = text;
  emit StatusChanged();
}

void CNetGame::ShowNotice(const QString& text) {
  m_notice = text;
  m_noticeTimer.start(kNoticeMs);
  emit StatusChanged();
}

QString CNetGame::Status() const {
  if (!Open()) return {};
  if (!m_notice.isEmpty()) return m_notice;
  if (!m_status.isEmpty()) return m_status;
  if (!m_connected) return Hosting() ? Waiting() : tr("Waiting for the host's game");
  if (m_awaitGame) return tr("You play %1 · the next game is on its way").arg(Colour(m_localWhite));
  const GameSnapshot game = m_frame.m_game.Snapshot();
  if (m_resigned || game.Decided())
    return tr("You play %1 · game over").arg(Colour(m_localWhite));
  const bool yours = game.whiteToMove == m_localWhite;
  //: The status line of a network game: %1 is White or Black, then whose move it is.
  return yours ? tr("You play %1 · your move").arg(Colour(m_localWhite))
               : tr("You play %1 · their move").arg(Colour(m_localWhite));
}
