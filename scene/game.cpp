// The k-in-a-row game: new games, moves, the line search and the result.
#include <array>
#include <cstdio>
#include <cstring>

#include "scene/cubes.h"

int g_gameOver = 0;

namespace {

// Each straight line of the lattice once: the sense whose first non-zero step is +1.
constexpr int kDirections[13][3] = {
    {1, 0, 0}, {0, 1, 0},  {0, 0, 1}, {1, 1, 0},  {1, -1, 0}, {1, 0, 1},   {1, 0, -1},
    {0, 1, 1}, {0, 1, -1}, {1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {1, -1, -1},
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

// Searches the whole n-lattice, first coordinate outermost, for a line of len taken places of
// one colour; the first one found gives its start place (a storage index) and direction.
// Every line is looked for, not only lines through the last move: a shortened winning length
// can make a line already on the board decide.
bool FindLine(const CubeCell* cells, int n, int len, int* lineStart, int* lineDirection) {
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b)
      for (int c = 0; c < n; ++c) {
        const int startIndex = PlaceIndex(a, b, c);
        const CubeCell& start = cells[startIndex];
        if (start.on != kSolid) continue;
        // A direction is open at a start place when its line of len places stays inside the
        // lattice: on every axis it steps +1 the start is at most n - len, on every axis it
        // steps -1 at least len - 1. The six per-axis conditions are worked out once per
        // start place as bits, so each direction is tested with one mask comparison.
        const int at[3] = {a, b, c};
        unsigned room = 0;
        for (int axis = 0; axis < 3; ++axis) {
          if (at[axis] <= n - len) room |= 1u << axis;        // room for +1 steps
          if (at[axis] >= len - 1) room |= 1u << (axis + 3);  // room for -1 steps
        }
        for (int d = 0; d < 13; ++d) {
          if ((room & kSteps[d].needs) != kSteps[d].needs) continue;
          // All len - 1 following places must match the start's colour; the first mismatch
          // settles this direction.
          int place = startIndex;
          int s = 1;
          for (; s < len; ++s) {
            place += kSteps[d].offset;
            const CubeCell& next = cells[place];
            if (next.on != kSolid || next.color != start.color) break;
          }
          if (s == len) {
            *lineStart = startIndex;
            *lineDirection = d;
            return true;
          }
        }
      }
  return false;
}

// Whether place (i, j, k) lies inside the n-lattice.
bool Inside(int i, int j, int k, int n) {
  return i >= 0 && i < n && j >= 0 && j < n && k >= 0 && k < n;
}

}  // namespace

bool CCubes::CanPlace(int i, int j, int k) {
  return g_gameOver != 1 && i >= 0 && Inside(i, j, k, StoredN()) && Cell(i, j, k).on == kWire;
}

int CCubes::GameStep(int mode, int i, int j, int k) {
  if (mode == 0) {
    StartGame();
    OnGameChanged();
    return 0;
  }
  if (mode != 1 || !CanPlace(i, j, k)) return 0;
  const int result = PlaceMove(i, j, k);
  OnGameChanged();
  return result;
}

void CCubes::StartGame() {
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
  m_moveCount = m_redoCount = 0;
  ++m_gamesBegun;
  m_winLength = 0;
  m_hintPlace = -1;
  m_hintBlink = 0;
}

int CCubes::PlaceMove(int i, int j, int k) {
  const int n = StoredN();
  CubeCell& placed = Cell(i, j, k);

  // The history stays in step with the board: a full list (impossible with 216 places, but
  // the fields are public) is simply forgotten.
  if (m_moveCount < 0 || m_moveCount >= 216) m_moveCount = 0;
  m_moves[m_moveCount] = GameMove{PlaceIndex(i, j, k), m_corners, placed.color};
  ++m_moveCount;
  m_redoCount = 0;

  m_hintPlace = -1;
  m_hintBlink = 0;
  const int mover = WhiteToMove() ? 1 : 0;
  placed.on = kSolid;
  placed.color = kPlayerColor[mover];
  ClearMarks();

  const int len = WinningLengthFor(n, m_lineAdjust);

  int lineStart = 0, lineDirection = 0;
  if (!FindLine(m_cells, n, len, &lineStart, &lineDirection)) {
    // The last free place filled without a line ends the game as a draw: no winner, so no
    // flash, and the turn marker stays with the mover as it does for a decided game.
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b)
        for (int c = 0; c < n; ++c)
          if (Cell(a, b, c).on == kWire) {
            m_corners = (m_corners & 16) ? 8 : 16;
            return 0;
          }
    std::memcpy(m_resultBefore, m_result, sizeof m_result);
    g_gameOver = 1;
    std::snprintf(m_scratch, sizeof m_scratch, "Draw");
    std::memcpy(m_result, m_scratch, std::strlen(m_scratch) + 1);
    return 2;
  }

