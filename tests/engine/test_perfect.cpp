// Perfect play where the game is solved: on the 3 x 3 x 3 lattice the engine, at full strength,
// wins every game as White, and as Black after every opening outside the centre, under both
// rules. Each test walks every reply of the opponent against the engine's choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/cube3.h"
#include "engine/engine.h"

using namespace cubilon::engine;

namespace {

struct Walker {
  Engine engine;
  Color side;
  std::set<std::uint64_t> seen;  // positions already walked from
  // Count positions the same up to symmetry once. Sound only where the engine's answer turns
  // with the board (the mirror strategy reflects; nothing there depends on place order).
  bool bySymmetry = false;
  // Every answer must come from a proof (a won search, the stored table, the mirror strategy),
  // so that a walk fails at once instead of searching a huge tree.
  bool needProof = false;
  long games = 0;
  std::string failure;

  bool Walk(Position& p) {
    if (p.Decided() || p.Full()) {
      ++games;
      const bool won = p.Result() == (side == kWhite ? Outcome::kWhiteWins : Outcome::kBlackWins);
      if (!won) {
        for (int ply = 0; ply < p.MoveCount(); ++ply) {
          const Place m = p.MoveAt(ply);
          failure +=
              std::to_string(m.i) + "," + std::to_string(m.j) + "," + std::to_string(m.k) + " ";
        }
      }
      return won;
    }
    if (!seen.insert(bySymmetry ? p.CanonicalKey() : p.Key()).second) return true;
    if (p.ToMove() == side) {
      SearchOptions o;
      o.level = 4;
      const SearchResult r = engine.Choose(p, o);
      if (!r.hasMove || !p.Play(r.move)) return false;
      const std::string how = MoveSourceName(r.source);
      if (needProof && !r.proven && how != "mirror" && how != "only") {
        failure = "unproven answer (" + how + ")";
        p.Undo();
        return false;
      }
      const bool ok = Walk(p);
      p.Undo();
      return ok;
    }
    for (const Place& m : p.LegalMoves()) {
      p.Play(m);
      const bool ok = Walk(p);
      p.Undo();
      if (!ok) return false;
    }
    return true;
  }
};

class Perfect : public ::testing::TestWithParam<Rule> {};

}  // namespace

TEST_P(Perfect, WhiteWinsEveryGame) {
  Walker w;
  w.side = kWhite;
  w.bySymmetry = GetParam() == Rule::kLoseToWin;
  Position p;
  std::string reason;
  ASSERT_TRUE(Position::FromMoves(3, 3, GetParam(), {}, &p, &reason));
  EXPECT_TRUE(w.Walk(p)) << "lost or drawn: " << w.failure;
  EXPECT_GT(w.games, 0);
  std::printf("%ld games, %zu positions\n", w.games, w.seen.size());
}

TEST(Perfect, BlackWinsEveryGameAfterAnOpeningOutsideTheCentre) {
  Walker w;
  w.side = kBlack;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) {
        if (i == 1 && j == 1 && k == 1) continue;
        Position p;
        std::string reason;
        ASSERT_TRUE(Position::FromMoves(3, 3, Rule::kNormal, {{i, j, k}}, &p, &reason));
        EXPECT_TRUE(w.Walk(p)) << "lost or drawn: " << w.failure;
      }
  EXPECT_GT(w.games, 0);
}

INSTANTIATE_TEST_SUITE_P(BothRules, Perfect, ::testing::Values(Rule::kNormal, Rule::kLoseToWin),
                         [](const ::testing::TestParamInfo<Rule>& info) {
                           return info.param == Rule::kNormal ? std::string("Normal")
                                                              : std::string("LoseToWin");
                         });

// Two and three in a row are first-player wins on every lattice of 4 or more (two in a row on
// every lattice): as White the engine wins every game against every defence.
TEST(Perfect, WhiteWinsShortLinesOnEveryLattice) {
  struct Set {
    int n, len;
  };
  const Set sets[] = {{2, 2}, {3, 2}, {4, 2}, {6, 2}, {4, 3}, {5, 3}, {6, 3}};
  for (const Set& s : sets) {
    Walker w;
    w.side = kWhite;
    Position p;
    std::string reason;
    ASSERT_TRUE(Position::FromMoves(s.n, s.len, Rule::kNormal, {}, &p, &reason));
    EXPECT_TRUE(w.Walk(p)) << s.n << " L" << s.len << " lost or drawn: " << w.failure;
    std::printf("N %d L %d: %ld games, %zu positions\n", s.n, s.len, w.games, w.seen.size());
  }
}

