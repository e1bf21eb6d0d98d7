// Fuzzes the game's history: moves, taking back, playing again, new games and the settings a
// player changes mid-game, in any order. The board must always equal its move list replayed,
// the turn must belong to the right player, and a move taken back and played again must give
// the same game.
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "scene/cubes.h"

namespace {

// What a position is made of, to compare two moments of the game.
struct Snapshot {
  CubeCell cells[216];
  int corners, over, moves;
  char result[16];
  explicit Snapshot(const CCubes& s) {
    std::memcpy(cells, s.m_cells, sizeof cells);
    corners = s.m_corners;
    over = g_gameOver;
    moves = s.m_moveCount;
    std::memcpy(result, s.m_result, sizeof result);
  }
  bool operator==(const Snapshot& o) const {
    return std::memcmp(cells, o.cells, sizeof cells) == 0 && corners == o.corners &&
           over == o.over && moves == o.moves && std::memcmp(result, o.result, 16) == 0;
  }
};

// The stones of the recorded moves, laid on the free board the game started from, must be
// exactly the board's taken places.
void CheckBoardIsTheMoveList(const CCubes& s) {
  Check(s.m_moveCount >= 0 && s.m_moveCount <= 216);
  Check(s.m_redoCount >= 0 && s.m_moveCount + s.m_redoCount <= 216);
  const int n = s.m_n;
  std::int16_t on[216];
  COLORREF color[216];
  for (int p = 0; p < 216; ++p) {
    on[p] = s.m_cells[p].on == 3 ? 2 : s.m_cells[p].on;
    color[p] = 0;
  }
  for (int t = 0; t < s.m_moveCount; ++t) {
    const CCubes::GameMove& m = s.m_moves[t];
    Check(m.place >= 0 && m.place < 216);
    Check(on[m.place] == 2);  // a place is taken once
    on[m.place] = 3;
    color[m.place] = (m.cornersBefore & 16) ? 0xFFFFFF : 0x000000;
    // Turns alternate: each move was made by the other player than the one before.
    if (t > 0) Check(((m.cornersBefore ^ s.m_moves[t - 1].cornersBefore) & 16) != 0);
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k) {
        const int p = i * 36 + j * 6 + k;
        Check(s.m_cells[p].on == on[p]);
        if (on[p] == 3) Check(s.m_cells[p].color == color[p]);
      }
  // While the game goes on, the player to move is the one after the last mover.
  if (g_gameOver == 0 && s.m_moveCount > 0) {
    const bool lastWhite = (s.m_moves[s.m_moveCount - 1].cornersBefore & 16) != 0;
    Check(((s.m_corners & 16) != 0) == !lastWhite);
  }
  if (g_gameOver == 0) Check(s.m_winLength == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CCubes* s = nullptr;
  if (!s) s = new CCubes;
  Reader in{data, size};
  s->m_height = 100;
  s->Reset();
  s->m_n = 2 + in.Byte() % 5;
  s->m_lineAdjust = in.Byte() % 5;
  s->m_loseToWin = in.Byte() & 1;
  s->m_gameOn = 1;
  s->GameStep(0, 0, 0, 0);
  // The board may be reset under the list only by the paths the program has, which forget it.
  bool listed = true;
  // Whether the rules changed while moves stood on the board: playing a move again decides by
  // the rules of now, so only when every move was made under them must it give the same game.
  bool rulesChanged = false;

  while (in.left) {
    const std::uint8_t op = in.Byte();
    switch (op % 8) {
      case 0:
      case 1:
      case 2: {  // a move, mostly inside the lattice
        const int i = in.Byte() % 7, j = in.Byte() % 7, k = in.Byte() % 7;
        s->GameStep(1, i, j, k);
        break;
      }
      case 3: {  // taking back and playing again gives the same game
        const Snapshot before(*s);
        const int redo = s->m_redoCount;
        if (s->UndoMove() == 1) {
          Check(s->m_redoCount == redo + 1);
          Check(s->RedoMove() == 1);
          if (!rulesChanged) Check(Snapshot(*s) == before);
          Check(s->m_redoCount == redo);
        }
        s->UndoMove();
        break;
      }
      case 4:
        s->RedoMove();
        break;
      case 5:  // a new game
        s->GameStep(0, 0, 0, 0);
        listed = true;
        rulesChanged = false;
        break;
      case 6:  // the rule buttons, mid-game
        if (op & 8)
          s->m_lineAdjust = in.Byte() % 5;
        else
          s->m_loseToWin ^= 1;
        if (s->m_moveCount > 0) rulesChanged = true;
        break;
      default:  // Number of cubes: every place free again, the list forgotten
        s->m_n = 2 + in.Byte() % 5;
        s->RunCommands("c1*** cl***", 0);
        s->m_moveCount = s->m_redoCount = 0;
        listed = true;
        rulesChanged = false;
        break;
    }
    if (listed) CheckBoardIsTheMoveList(*s);
  }
  g_gameOver = 0;
  return 0;
}
