// The network game at the frame: hosting or joining, the peer's seat, the board kept to what
// both sides agreed, colours swapping from game to game, offers and their answers, the status
// text, and the finished games for --print-game and --games.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "net/session.h"
#include "shell/nettransport.h"
#include "shell/netseat.h"

class CMainFrame;

class CNetGame : public QObject {
  Q_OBJECT

 public:
  explicit CNetGame(CMainFrame& frame, QObject* parent = nullptr);

  // Loads the network module on first use; false with the reason when it cannot be had, and
  // then Host and Join fail with that reason.
  bool Available(QString* reason);
  // Hosts on the port (0: a free one) with the code (empty: a fresh one); the board is the
  // frame's game as it stands, with the host's colour for the first game.
  bool Host(quint16 port, const QByteArray& code, bool hostWhite, QString* reason);
  void Join(const QString& host, quint16 port, const QByteArray& code);
  // Leaves the game: BYE to the peer, the frame's own rules back, no socket left.
  void Leave();

  bool Open() const { return m_role != kNone; }
  bool Hosting() const { return m_role == kHosting; }
  bool Connected() const { return m_connected; }
  quint16 Port() const { return m_link ? m_link->Port() : 0; }
  QByteArray Code() const { return m_code; }
  bool LocalWhite() const { return m_localWhite; }
  // The peer's standing offer, if any.
  bool OfferStanding(cubilon::net::Offer* offer) const;

  void OfferNew();
  void OfferUndo();
  void Answer(bool accept);
  void Resign();
  // Sends a message of at most 15 characters; false when there is no one to send it to.
  bool Say(const QString& text);
  // Whether the computer plays this window's side.
  void SetComputerPlays(bool plays);
  bool ComputerPlays() const { return m_computerPlays; }

  // --print-game, --games K (0: no end), and whether a refused or lost joiner ends the program
  // with status 1 (a joiner without a window to say so in).
  bool m_printGame = false;
  int m_games = 0;
  bool m_exitOnFailure = false;

  // The one-line status: who plays what and whose move it is, or what happens.
  QString Status() const;
  // The machine's addresses for the joiner, one per line (empty before the first game).
  QString MachineAddresses() const { return m_link ? m_link->MachineAddresses() : QString(); }

 signals:
  void StatusChanged();
  // The program should end with this status (--games reached, a joiner refused or lost).
  void Finished(int status);

 private:
  enum Role { kNone, kHosting, kJoining };

  void OnEvent(const cubilon::net::Event& event);
  // Runs an action on the link's session; false without one.
  template <typename F>
  bool Act(F action) {
    return m_link && m_link->Act(action);
  }
  void OnGameChanged(const GameSnapshot& game);
  bool Matches(const GameSnapshot& game) const;
  // Puts the frame's board back to the agreed game (a local change the peer never saw).
  void Restore();
  void StartHostGame(bool swapColours);
  void TakeOver(const cubilon::net::GameSetup& game);
  void SeatUp();
  void UpdateHold();
  void CheckEnd(const GameSnapshot& game);
  void Record(const QString& result);
  void SetStatus(const QString& text);
  void ShowNotice(const QString& text);
  void Lost(const cubilon::net::Event& event);
  QString Waiting() const;

  CMainFrame& m_frame;
  // Made on the first Host or Join, from the network module.
  std::unique_ptr<CNetTransport> m_link;
  CNetSeat m_seat;
  Role m_role = kNone;
  QByteArray m_code;
  QString m_peerName;  // joiner: the host as typed, for the status line
  bool m_connected = false;  // a peer proved the code and the game is known to both
  bool m_awaitGame = false;  // joiner: the host's next game is on its way
  bool m_localWhite = true;
  bool m_computerPlays = false;
  bool m_applying = false;  // this class changes the board itself
  cubilon::net::GameSetup m_board;  // the game as both sides agreed it
  bool m_resigned = false;
  int m_resignedWhite = 0;
  bool m_recorded = false;  // the board's game was counted as finished
  int m_finished = 0;
  // The joiner's own rules, given back when it leaves.
  bool m_savedRules = false;
  GameRules m_ownRules;
  QString m_status, m_notice;
  QTimer m_noticeTimer;  // a message or notice shows for a few seconds
  QTimer m_nextGame;     // --games: the next game is offered two seconds after an end
};