namespace {

// A set of positions shared by threads: exact keys (never 0) in an open-addressed table.
class SeenSet {
 public:
  explicit SeenSet(int bits) : m_slots(std::size_t{1} << bits), m_mask(m_slots.size() - 1) {}
  // True when key is new (this caller then walks its position), false when it was there.
  // Asks for key's first slot ahead of its Insert: the table is far larger than the caches.
  void Prefetch(std::uint64_t key) const { __builtin_prefetch(&m_slots[Home(key)]); }
  bool Insert(std::uint64_t key) {
    if (m_full) return false;  // the walk stops short and fails on Full()
    for (std::size_t i = Home(key);; i = (i + 1) & m_mask) {
      std::uint64_t at = m_slots[i].load(std::memory_order_relaxed);
      if (at == key) return false;
      if (at == 0) {
        if (m_slots[i].compare_exchange_strong(at, key, std::memory_order_relaxed)) {
          // A quarter of the table stays free, so probes stay short; beyond that the test's
          // sizing is at fault, and reported as such.
          if (m_size.fetch_add(1, std::memory_order_relaxed) > m_slots.size() / 4 * 3)
            m_full = true;
          return true;
        }
        if (at == key) return false;
      }
    }
  }
  long Size() const { return static_cast<long>(m_size.load()); }
  std::size_t Home(std::uint64_t key) const { return (key * 0x9E3779B97F4A7C15ull) >> 20 & m_mask; }
  bool Full() const { return m_full.load(); }

 private:
  std::vector<std::atomic<std::uint64_t>> m_slots;
  std::size_t m_mask;
  std::atomic<std::size_t> m_size{0};
  std::atomic<bool> m_full{false};
};

// Black's side of a 3 x 3 x 3 "Lose to win" game: every White reply against Engine::Choose at
// full strength, to the end of every game. Positions are merged by their exact canonical key
// (Cube3Maps::Canonical of Black's and White's stones), which is sound because Black's answer
// turns with the board: the stored table is read in the frame of the canonical image, and past
// it the exact search answers with the first winning place of the canonical image (whether a
// place wins is a fact of the position, not of the search's table), so the games from two
// images of one position are images of each other, and so are their results.
struct BlackWalk {
  static constexpr std::uint32_t kAll = (1u << 27) - 1;
  SeenSet* seen = nullptr;
  std::atomic<bool>* failed = nullptr;
  int depth = 0;  // the table's depth: answers up to there must be stored (or forced)
  std::vector<std::uint64_t>* frontier = nullptr;  // collects positions past depth when set
  Engine engine;
  SearchOptions options;
  long stored = 0, forced = 0, searched = 0, games = 0;
  double slowestMs = 0;
  std::string failure;

  BlackWalk() { options.level = 4; }

  // The key of a position (Black's stones, White's) up to symmetry.
  static std::uint64_t Key(std::uint32_t black, std::uint32_t white) {
    return Cube3Maps::Get().Canonical(black, white) + 1;
  }
  // True the first time a position is met.
  bool First(std::uint32_t black, std::uint32_t white) { return seen->Insert(Key(black, white)); }

  bool Fail(const Position& p, const std::string& what) {
    failure = what + " after";
    for (int ply = 0; ply < p.MoveCount(); ++ply) {
      const Place m = p.MoveAt(ply);
      failure += " " + std::to_string(m.i) + "," + std::to_string(m.j) + "," + std::to_string(m.k);
    }
    failed->store(true);
    return false;
  }

