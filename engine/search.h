// The engine's state for one choice of move (inside the library only).
// Engine::Choose's steps (choose.cpp) and the search they end with (search.cpp) share it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/cube3.h"
#include "engine/engine.h"
#include "engine/misere.h"
#include "engine/ordering.h"
#include "engine/random.h"
#include "engine/table.h"

namespace cubilon {
namespace engine {

using Clock = std::chrono::steady_clock;

// What a level may use.
struct Style {
  int maxDepth;       // alpha-beta iterations stop here
  int rootThreats;    // longest threat sequence tried at the root (0: none)
  int leafThreats;    // threat sequence tried at the search horizon (0: none)
  bool extendForced;  // a forced block does not use up depth
  int defaultMs;      // the level's own time
  bool reduce;        // late quiet moves searched shallower first
  int blur;           // random error added to quiet root scores (0: none)
  int width;          // places tried below the root under the normal rule (0: all)
  bool useTime;       // iterations begin until 45 % of the time is used (else they stop early)
};

struct Engine::Impl {
  Impl();

  // ---- the choice (choose.cpp) ---------------------------------------------------------------
  SearchResult Choose(const Position& position, const SearchOptions& options);
  // Sets up a choice: the level's style, the deadlines, the counters and the copy of position.
  void Begin(const Position& position, const SearchOptions& options);
  // The result for place with its source, score and proof; nodes and time so far.
  SearchResult Found(int place, MoveSource source, int score, bool proven, int depth = 0) const;
  // The move sources, tried in this order; each gives a move where it applies.
  std::optional<SearchResult> Cube4Strategy();  // level 4 as White on 4 x 4 x 4
  std::optional<SearchResult> LevelOne();       // level 1's whole play
  std::optional<SearchResult> Forced();         // a win, a single block, or a lost game
  std::optional<SearchResult> KnownOpening();   // the centre of the empty 3 x 3 x 3 lattice
  std::optional<SearchResult> SafePlaces();     // "Lose to win": none or one place left
  std::optional<SearchResult> Book();           // the stored 3 x 3 x 3 table
  std::optional<SearchResult> Cube3Solved();    // the exact 3 x 3 x 3 search
  std::optional<SearchResult> Cube3Mirror();    // the mirror strategy on 3 x 3 x 3
  std::optional<SearchResult> RootThreats();    // a winning threat sequence
  std::optional<SearchResult> MisereEnding();   // the exact ending search
  SearchResult Searched();                      // the alpha-beta search, never empty

  // ---- the search (search.cpp) ---------------------------------------------------------------
  bool Cancelled() const { return stop != nullptr && stop->load(std::memory_order_relaxed); }
  bool NodeLimitReached() const { return nodeLimit && nodes >= nodeLimit; }
  // Counts a node; true once the search must stop (the caller's flag, the deadline, the nodes).
  bool Poll();
  int Evaluate();
  // Can the mover force a win by moves that each leave a line one short, so that every reply is
  // forced, until a move leaves two such lines? On success *first is the sequence's first move.
  bool Threats(int depthLeft, int* first);
  int Search(int depth, int alpha, int beta, int ply);
  // Iterative deepening over the root moves. Returns the best move of the deepest finished
  // iteration; *score and *depth report it.
  int Root(const Bits& allowed, int* score, int* depthDone);

  // ---- for the whole engine ------------------------------------------------------------------
  TranspositionTable table;
  MoveOrder order;
  // Exact search on 3 x 3 x 3 under "Lose to win", on a table of its own (8 MB).
  std::vector<std::uint64_t> cube3Table;
  Cube3Misere cube3;
  // Exact ending search under "Lose to win" on the larger lattices (8 MB).
  misere::Ending ending{std::size_t{1} << 19};

  // ---- for one choice, set by Begin ----------------------------------------------------------
  const std::atomic<bool>* stop = nullptr;  // the caller's flag of this search, if any
  Position pos;
  int level = 4;           // 1 .. 4
  bool reference = false;  // the match tool's yardstick
  int ms = 0;              // the move's time
  bool ownTime = true;     // the caller left the time to the level
  Style style{};
  std::uint64_t salt = 0;
  bool normal = true;
  // Level 4 under "Lose to win" from 4 x 4 x 4 up: its own order, judgement and ending.
  bool misere4 = false;
  Judgement judgement = Judgement::kNormal;
  int mirror = -1;  // the mirror strategy's answer where the level plays it, else -1
  bool stopped = false;
  // The exact ending search found that every move of the mover's loses: whatever move the
  // search then picks, the result names the other colour as the winner.
  bool moverLost = false;
  Bits endingLost;  // places the ending search proved lost, kept out of the search
  std::uint64_t nodes = 0;
  std::uint64_t nodeLimit = 0;
  // hardEnd: the search stops; targetEnd: no iteration is begun that would likely end after
  // it; softEnd: none is begun at all.
  Clock::time_point start, hardEnd, targetEnd, softEnd;
  // The next iteration is expected to take growthMin..growthMax times the last one.
  double growthMin = 5, growthMax = 15;
  Rng rng{0};
  bool noise = false;
};

}  // namespace engine
}  // namespace cubilon
