// The k-in-a-row game as play code sees it: a snapshot of one game and the few operations that
// change it, over the scene's own fields, so that no player (a person, the computer, a peer)
// writes a scene field by hand.
#pragma once

#include <array>
#include <cstdint>

#include "scene/cubes.h"

// How a game stands: still open, decided by a line (which wins, or loses under "Lose to win")
// or a draw on a full board.
enum class GameEnd { kOpen, kLineWins, kLineLoses, kDraw };

// One moment of the game, copied out of the scene. Plain data: it may be kept, compared and
// handed to another thread.
struct GameSnapshot {
  bool on = false;  // the scene is in game mode
  int n = 3;        // places per edge, 2 .. 6 in a game
  int length = 3;   // the winning length
  bool loseToWin = false;
  bool whiteToMove = true;
  GameEnd end = GameEnd::kOpen;
  bool lastByWhite = false;  // who made the last move (the line, when one decided)
  int moveCount = 0;         // the moves on the board, in order, as place indices
  std::array<std::uint8_t, 216> moves{};
  bool firstByWhite = true;  // the first move's colour; the moves alternate from it
  int redoCount = 0;         // moves taken back that Redo can play again
  unsigned game = 0;         // which game this is: the scene's count of games begun

  bool Decided() const { return end != GameEnd::kOpen; }
  // Whether a move may be made now: a game is on and not decided.
  bool Open() const { return on && end == GameEnd::kOpen; }
  // Whether move t (0 .. moveCount - 1) was White's.
  bool ByWhite(int t) const { return ((t & 1) == 0) == firstByWhite; }
  // 1 White, 0 Black, -1 nobody (open or a draw).
  int Winner() const;
  // The same position: rules, board, turn and whether it is decided. The moves taken back
  // that may be replayed do not count: they change nothing on the board; nor does which game
  // it is.
  bool SamePosition(const GameSnapshot& other) const;
};

// The rule settings as the toolbar keeps them: N, how much shorter than N the winning line is,
// and Lose to win. A network game takes the host's over and gives the window's own back.
struct GameRules {
  int n = 3;
  int lineAdjust = 0;
  bool loseToWin = false;
};

class CGame {
 public:
  explicit CGame(CCubes& scene) : m_scene(scene) {}

  GameSnapshot Snapshot() const;
  // Starts a game as the toolbar's Game on does: game mode, a fresh board, the still view.
  void NewGame();
  // A move of the side to move at (i, j, k), through GameStep as a click makes it; false
  // (and nothing changed) when it is not a legal move now.
  bool Play(int i, int j, int k);
  bool PlayPlace(int place);
  // Takes the last move back / plays the move taken back last; false when there is none.
  bool Undo();
  bool Redo();
  // Shows a hint at a place for about two seconds, as a cube of the colour to move.
  void ShowHint(int place);
  // The rule settings now, and new ones; the game on the board follows at the next new game.
  GameRules Rules() const;
  void SetRules(const GameRules& rules);
  // Whether a network game is open: only then do the player buttons show whose turn it is.
  void SetNetOpen(bool open);
  // Whether a pick on the board may become a move (false while a player who is not at this
  // window is to move).
  void AllowPicks(bool allow);

 private:
  CCubes& m_scene;
};