  // Black to move in p, whose stones are black and white, met for the first time.
  bool Black(Position& p, std::uint32_t black, std::uint32_t white) {
    if (failed->load(std::memory_order_relaxed)) return false;
    if (frontier && p.MoveCount() > depth)
      return frontier->push_back(std::uint64_t{black} << 27 | white), true;
    const SearchResult r = engine.Choose(p, options);
    const std::string how = MoveSourceName(r.source);
    if (how == "only")
      ++forced;
    else if (how == "book" && r.proven && p.MoveCount() <= depth)
      ++stored;
    else if (how == "solved" && r.proven && p.MoveCount() > depth)
      ++searched, slowestMs = std::max(slowestMs, r.ms);
    else
      return Fail(p, "answer \"" + how + "\" (" + std::to_string(r.ms) + " ms)");
    if (!r.hasMove || !p.Play(r.move)) return Fail(p, "no move");
    bool ok = true;
    if (p.Decided())
      ok = Fail(p, "Black completed a line");
    else if (First(black | 1u << p.Geo().Index(r.move), white))
      ok = White(p, black | 1u << p.Geo().Index(r.move), white);
    p.Undo();
    return ok;
  }

  // White to move: every reply. One that completes a White line ends the game, won by Black.
  bool White(Position& p, std::uint32_t black, std::uint32_t white) {
    const std::uint32_t freeSet = kAll & ~(black | white);
    std::uint64_t keys[27];
    for (std::uint32_t bits = freeSet; bits; bits &= bits - 1) {
      const int q = __builtin_ctz(bits);
      if (p.Completing(kWhite).Test(q)) continue;
      seen->Prefetch(keys[q] = Key(black, white | 1u << q));
    }
    for (std::uint32_t bits = freeSet; bits; bits &= bits - 1) {
      const int q = __builtin_ctz(bits);
      if (p.Completing(kWhite).Test(q)) {
        ++games;
        continue;
      }
      if (!seen->Insert(keys[q])) continue;
      p.PlayIndex(q);
      const bool ok = Black(p, black, white | 1u << q);
      p.Undo();
      if (!ok) return false;
    }
    return true;
  }
};

}  // namespace

// Under "Lose to win" Black wins after every opening outside the centre, and the engine plays
// Black's whole strategy: every White reply after a corner, an edge middle and a face centre
// (the three classes of the 26 openings) is walked to the end of every game. Up to the table's
// depth Black's answers must be stored or the single safe place; past it, searched to the end.
TEST(Perfect, BlackLoseToWinWinsEveryGame) {
  if (Cube3MisereBookSize() == 0)
    GTEST_SKIP() << "no stored table: run build/engine/cubilon-solve cube3";
#ifdef __SANITIZE_ADDRESS__
  // The sanitizers slow the walk some sixfold (all three openings would take some eight
  // minutes there): there only the corner opening is walked, some 5 million positions.
  const std::vector<int> openings = {0};
  SeenSet seen(24);
#else
  // Some 25 million positions.
  const std::vector<int> openings = {0, 1, 4};
  SeenSet seen(26);
#endif
  std::atomic<bool> failed{false};
  constexpr int kThreads = 2;
  std::vector<BlackWalk> walks(kThreads);
  for (BlackWalk& w : walks) {
    w.seen = &seen;
    w.failed = &failed;
    w.depth = Cube3MisereBookDepth();
  }
  // The table's part in one thread, which collects the positions just past it; then the
  // threads share those out.
  std::vector<std::uint64_t> frontier;
  walks[0].frontier = &frontier;
  for (int q : openings) {
    Position p;
    std::string reason;
    ASSERT_TRUE(
        Position::FromMoves(3, 3, Rule::kLoseToWin, {Place{q / 9, q / 3 % 3, q % 3}}, &p, &reason));
    ASSERT_TRUE(walks[0].First(0, 1u << q));
    ASSERT_TRUE(walks[0].Black(p, 0, 1u << q)) << walks[0].failure;
  }
  walks[0].frontier = nullptr;
  const long tablePart = seen.Size();
  std::atomic<std::size_t> next{0};
  auto work = [&](BlackWalk* w) {
    for (std::size_t i; !failed && (i = next.fetch_add(1)) < frontier.size();) {
      Position p;
      std::string reason;
      Position::FromMoves(3, 3, Rule::kLoseToWin, {}, &p, &reason);
      const std::uint32_t black = static_cast<std::uint32_t>(frontier[i] >> 27);
      const std::uint32_t white = static_cast<std::uint32_t>(frontier[i] & BlackWalk::kAll);
      for (std::uint32_t b = black, w = white; w; w &= w - 1) {
        p.PlayIndex(__builtin_ctz(w));
        if (b) p.PlayIndex(__builtin_ctz(b)), b &= b - 1;
      }
      w->Black(p, black, white);
    }
  };
  std::vector<std::thread> pool;
  for (BlackWalk& w : walks) pool.emplace_back(work, &w);
  for (std::thread& t : pool) t.join();
  for (const BlackWalk& w : walks) EXPECT_TRUE(w.failure.empty()) << w.failure;
  EXPECT_FALSE(seen.Full()) << "the walk outgrew its table";
  long stored = 0, forced = 0, searched = 0, games = 0;
  double slowest = 0;
  for (const BlackWalk& w : walks) {
    stored += w.stored, forced += w.forced, searched += w.searched, games += w.games;
    slowest = std::max(slowest, w.slowestMs);
  }
  EXPECT_GT(searched, 0);
  std::printf(
      "%zu openings: %ld positions up to symmetry (%ld up to %d stones, %zu just past), %ld "
      "game ends walked; Black's answers: %ld stored, %ld single safe places, %ld searched (the "
      "slowest in "
      "%.1f ms)\n",
      openings.size(), seen.Size(), tablePart, Cube3MisereBookDepth(), frontier.size(), games,
      stored, forced, searched, slowest);
}

