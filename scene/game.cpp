// The k-in-a-row game: new games, moves, the line search and the result.
#include <array>
#include <cstdio>
#include <cstring>

#include "scene/cubes.h"

int g_gameOver = 0;

namespace {

// Each straight line of the lattice once: the sense whose first non-zero step is +1.
constexpr int kDirections[13][3] = {
    {1, 0, 0},  {0, 1, 0},  {0, 0, 1},   {1, 1, 0},  {1, -1, 0}, {1, 0, 1},  {1, 0, -1},
    {0, 1, 1},  {0, 1, -1}, {1, 1, 1},   {1, 1, -1}, {1, -1, 1}, {1, -1, -1},
};

// Per direction: the storage offset of one step, and the room bits it needs at a start place
// (bit axis for a +1 step on that axis, bit axis + 3 for a -1 step).
constexpr int Offset(const int (&d)[3]) { return d[0] * 36 + d[1] * 6 + d[2]; }
constexpr unsigned Needs(const int (&d)[3]) {
  unsigned m = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (d[axis] > 0) m |= 1u << axis;
    if (d[axis] < 0) m |= 1u << (axis + 3);
  }
  return m;
}
struct Step {
  int offset;
  unsigned needs;
};
constexpr std::array<Step, 13> MakeSteps() {
  std::array<Step, 13> steps{};
  for (int d = 0; d < 13; ++d) steps[d] = Step{Offset(kDirections[d]), Needs(kDirections[d])};
  return steps;
}
constexpr std::array<Step, 13> kSteps = MakeSteps();

const char* const kPlayerName[2] = {"Black", "White"};
const COLORREF kPlayerColor[2] = {0x000000, 0xFFFFFF};

}  // namespace

int CCubes::GameStep(int mode, int i, int j, int k) {
  if (mode == 0) {
    // The lattice needs two places per edge for a game and the storage holds six. The scale is
    // brought up to date at once so the commands below reset the whole raised lattice.
    if (m_n < 2) m_n = 2;
    if (m_n > 6) m_n = 6;
    UpdateScale();
    RunCommands("c1*** cl*** nc23 tm1 np2", 0);
    m_bg[1] = m_bg[0];
    m_fg[1] = m_fg[0];
    m_blink = 0;
    g_gameOver = 0;
    return 0;
  }
  if (mode != 1 || g_gameOver == 1 || i < 0) return 0;

  const int n = (m_n > 6) ? 6 : m_n;
  if (i >= n || j < 0 || j >= n || k < 0 || k >= n) return 0;
  CubeCell& placed = Cell(i, j, k);
  if (placed.on != 2) return 0;

  const int mover = (m_corners & 16) ? 1 : 0;
  placed.on = 3;
  placed.color = kPlayerColor[mover];
  ClearMarks();

  // Winning length; kept within 2 .. 7 so that any adjustment, however large, stays plain
  // arithmetic (a length beyond N disables every direction anyway).
  long long wanted = static_cast<long long>(n) - m_lineAdjust;
  if (wanted < 2) wanted = 2;
  if (wanted > 7) wanted = 7;
  const int len = static_cast<int>(wanted);

  // A direction is open at a start place when its line of len places stays inside the lattice:
  // on every axis it steps +1 the start is at most n - len, on every axis it steps -1 at least
  // len - 1. The six per-axis conditions are worked out once per start place as bits, so each
  // direction is tested with one mask comparison.
  bool decided = false;
  for (int a = 0; a < n && !decided; ++a)
    for (int b = 0; b < n && !decided; ++b)
      for (int c = 0; c < n && !decided; ++c) {
        const int startIndex = a * 36 + b * 6 + c;
        const CubeCell& start = m_cells[startIndex];
        if (start.on != 3) continue;
        const int at[3] = {a, b, c};
        unsigned room = 0;
        for (int axis = 0; axis < 3; ++axis) {
          if (at[axis] <= n - len) room |= 1u << axis;          // room for +1 steps
          if (at[axis] >= len - 1) room |= 1u << (axis + 3);    // room for -1 steps
        }
        for (int d = 0; d < 13 && !decided; ++d) {
          if ((room & kSteps[d].needs) != kSteps[d].needs) continue;
          // All len - 1 following places must match the start's colour; the first mismatch
          // settles this direction.
          int place = startIndex;
          int s = 1;
          for (; s < len; ++s) {
            place += kSteps[d].offset;
            const CubeCell& next = m_cells[place];
            if (next.on != 3 || next.color != start.color) break;
          }
          decided = (s == len);
        }
      }

  if (!decided) {
    m_corners = (m_corners & 16) ? 8 : 16;
    return 0;
  }
  g_gameOver = 1;
  const bool misere = m_loseToWin != 0;
  std::snprintf(m_scratch, sizeof m_scratch, "%s %s", kPlayerName[mover], misere ? "loses" : "wins");
  std::memcpy(m_result, m_scratch, std::strlen(m_scratch) + 1);
  const int winner = misere ? 1 - mover : mover;
  m_bg[1] = CycleColor(winner);
  m_fg[1] = CycleColor(winner);
  m_blink = 100;
  return 1;
}
