// The k-in-a-row game: new games, moves, the line search and the result.
#include <cstdio>
#include <cstring>

#include "scene/cubes.h"

int g_gameOver = 0;

namespace {

// Each straight line of the lattice once: the sense whose first non-zero step is +1.
const int kDirections[13][3] = {
    {1, 0, 0},  {0, 1, 0},  {0, 0, 1},   {1, 1, 0},  {1, -1, 0}, {1, 0, 1},  {1, 0, -1},
    {0, 1, 1},  {0, 1, -1}, {1, 1, 1},   {1, 1, -1}, {1, -1, 1}, {1, -1, -1},
};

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

  bool decided = false;
  for (int a = 0; a < n && !decided; ++a)
    for (int b = 0; b < n && !decided; ++b)
      for (int c = 0; c < n && !decided; ++c) {
        const CubeCell& start = Cell(a, b, c);
        if (start.on != 3) continue;
        const int at[3] = {a, b, c};
        int count[13];
        for (int d = 0; d < 13; ++d) {
          count[d] = 0;
          for (int axis = 0; axis < 3; ++axis) {
            const int step = kDirections[d][axis];
            if ((step > 0 && at[axis] > n - len) || (step < 0 && at[axis] < len - 1)) count[d] = -1;
          }
        }
        for (int s = 1; s < len; ++s)
          for (int d = 0; d < 13; ++d) {
            if (count[d] < 0) continue;
            const CubeCell& next = Cell(a + s * kDirections[d][0], b + s * kDirections[d][1],
                                        c + s * kDirections[d][2]);
            if (next.on == 3 && next.color == start.color) ++count[d];
          }
        for (int d = 0; d < 13; ++d)
          if (count[d] == len - 1) decided = true;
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