// The table keeps no keys, so it must be read only inside Black's strategy: after the centre
// opening, and once Black has left the strategy's answers, the engine finds its move otherwise.
TEST(Perfect, BlackLoseToWinTableOnlyInsideTheStrategy) {
  if (Cube3MisereBookSize() == 0)
    GTEST_SKIP() << "no stored table: run build/engine/cubilon-solve cube3";
  Engine engine;
  SearchOptions o;
  o.level = 4;
  o.moveTimeMs = 50;
  Position centre;
  std::string reason;
  ASSERT_TRUE(Position::FromMoves(3, 3, Rule::kLoseToWin, {{1, 1, 1}}, &centre, &reason));
  EXPECT_STRNE(MoveSourceName(engine.Choose(centre, o).source), "book");

  Position p;
  ASSERT_TRUE(Position::FromMoves(3, 3, Rule::kLoseToWin, {{0, 0, 0}}, &p, &reason));
  const SearchResult stored = engine.Choose(p, o);
  ASSERT_STREQ(MoveSourceName(stored.source), "book");
  Position answered = p;
  answered.Play(stored.move);
  int offStrategy = 0;
  for (const Place& m : p.LegalMoves()) {
    Position other = p;
    other.Play(m);
    if (other.CanonicalKey() == answered.CanonicalKey()) continue;
    other.Play(other.LegalMoves().front());  // any White reply
    EXPECT_STRNE(MoveSourceName(engine.Choose(other, o).source), "book")
        << m.i << "," << m.j << "," << m.k;
    ++offStrategy;
  }
  EXPECT_GT(offStrategy, 0);
}

