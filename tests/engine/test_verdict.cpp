// The verdict of a choice: the colour that wins by force, named where a proof stands behind it
// (a line now, a lost position, a threat sequence, a stored strategy, the exact searches) and
// nowhere else: not for a judgement, a forced block, the mirror strategy or an opening, not for
// a search stopped before it proved anything, and not where a draw may still come.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/cube4.h"
#include "engine/engine.h"

using namespace cubilon::engine;

namespace {

constexpr Rule kNormal = Rule::kNormal;
constexpr Rule kMisere = Rule::kLoseToWin;

Position Make(int n, int len, Rule rule, const std::vector<Place>& moves) {
  Position p;
  std::string reason;
  EXPECT_TRUE(Position::FromMoves(n, len, rule, moves, &p, &reason)) << reason;
  return p;
}

// The time is no limit here: a search ends at its node limit or when it is settled.
SearchResult Choose(Engine& e, const Position& p, int level, std::uint64_t nodes) {
  SearchOptions o;
  o.level = level;
  o.moveTimeMs = 60000;
  o.nodeLimit = nodes;
  return e.Choose(p, o);
}

// The value for the side to move, every line of play to the end: 1 it wins, 0 a draw (a full
// board without a line), -1 it loses.
int ValueByHand(Position& p) {
  if (p.Decided()) return p.GetRule() == kNormal ? -1 : 1;
  if (p.Full()) return 0;
  Bits moves = p.FreePlaces();
  if (p.GetRule() == kMisere) moves = moves & ~p.Completing(p.ToMove());
  if (!moves.Any()) return -1;  // every place completes a line of the mover's
  int best = -1;
  for (int q = 0; q < p.Geo().places && best < 1; ++q) {
    if (!moves.Test(q)) continue;
    p.PlayIndex(q);
    best = std::max(best, -ValueByHand(p));
    p.Undo();
  }
  return best;
}

// Random play under "Lose to win" that completes no line while it can, until at most `open`
// places are left that either side may take; false when the game ended before.
bool PlayToEnding(Position& p, int open, std::mt19937& rng) {
  for (;;) {
    const Bits freeSet = p.FreePlaces();
    const Bits closed = p.Completing(kWhite) & p.Completing(kBlack);
    if ((freeSet & ~closed).Count() <= open) return !p.Full();
    std::vector<int> safe;
    for (int q = 0; q < p.Geo().places; ++q)
      if (freeSet.Test(q) && !p.Completing(p.ToMove()).Test(q)) safe.push_back(q);
    if (safe.empty()) return false;
    p.PlayIndex(safe[rng() % safe.size()]);
  }
}

// A game of random safe moves that filled the board without a line, taken back by `back`
// moves: a position from which a draw can still come. False when the game was decided instead.
bool DrawnGameBefore(Position& p, int back, std::mt19937& rng) {
  while (!p.Full()) {
    std::vector<int> safe;
    for (int q = 0; q < p.Geo().places; ++q)
      if (p.FreePlaces().Test(q) && !p.Completing(p.ToMove()).Test(q)) safe.push_back(q);
    if (safe.empty()) return false;
    p.PlayIndex(safe[rng() % safe.size()]);
  }
  for (int b = 0; b < back; ++b) p.Undo();
  return true;
}

}  // namespace

