// The game interface of play code: snapshots of the game and the operations on it.
#include <cstring>

#include "scene/game.h"

namespace {

// A hint blinks for about two seconds of 50 ms frames.
const int kHintFrames = 40;

}  // namespace

// Gives 1 for white, 0 for black and -1 for a draw or an undecided game. The winner follows from
// who moved last: if white completes a line under kLineLoses, the result is 0.
int GameSnapshot::Winner() const {
  switch (end) {
    case GameEnd::kLineWins:
      return lastByWhite ? 1 : 0;
    case GameEnd::kLineLoses:
      return lastByWhite ? 0 : 1;
    default:
      return -1;
  }
}

bool GameSnapshot::SamePosition(const GameSnapshot& o) const {
  // The counts are compared before memcmp runs, so one length fits both lists; entries past
  // moveCount, the redo count and the game number play no part.
  return on == o.on && n == o.n && length == o.length && loseToWin == o.loseToWin &&
         whiteToMove == o.whiteToMove && Decided() == o.Decided() && moveCount == o.moveCount &&
         std::memcmp(moves.data(), o.moves.data(), static_cast<std::size_t>(moveCount)) == 0;
}

GameSnapshot CGame::Snapshot() const {
  const CCubes& s = m_scene;
  GameSnapshot g;
  g.on = s.m_gameOn == 1;
  g.n = s.StoredN();
  g.length = s.WinningLength();
  g.loseToWin = s.m_loseToWin != 0;
  g.whiteToMove = s.WhiteToMove();
  // The fields are public: a count out of range describes no moves.
  const bool listed = s.m_moveCount > 0 && s.m_moveCount <= 216;
  g.moveCount = listed ? s.m_moveCount : 0;
  for (int t = 0; t < g.moveCount; ++t) {
    const int place = s.m_moves[t].place;
    // A place outside 0 .. 215 becomes 0, which keeps every entry within a byte and the move count
    // unchanged.
    g.moves[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(place >= 0 && place < 216 ? place : 0);
  }
  g.firstByWhite = listed ? (s.m_moves[0].cornersBefore & 16) != 0 : true;
  g.lastByWhite = listed ? (s.m_moves[g.moveCount - 1].cornersBefore & 16) != 0 : false;
  g.game = s.m_gamesBegun;
  const int redo = s.m_redoCount;
  // Played and redoable moves must fit 216 together: after 200 moves a redo count of 16 is kept,
  // 17 becomes 0.
  g.redoCount = redo > 0 && g.moveCount + redo <= 216 ? redo : 0;
  if (g_gameOver != 0)
    g.end = s.m_winLength == 0 ? GameEnd::kDraw
                               : (s.m_loseToWin != 0 ? GameEnd::kLineLoses : GameEnd::kLineWins);
  return g;
}

void CGame::NewGame() { m_scene.RunCommands("ng1 tm1", 0); }

bool CGame::Play(int i, int j, int k) {
  // On refusal GameStep is not called, so false means no move was attempted.
  if (!m_scene.CanPlace(i, j, k)) return false;
  m_scene.GameStep(1, i, j, k);
  return true;
}

bool CGame::PlayPlace(int place) {
  if (place < 0 || place >= 216) return false;
  const PlaceCoords at = PlaceAt(place);
  return Play(at.i, at.j, at.k);
}

bool CGame::Undo() { return m_scene.m_gameOn == 1 && m_scene.UndoMove() != 0; }

bool CGame::Redo() { return m_scene.m_gameOn == 1 && m_scene.RedoMove() != 0; }

// A place out of range leaves an earlier hint as it was.
void CGame::ShowHint(int place) {
  if (place < 0 || place >= 216) return;
  m_scene.m_hintPlace = place;
  m_scene.m_hintBlink = kHintFrames;
  m_scene.m_hintColor = m_scene.WhiteToMove() ? 0xFFFFFF : 0x000000;
}

// PickOutcome reads this flag for left presses on a cube; Play does not consult it.
void CGame::AllowPicks(bool allow) { m_scene.m_pickMoves = allow ? 1 : 0; }

GameRules CGame::Rules() const {
  return GameRules{m_scene.m_n, m_scene.m_lineAdjust, m_scene.m_loseToWin != 0};
}

// Only stores the values; m_last and m_scale follow when UpdateScale next runs.
void CGame::SetRules(const GameRules& rules) {
  m_scene.m_n = rules.n;
  m_scene.m_lineAdjust = rules.lineAdjust;
  m_scene.m_loseToWin = rules.loseToWin ? 1 : 0;
}

void CGame::SetNetOpen(bool open) { m_scene.m_netOpen = open ? 1 : 0; }
