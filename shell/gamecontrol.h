// The game controller: the one owner of the game between the window and the rules. It holds
// the seats of the two colours, lets the seat to move play through the scene's game steps, and
// tells every seat when the game changed, whoever changed it.
#pragma once

#include <QObject>
#include <vector>

#include "scene/game.h"
#include "shell/seat.h"

class CGameController : public QObject {
  Q_OBJECT

 public:
  enum Colour { kBlack = 0, kWhite = 1 };

  explicit CGameController(CCubes& scene, QObject* parent = nullptr);

  CGameController(const CGameController&) = delete;
  CGameController& operator=(const CGameController&) = delete;

  // The game as it stands now, read from the scene.
  GameSnapshot Snapshot() const { return m_game.Snapshot(); }

  // The seats; null puts the person at this window in that place. Telling the seats comes once,
  // after both are set.
  void SetSeats(CSeat* black, CSeat* white);
  CSeat* Seat(int colour) const { return m_seats[colour == kWhite ? 1 : 0]; }
  // One colour's seat (null: the person), the other's kept.
  void SetSeat(int colour, CSeat* seat);
  // While held no seat is to move and the board takes no picks: a network game whose peer is
  // away or whose next game is still on its way.
  void Hold(bool held);
  bool Held() const { return m_held; }
  // The seat to move, or null while no game is open (none on, or decided).
  CSeat* SeatToMove() const;
  bool PersonToMove() const;

  // A move by the seat to move; false when that seat is not to move or the place is not free.
  bool Play(CSeat* seat, int place);
  // Takes moves back to the turn of a person at this window: against the computer that is its
  // answer and the person's move before it. False when the person has no move to take back.
  bool Undo();
  // Plays again what Undo took back, the other seat's answer with the person's move.
  bool Redo();
  void NewGame();
  void ShowHint(int place);
  // The rule settings (for a network game that takes the host's over and gives them back) and
  // whether a network game is open; the seats hear of either with the next game step.
  GameRules Rules() const { return m_game.Rules(); }
  void SetRules(const GameRules& rules) { m_game.SetRules(rules); }
  void SetNetOpen(bool open) { m_game.SetNetOpen(open); }
  // A fresh game played up to these moves (place indices), as the network game resumes or
  // restores one; false when a move is not legal in turn (the game then stops before it).
  bool Replay(const std::vector<int>& moves);
  // Takes back the last move, whoever made it (an undo both players of a network game agreed).
  bool UndoLast();

  // Compares the game with what the seats were last told and tells them when it changed. The
  // scene calls it after every game step; the frame after its buttons changed the rules.
  void Sync();

 signals:
  // The game changed (position, rules or seats); the seats decide whether to act.
  void Changed(const GameSnapshot& game);
  // A seat other than the board's picks made a move: the window shows it.
  void SeatMoved();
  // A hint was put on the board.
  void HintShown();

 private:
  // Holds the seats' news back while an operation makes several steps, and tells them once.
  class Batch {
   public:
    explicit Batch(CGameController& owner) : m_owner(owner) { ++m_owner.m_batch; }
    ~Batch() {
      if (--m_owner.m_batch == 0) m_owner.Sync();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    CGameController& m_owner;
  };

  void Tell(const GameSnapshot& game);

  CGame m_game;
  CPersonSeat m_person;
  CSeat* m_seats[2];
  GameSnapshot m_told;  // what the seats were told last
  int m_batch = 0;
  bool m_held = false;
};