// The exact search's word-parallel line scans and its move order agree with a plain count
// over the 49 lines, and the canonical key is the same for every image of a position, on
// random stones of both colours at every density.
TEST(Perfect, Cube3LineScansMatchACountOverEveryLine) {
  const Geometry* g = Geometry::Get(3, 3);
  ASSERT_EQ(g->lineCount, 49);
  const Cube3Lines lat;
  const Cube3Maps& maps = Cube3Maps::Get();
  std::uint64_t state = 3;
  for (int trial = 0; trial < 20000; ++trial) {
    std::uint32_t taken = static_cast<std::uint32_t>(SplitMix64(state)) & ((1u << 27) - 1);
    if (trial % 3 == 1) taken &= static_cast<std::uint32_t>(SplitMix64(state));
    if (trial % 3 == 2) taken |= static_cast<std::uint32_t>(SplitMix64(state)) & ((1u << 27) - 1);
    const std::uint32_t me = taken & static_cast<std::uint32_t>(SplitMix64(state));
    const std::uint32_t other = taken & ~me;
    std::uint32_t completing[2] = {0, 0};
    int value[27] = {};
    for (int l = 0; l < 49; ++l) {
      std::uint32_t line = 0;
      for (int q = 0; q < 3; ++q) line |= 1u << g->linePlaces[l * 3 + q];
      const int mine = __builtin_popcount(line & me), theirs = __builtin_popcount(line & other);
      if (mine == 2 && theirs == 0) completing[0] |= line & ~me;
      if (theirs == 2 && mine == 0) completing[1] |= line & ~other;
      for (int q = 0; q < 27; ++q)
        if (line >> q & 1) value[q] -= (theirs ? 0 : 2 + 4 * mine) + (mine ? 0 : 1 + 2 * theirs);
    }
    ASSERT_EQ(lat.Completing(me, other), completing[0]) << std::hex << me << " " << other;
    std::uint32_t both[2];
    lat.CompletingBoth(me, other, &both[0], &both[1]);
    ASSERT_EQ(both[0], completing[0]);
    ASSERT_EQ(both[1], completing[1]);
    for (int q = 0; q < 27; ++q)
      ASSERT_EQ(lat.Value(me, other, completing[1], q),
                value[q] - ((completing[1] >> q & 1) ? 1000 : 0))
          << q;
    std::uint32_t reflected = 0;
    for (int q = 0; q < 27; ++q)
      if (me >> q & 1) reflected |= 1u << (26 - q);
    ASSERT_EQ(Cube3Misere::Reflect(me), reflected);
    int map = 0;
    const std::uint64_t key = maps.Canonical(me, other, &map);
    ASSERT_EQ(key, std::uint64_t{maps.Apply(map, me)} << 27 | maps.Apply(map, other));
    const int s = trial % Cube3Maps::kCount;
    ASSERT_EQ(maps.Canonical(maps.Apply(s, me), maps.Apply(s, other)), key);
    for (int q = 0; q < 27; ++q) ASSERT_EQ(maps.Preimage(s, maps.Image(s, q)), q);
  }
}

// Black's answer past the stored table turns with the board, whatever the search's table holds:
// in random games, every image of a position gets the image of the position's answer (the
// positions after the two answers have one canonical key). The walk above merges positions
// by symmetry on the strength of this.
TEST(Perfect, Cube3SearchedAnswersTurnWithTheBoard) {
  const Geometry* g = Geometry::Get(3, 3);
  std::vector<std::uint64_t> tableA(std::size_t{1} << 16), tableB(std::size_t{1} << 16);
  Cube3Misere a(tableA.data(), tableA.size()), b(tableB.data(), tableB.size());
  std::uint64_t state = 5;
  int compared = 0;
  for (int game = 0; game < 60; ++game) {
    Position p;
    std::string reason;
    ASSERT_TRUE(Position::FromMoves(3, 3, Rule::kLoseToWin, {}, &p, &reason));
    const int stones = 13 + static_cast<int>(SplitMix64(state) % 7);
    while (p.MoveCount() < stones && !p.Decided()) {
      const Bits safe = p.FreePlaces() & ~p.Completing(p.ToMove());
      if (!safe.Any()) break;
      int pick = static_cast<int>(SplitMix64(state) % static_cast<std::uint64_t>(safe.Count()));
      int q = safe.First();
      for (; pick > 0; --pick)
        for (++q; !safe.Test(q);) ++q;
      p.PlayIndex(q);
    }
    if (p.Decided()) continue;
    const int answer = a.WinningMove(p);
    if (answer < 0) continue;
    Position answered = p;
    answered.PlayIndex(answer);
    for (int s = 1; s < Cube3Maps::kCount; s += 7) {
      Position image;
      ASSERT_TRUE(Position::FromMoves(3, 3, Rule::kLoseToWin, {}, &image, &reason));
      for (int ply = 0; ply < p.MoveCount(); ++ply)
        image.PlayIndex(g->symmetries[s][g->Index(p.MoveAt(ply))]);
      // One search with the first position's proofs in its table, one from another start.
      for (Cube3Misere* search : {&a, &b}) {
        const int imageAnswer = search->WinningMove(image);
        ASSERT_GE(imageAnswer, 0);
        Position imageAnswered = image;
        imageAnswered.PlayIndex(imageAnswer);
        EXPECT_EQ(imageAnswered.CanonicalKey(), answered.CanonicalKey()) << "game " << game;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 100);
}