// Where the engine knows the game's value it names the winner beside its move.
TEST(Verdict, NamedWhereAProofStands) {
  int count = 0;
  const int* proven = cube4::ProvenReplies(&count);
  ASSERT_GT(count, 0);
  const Place reply = Geometry::Get(4, 4)->At(proven[0]);
  struct Case {
    const char* what;
    int n, len;
    Rule rule;
    std::vector<Place> moves;
    MoveSource source;
    int winner;
  };
  const Case cases[] = {
      {"a line completed now",
       3,
       3,
       kNormal,
       {{1, 1, 1}, {0, 0, 0}, {0, 0, 1}, {2, 2, 2}},
       MoveSource::kWin,
       kWhite},
      {"two lines one short against the mover",
       4,
       4,
       kNormal,
       {{0, 0, 0},
        {3, 3, 3},
        {0, 0, 1},
        {3, 1, 1},
        {1, 0, 3},
        {1, 3, 1},
        {2, 0, 3},
        {2, 2, 0},
        {0, 0, 3}},
       MoveSource::kLost,
       kWhite},
      {"Lose to win: every free place completes the mover's line",
       2,
       2,
       kMisere,
       {{0, 0, 0}, {1, 1, 1}},
       MoveSource::kLost,
       kBlack},
      {"a threat sequence", 4, 3, kNormal, {{1, 1, 1}, {0, 0, 0}}, MoveSource::kThreats, kWhite},
      {"White's stored strategy on 4 x 4 x 4",
       4,
       4,
       kNormal,
       {{0, 0, 0}, reply},
       MoveSource::kTable,
       kWhite},
      {"Black's stored 3 x 3 x 3 Lose to win table",
       3,
       3,
       kMisere,
       {{0, 0, 0}},
       MoveSource::kBook,
       kBlack},
      {"the exact 3 x 3 x 3 Lose to win search",
       3,
       3,
       kMisere,
       {{0, 0, 0}, {0, 0, 2}, {0, 2, 2}},
       MoveSource::kSolved,
       kBlack},
      {"the exact ending search on 4 x 4 x 4, lines of 3",
       4,
       3,
       kMisere,
       {{3, 2, 2}, {1, 3, 3}, {2, 3, 1}, {1, 2, 1}, {0, 1, 3}, {2, 0, 1}, {0, 2, 3}, {0, 1, 1},
        {1, 0, 1}, {1, 2, 3}, {3, 3, 2}, {2, 2, 2}, {2, 0, 3}, {0, 3, 1}, {2, 0, 2}, {3, 2, 0},
        {2, 3, 2}, {0, 0, 3}, {0, 1, 0}, {1, 3, 2}, {3, 1, 1}, {3, 3, 3}, {0, 2, 0}, {3, 1, 0},
        {2, 2, 1}, {2, 1, 2}, {3, 3, 1}, {2, 2, 0}, {2, 0, 0}, {2, 1, 0}},
       MoveSource::kEnding,
       kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    const Position p = Make(c.n, c.len, c.rule, c.moves);
    const SearchResult r = Choose(engine, p, 4, 2000000);
    ASSERT_TRUE(r.hasMove);
    EXPECT_STREQ(MoveSourceName(r.source), MoveSourceName(c.source));
    EXPECT_EQ(r.winner, c.winner);
  }
}

// No winner without a proof: a judgement, a forced block, a known opening and the mirror
// strategy say nothing of who wins.
TEST(Verdict, NotNamedWithoutAProof) {
  struct Case {
    const char* what;
    int n, len;
    Rule rule;
    std::vector<Place> moves;
    MoveSource source;
  };
  const Case cases[] = {
      {"an open middle game", 6, 6, kNormal, {{2, 2, 2}, {3, 3, 3}}, MoveSource::kSearch},
      {"the one threat blocked",
       4,
       4,
       kNormal,
       {{0, 1, 2}, {3, 3, 3}, {2, 0, 1}, {3, 3, 2}, {1, 2, 0}, {3, 3, 1}},
       MoveSource::kBlock},
      {"the corner opening of White's strategy", 4, 4, kNormal, {}, MoveSource::kOpening},
      {"the centre of the 3 x 3 x 3 lattice", 3, 3, kNormal, {}, MoveSource::kOpening},
      {"Black mirrors on 4 x 4 x 4 under Lose to win",
       4,
       4,
       kMisere,
       {{0, 0, 0}},
       MoveSource::kMirror},
      {"White mirrors from the centre on 3 x 3 x 3",
       3,
       3,
       kMisere,
       {{1, 1, 1}, {0, 0, 0}},
       MoveSource::kMirror},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    const SearchResult r = Choose(engine, Make(c.n, c.len, c.rule, c.moves), 4, 20000);
    ASSERT_TRUE(r.hasMove);
    EXPECT_STREQ(MoveSourceName(r.source), MoveSourceName(c.source));
    EXPECT_EQ(r.winner, -1);
  }
}

// White wins here (a short threat sequence), but the move searched first loses. A search
// stopped after that move has seen only a loss: at no node limit may it call White lost, nor
// report the loss as proven.
TEST(Verdict, AStoppedSearchProvesNoLossItDidNotSee) {
  const Position p = Make(4, 4, kNormal,
                          {{3, 0, 2},
                           {0, 3, 1},
                           {0, 3, 3},
                           {3, 0, 3},
                           {2, 3, 3},
                           {2, 3, 0},
                           {3, 2, 1},
                           {2, 1, 1},
                           {0, 2, 1},
                           {2, 0, 1},
                           {0, 3, 2},
                           {0, 0, 1},
                           {2, 0, 0},
                           {3, 1, 3},
                           {0, 0, 0},
                           {1, 3, 3},
                           {1, 2, 3},
                           {1, 3, 2}});
  Engine engine;
  const SearchResult settled = Choose(engine, p, 3, 0);
  ASSERT_EQ(settled.winner, kWhite) << "the position is won";
  for (int level = 2; level <= 4; ++level)
    for (std::uint64_t nodes = 1; nodes <= 3000; nodes += nodes < 200 ? 1 : 37) {
      const SearchResult r = Choose(engine, p, level, nodes);
      ASSERT_TRUE(r.hasMove);
      EXPECT_NE(r.winner, kBlack) << "level " << level << ", " << nodes << " nodes";
      EXPECT_FALSE(r.proven && r.score < 0) << "level " << level << ", " << nodes << " nodes";
    }
}

// Endings under "Lose to win": wherever the engine names a winner, a search of every line of play
// agrees. Some of the positions are a few moves short of a full board without a line, where the
// value may be a draw and nobody may be named; on lines shorter than the lattice no board fills
// without a line, and there winners are named both by the exact ending search and, with the
// search stopped early, from the ending search's loss alone.
TEST(Verdict, EndingsAgreeWithEveryLineOfPlay) {
  struct Case {
    int n, len;
    bool drawn;  // positions taken back from a board filled without a line
    int positions;
  };
  const Case cases[] = {{4, 4, true, 24}, {5, 5, true, 24}, {4, 3, false, 30}, {5, 4, false, 20}};
  std::mt19937 rng(29);
  Engine engine;
  int draws = 0, named = 0, endingWins = 0, lossesUnscored = 0;
  for (const Case& c : cases)
    for (int k = 0; k < c.positions; ++k) {
      SCOPED_TRACE(std::to_string(c.n) + "." + std::to_string(c.len) + " #" + std::to_string(k));
      Position p = Make(c.n, c.len, kMisere, {});
      const bool made = c.drawn ? DrawnGameBefore(p, 2 + k % 7, rng) : PlayToEnding(p, 9, rng);
      if (!made) {
        --k;
        continue;
      }
      const int value = ValueByHand(p);
      const int truth = value == 0 ? -1 : (value > 0 ? p.ToMove() : 1 - p.ToMove());
      draws += value == 0;
      for (std::uint64_t nodes : {1, 1000, 300000}) {
        const SearchResult r = Choose(engine, p, 4, nodes);
        ASSERT_TRUE(r.hasMove);
        if (r.winner < 0) continue;
        EXPECT_EQ(r.winner, truth) << MoveSourceName(r.source) << " at " << p.MoveCount()
                                   << " stones, " << nodes << " nodes";
        ++named;
        endingWins += r.source == MoveSource::kEnding;
        lossesUnscored += r.winner != p.ToMove() && !r.proven;
      }
    }
  EXPECT_GT(draws, 0);
  EXPECT_GT(named, 0);
  EXPECT_GT(endingWins, 0);
  EXPECT_GT(lossesUnscored, 0);
}