  // The whole line through the found start, in both senses, as far as it runs in one colour.
  const int* d = kDirections[lineDirection];
  const PlaceCoords s0 = PlaceAt(lineStart);
  const int si = s0.i, sj = s0.j, sk = s0.k;
  const COLORREF lineColor = m_cells[lineStart].color;
  auto same = [&](int t) {
    const int a = si + t * d[0], b = sj + t * d[1], c = sk + t * d[2];
    return Inside(a, b, c, n) && Cell(a, b, c).on == kSolid && Cell(a, b, c).color == lineColor;
  };
  int first = 0;
  while (same(first - 1)) --first;
  m_winLength = 0;
  for (int t = first; same(t) && m_winLength < 6; ++t)
    m_winLine[m_winLength++] = PlaceIndex(si + t * d[0], sj + t * d[1], sk + t * d[2]);

  std::memcpy(m_resultBefore, m_result, sizeof m_result);
  g_gameOver = 1;
  const bool misere = m_loseToWin != 0;
  std::snprintf(m_scratch, sizeof m_scratch, "%s %s", kPlayerName[mover],
                misere ? "loses" : "wins");
  std::memcpy(m_result, m_scratch, std::strlen(m_scratch) + 1);
  const int winner = misere ? 1 - mover : mover;
  m_bg[1] = CycleColor(winner);
  m_fg[1] = CycleColor(winner);
  m_blink = 100;
  return 1;
}

int CCubes::UndoMove() {
  if (m_moveCount == 0) return 0;
  if (m_moveCount < 0 || m_moveCount > 216) {
    m_moveCount = m_redoCount = 0;
    OnGameChanged();
    return 0;
  }
  // Every recorded move must still stand on the board in its mover's colour; anything else
  // means a command reset the cells, and the list no longer describes this board.
  const int n = StoredN();
  for (int t = 0; t < m_moveCount; ++t) {
    const GameMove& m = m_moves[t];
    const int place = m.place;
    const PlaceCoords at = PlaceAt(place);
    const bool inside = place >= 0 && place < 216 && Inside(at.i, at.j, at.k, n);
    const COLORREF mover = kPlayerColor[(m.cornersBefore & 16) ? 1 : 0];
    if (!inside || m_cells[place].on != kSolid || m_cells[place].color != mover) {
      m_moveCount = m_redoCount = 0;
      OnGameChanged();
      return 0;
    }
  }
  const GameMove& last = m_moves[m_moveCount - 1];
  m_hintPlace = -1;
  m_hintBlink = 0;
  CubeCell& cell = m_cells[last.place];
  cell.on = kWire;
  cell.color = last.colorBefore;
  m_corners = last.cornersBefore;
  if (g_gameOver == 1) {
    // The deciding move is taken back: the game goes on, the flash stops, and the result is
    // what it was before this game was decided.
    g_gameOver = 0;
    std::memcpy(m_result, m_resultBefore, sizeof m_result);
    m_result[sizeof m_result - 1] = '\0';
    m_blink = 0;
    m_bg[1] = m_bg[0];
    m_fg[1] = m_fg[0];
    m_winLength = 0;
  }
  --m_moveCount;
  if (m_redoCount < 0 || m_redoCount > 216 - m_moveCount - 1) m_redoCount = 0;
  ++m_redoCount;
  OnGameChanged();
  return 1;
}

int CCubes::RedoMove() {
  if (m_redoCount <= 0 || m_moveCount < 0 || m_moveCount + m_redoCount > 216) {
    m_redoCount = 0;
    return 0;
  }
  const GameMove next = m_moves[m_moveCount];
  const int left = m_redoCount - 1;
  // Played as a fresh move from the same turn it was first played from.
  if ((next.cornersBefore & 16) != (m_corners & 16)) {
    m_redoCount = 0;
    return 0;
  }
  const PlaceCoords at = PlaceAt(next.place);
  if (!CanPlace(at.i, at.j, at.k)) {
    m_redoCount = 0;
    return 0;
  }
  PlaceMove(at.i, at.j, at.k);
  // A fresh move forgets the moves taken back; these after it are still the ones to replay.
  m_redoCount = left;
  OnGameChanged();
  return 1;
}

bool CCubes::OnWinningLine(int i, int j, int k) const {
  if (!Inside(i, j, k, 6)) return false;  // the corner markers stand outside the lattice
  const int place = PlaceIndex(i, j, k);
  for (int t = 0; t < m_winLength && t < 6; ++t)
    if (m_winLine[t] == place) return true;
  return false;
}
