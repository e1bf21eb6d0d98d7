// The computer's seat: which colour the computer plays and how strongly, its worker thread, and
// every guard that keeps a search or an answer from outliving the position it was asked for.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "shell/advice.h"
#include "shell/computer.h"
#include "shell/gamecontrol.h"
#include "shell/seat.h"

// Which colour the computer plays: the toolbar button cycles Off, Black, White, Off again.
enum ComputerSide { kComputerOff = 0, kComputerBlack = 1, kComputerWhite = 2 };

class CComputerSeat : public CSeat {
  Q_OBJECT

 public:
  // Sits at the given game; starts with the engine as its chooser, playing no colour.
  explicit CComputerSeat(CGameController& game, QObject* parent = nullptr);
  ~CComputerSeat() override;

  CComputerSeat(const CComputerSeat&) = delete;
  CComputerSeat& operator=(const CComputerSeat&) = delete;

  int Side() const { return m_side; }  // a ComputerSide
  void SetSide(int side);
  void CycleSide() { SetSide((m_side + 1) % 3); }
  int Strength() const { return m_strength; }  // 1 .. 4
  void SetStrength(int strength);
  void CycleStrength() { SetStrength(m_strength >= 4 ? 1 : m_strength + 1); }

  // Asks for a hint for the person to move; it shows on the board when the answer comes.
  void Hint();
  // What the seat last told the person, a hint or its own move with the engine's verdict, while
  // it stands: until the game leaves the position it was told in (a move, Undo, Redo, a new
  // game, another rule) or is decided. Kind kNone when nothing stands.
  CAdvice Advice() const;
  // Puts another chooser behind the seat (tests); the program uses the engine.
  void SetMoveChooser(MoveChooser choose);
  // The worker, for tests: what runs and what is awaited.
  const CComputerWorker* Worker() const { return m_worker; }

 signals:
  // New advice stands: a hint's answer came, or the computer moved with a forced win.
  void AdviceGiven();

 private:
  // Runs at every change of the game: drops a search or an answer the game has left behind and
  // starts the computer's search when it is to move.
  void OnGameChanged(const GameSnapshot& game);
  bool ToMove(const GameSnapshot& game) const;
  // Whether what was asked is still for the game as it stands.
  bool AskedForNow() const;
  void StartSearch(const GameSnapshot& game, bool hint);
  void Cancel();
  void OnAnswer(const CMoveAnswer& answer);
  // Plays the answer (216: any free place) if the computer is still to move; a forced win the
  // engine found for it (verdict 1) is told beside it.
  void PlayMove(int place, int verdict = 0);
  // Gives advice about the position judged (the one asked about), standing in the game as it
  // is now.
  void Advise(CAdvice::Kind kind, int place, int verdict, const GameSnapshot& judged);
  // Whether the advice given stands in this state of the game.
  bool AdviceStandsIn(const GameSnapshot& game) const;

  CGameController& m_game;
  CComputerWorker* m_worker = nullptr;  // a child of this seat
  int m_side = kComputerOff;
  int m_strength = 3;
  bool m_asked = false;       // a search was asked for m_askedFor and not yet played or dropped
  GameSnapshot m_askedFor;    // the position the awaited answer is for
  bool m_askedHint = false;   // that search is a hint
  GameSnapshot m_seen;        // the position at the last change this seat saw
  QElapsedTimer m_sinceMove;  // since that position arose: the computer waits 300 ms
  QTimer m_delay;             // holds an early answer back until then
  QTimer m_watchdog;          // a search that does not answer in time is not waited for
  int m_heldPlace = -1;       // the answer held back, for m_askedFor
  int m_heldVerdict = 0;      // and the engine's verdict with it
  CAdvice m_advice;           // the advice last given
  GameSnapshot m_advisedIn;   // the game as it stood when it was given
};
