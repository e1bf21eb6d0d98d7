// Play under "Lose to win" (inside the library only).
// The move orders and judgements of positions the search uses there, and an exact win-or-not
// search for the ending.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/engine.h"

namespace cubilon {
namespace engine {
namespace misere {

// How promising the free place p looks for the mover m, higher first, at full strength. The
// mover wants to keep places it may take: a place that brings one of its own lines to one short
// closes the line's last place to it for good, and a place on a line of the other's spares the
// other a place it could never have taken.
int OrderValue(const Position& pos, int p, int m);
// The plainer order of the weaker levels, the reference and the smaller lattices: quiet places
// first, the mover's reserve (places only the other would complete a line with) last.
int PlainOrderValue(const Position& pos, int p, int m);

// The position from the mover's side, in the search's units, at full strength. Places only one
// side may take are its reserve; the places both may take run out in turn, so the mover needs
// the larger reserve when their number is even. Long before any place is closed, the side with
// more stones on lines still open to it (lines that will close places to it) stands worse, and
// on lines of 3 from 5 x 5 x 5 up, the side with more places the other could take only at the
// cost of a closed place stands better. On 4 x 4 x 4 with lines of 3 the judgement is one fitted
// to exactly solved positions; on 5 x 5 x 5 with lines of 5 the lines open to one colour count
// at a far gentler weight a stone; with lines of 2, where each stone shuts every place next to
// it, the sides count the stones they could still lay instead of places (see misere.cpp).
int Evaluate(const Position& pos);
// The same judgement with the open-line sums at their plainest weight and no bound, for the
// weaker levels, the reference and the smaller lattices.
int PlainEvaluate(const Position& pos);

// Exact win-or-not search over the places each side may still take, on a table of its own
// (entries a power of two, allocated once). It keeps its own lean copy of the position: per
// line the stones of each colour, per place the lines that close it to a colour and the lines
// one of whose two free places it is. Entries stay true from one move to the next and over
// games of the same lattice and length.
class Ending {
 public:
  explicit Ending(std::size_t entries);
  void SetStop(std::function<bool()> stop) { m_stop = std::move(stop); }
  // Whether every full board of the lattice holds a line, so that no game there is drawn
  // (shown once per lattice and length, then kept).
  bool NoDraw(const Geometry& geo);

  // The best place for the side to move, by the position's value (*outcome): 1 it wins and the
  // place wins, 0 the best it can reach is a draw (a full board with no line) and the place
  // keeps it, -1 it loses whatever it does and the place is -1. *settled tells whether the
  // search finished; a stopped one gives -1 and says nothing of the value, but *lost (when
  // given) still receives the places it proved lost before it stopped.
  int BestMove(const Position& position, bool* settled, int* outcome, Bits* lost = nullptr);

  std::uint64_t nodes = 0;
  bool stopped = false;

 private:
  struct Entry {
    std::uint64_t key;
    std::int8_t low;    // the value for the side to move is known to be at least this
    std::int8_t high;   // ... and at most this (values -1, 0, 1)
    std::uint8_t move;  // the place that last reached a target here, kNoMove for none
    std::uint8_t pad[5];
  };
  static constexpr std::uint8_t kNoMove = 255;
  void Load(const Position& position);
  // What a line with its stones brings each of its free places, as a set of kLive, kClose and
  // kPair flags (the last two shifted by the colour): live, closing the place to a colour,
  // bringing a line of the colour to one short.
  enum : std::uint8_t { kLive = 1, kClose = 2, kPair = 8 };
  void Raise(int flags, int place);  // adds the flags' counts at the place
  void Drop(int flags, int place);   // takes them away
  void Play(int p);
  void Undo(int p);
  bool Reaches(int ply, int target);
  // The places worth trying among safe ones: every live place, and one plain place of those
  // the other may take too and one of those only the mover may take.
  Bits Candidates(const Bits& safe, const Bits& safeOther) const;
  Entry& Slot(std::uint64_t key) { return m_table[key & m_mask]; }

  std::vector<Entry> m_table;
  std::size_t m_mask;
  std::function<bool()> m_stop;

  const Geometry* m_geo = nullptr;
  // Every full board of the lattice holds a line (shown once per lattice and length), so no
  // game ends in a draw and "at least a draw" is "a win": one target serves both.
  bool m_noDraw = false;
  const Geometry* m_drawChecked = nullptr;
  int m_toMove = 0;
  std::uint64_t m_key = 0;
  signed char m_cell[kMaxPlaces];
  std::uint8_t m_count[kMaxLines][2];
  std::uint8_t m_state[kMaxN + 1][kMaxN + 1];  // a line's flags by its stones of each colour
  std::uint8_t m_closeCount[2][kMaxPlaces];    // lines of the colour one short, this place free
  std::uint8_t m_pairCount[2][kMaxPlaces];     // lines of the colour two short, this place free
  // Lines through the place that some colour may still complete and that have two free places
  // or more: only such a line can close a place later. A free place on none is plain: taking it
  // changes nothing but the count of places, so one plain place stands for all the others.
  std::uint8_t m_liveCount[kMaxPlaces];
  Bits m_closed[2];  // places that would complete a line of the colour
  Bits m_paired[2];  // places that would bring a line of the colour to one short
  Bits m_live;       // free places with a nonzero m_liveCount
  Bits m_free;
  int m_killer[2][kMaxPlaces + 1];  // by target: the place that last reached it at the ply
};

}  // namespace misere
}  // namespace engine
}  // namespace cubilon
