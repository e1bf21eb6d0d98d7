// Black's strategy on the 3 x 3 x 3 lattice under "Lose to win", after every opening outside
// the centre. An exact win-or-not search on two 27-bit sets settles each position. The strategy
// is walked through every White reply, each position once per symmetry class, and at each of
// Black's turns takes, among the winning moves, one into a White position already in the walk,
// else the one that leaves White the fewest safe places: that keeps the number of positions
// small. Black's answer is recorded wherever more than one place is safe (a single safe place
// is played without a table) in positions of up to DEPTH stones; past that the engine searches
// to the end during play.
#include "engine/cube3.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"

using namespace cubilon::engine;

namespace {

constexpr std::uint32_t kAll = (1u << 27) - 1;
constexpr int kCentre = 13;

// The lines and the symmetry maps (the engine's own tables).
struct Lattice : Cube3Lines {
  const Cube3Maps& maps = Cube3Maps::Get();
};

const Lattice& L() {
  static const Lattice lattice;
  return lattice;
}

// Win-or-not for the side to move, shared by the threads (one word per entry: the key above
// a valid bit and the answer).
class Oracle {
 public:
  explicit Oracle(int bits)
      : m_table(std::size_t{1} << bits), m_mask((std::size_t{1} << bits) - 1) {}

  bool Wins(std::uint32_t me, std::uint32_t other) {
    const Lattice& lat = L();
    const std::uint32_t freeSet = kAll & ~(me | other);
    const std::uint32_t safe = freeSet & ~lat.Completing(me, other);
    if (!safe) return false;
    m_nodes.fetch_add(1, std::memory_order_relaxed);
    const int stones = __builtin_popcount(me | other);
    const std::uint64_t key =
        stones <= 12 ? lat.maps.Canonical(me, other) : (std::uint64_t{me} << 27 | other);
    std::atomic<std::uint64_t>& slot = m_table[(key * 0x9E3779B97F4A7C15ull) >> 24 & m_mask];
    const std::uint64_t seen = slot.load(std::memory_order_relaxed);
    if ((seen >> 2) == key && (seen & 2)) return seen & 1;
    int list[27];
    const int n = lat.Order(me, other, safe, list);
    bool win = false;
    for (int a = 0; a < n && !win; ++a) win = !Wins(other, me | (1u << list[a]));
    slot.store(key << 2 | 2 | (win ? 1 : 0), std::memory_order_relaxed);
    return win;
  }

  std::uint64_t Nodes() const { return m_nodes.load(); }

 private:
  std::vector<std::atomic<std::uint64_t>> m_table;
  std::size_t m_mask;
  std::atomic<std::uint64_t> m_nodes{0};
};

// Black's strategy, built by a walk over every White reply; one entry per symmetry class.
class Strategy {
 public:
  Strategy(Oracle* oracle, int depth) : m_oracle(oracle), m_depth(depth) {}

  struct Choice {
    std::uint32_t black, white;  // one position of the class, Black to move
    int move;                    // Black's answer there, in that position's frame
  };

  // Black to move: false when Black has no winning move here.
  bool Black(std::uint32_t black, std::uint32_t white) {
    const Lattice& lat = L();
    int map = 0;
    const std::uint64_t key = lat.maps.Canonical(black, white, &map);
    int move = -1;
    // Past the table's depth the engine searches to the end; White's position before was
    // proven lost, so that search succeeds.
    if (__builtin_popcount(black | white) > m_depth) {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_past.emplace(key, std::uint64_t{black} << 27 | white);
      return true;
    }
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_black.count(key)) return true;  // walked (or being walked) already
    }
    const std::uint32_t freeSet = kAll & ~(black | white);
    const std::uint32_t safe = freeSet & ~lat.Completing(black, white);
    if (!safe) return false;
    if (__builtin_popcount(safe) == 1) {
      move = __builtin_ctz(safe);
      if (m_oracle->Wins(white, black | safe)) return false;
    } else {
      // Candidates by what they add to the strategy (Cost): a move into a White position
      // already in the walk adds nothing; otherwise fewer safe places left to White first,
      // then more left to Black. The first that wins is taken.
      int list[27], n = 0;
      long value[27];
      for (std::uint32_t bits = safe; bits; bits &= bits - 1) {
        const int q = __builtin_ctz(bits);
        const long v = Cost(black, white, q);
        int k = n++;
        for (; k > 0 && value[k - 1] > v; --k) list[k] = list[k - 1], value[k] = value[k - 1];
        list[k] = q;
        value[k] = v;
      }
      for (int a = 0; a < n && move < 0; ++a)
        if (!m_oracle->Wins(white, black | 1u << list[a])) move = list[a];
      if (move < 0) return false;
    }
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_black.emplace(key, move).second) return true;
      if (__builtin_popcount(safe) > 1) m_stored.push_back(Choice{black, white, move});
      ++m_positions;
    }
    return White(white, black | 1u << move);
  }

  // White to move: every reply, to the end of the game.
  bool White(std::uint32_t white, std::uint32_t black) {
    const Lattice& lat = L();
    const std::uint64_t key = lat.maps.Canonical(white, black);
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_white.insert(key).second) return true;
      ++m_byStones[__builtin_popcount(white | black)];
      if (++m_positions % 1000000 == 0)
        std::fprintf(stderr, "  %ld positions, %zu with Black to move\n", m_positions,
                     m_black.size());
    }
    const std::uint32_t freeSet = kAll & ~(black | white);
    const std::uint32_t losing = lat.Completing(white, black);
    for (std::uint32_t bits = freeSet & ~losing; bits; bits &= bits - 1) {
      const int q = __builtin_ctz(bits);
      if (!Black(black, white | 1u << q)) return false;
    }
    return true;
  }

  // The order of Black's candidate q: -1 for a move into a White position already walked,
  // else by White's safe places after it, then Black's.
  long Cost(std::uint32_t black, std::uint32_t white, int q) {
    const Lattice& lat = L();
    const std::uint32_t freeSet = kAll & ~(black | white);
    const std::uint32_t b = black | 1u << q;
    const std::uint32_t f = freeSet & ~(1u << q);
    const std::uint32_t whiteSafe = f & ~lat.Completing(white, b);
    const std::uint32_t blackSafe = f & ~lat.Completing(b, white);
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_white.count(lat.maps.Canonical(white, b))) return -1;
    }
    const int ws = __builtin_popcount(whiteSafe), bs = __builtin_popcount(blackSafe);
    return ws * 64 - bs;
  }

  std::vector<Choice> Stored() const { return m_stored; }
  long Positions() const { return m_positions; }
  const std::unordered_map<std::uint64_t, std::uint64_t>& Past() const { return m_past; }
  long BlackPositions() const { return static_cast<long>(m_black.size()); }

 private:
  Oracle* m_oracle;
  int m_depth;  // Black's answers are recorded in positions of at most this many stones
  std::mutex m_mutex;
  std::unordered_map<std::uint64_t, int> m_black;  // canonical key -> Black's move (its frame)
  std::unordered_set<std::uint64_t> m_white;
  // Black's positions just past the table: canonical key -> one of them (Black's set above
  // White's).
  std::unordered_map<std::uint64_t, std::uint64_t> m_past;
  std::vector<Choice> m_stored;
  long m_positions = 0;
  long m_byStones[28] = {};  // White positions by their stones

 public:
  const long* WhiteByStones() const { return m_byStones; }
};

// Walks Black's strategy after the three opening classes on `threads` threads; false when one
// is not won. Also checks that the centre opening is White's.
bool WalkOpenings(Strategy& strategy, Oracle& oracle, int threads, double (*seconds)()) {
  // One opening per class: a corner, an edge, a face centre; the centre is White's win.
  const int openings[] = {0, 1, 4};
  std::atomic<int> next{0};
  std::atomic<bool> ok{true};
  std::mutex print;
  auto work = [&] {
    for (int i; (i = next.fetch_add(1)) < 3;) {
      const int q = openings[i];
      const bool won = strategy.Black(0, 1u << q);
      std::lock_guard<std::mutex> lock(print);
      std::fprintf(stderr, "opening %d,%d,%d: %s (%.1f s)\n", q / 9, q / 3 % 3, q % 3,
                   won ? "Black wins, every White reply walked" : "NOT WON", seconds());
      if (!won) ok = false;
      std::fprintf(stderr, "  %ld positions so far\n", strategy.Positions());
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  // The centre opening loses for Black: no Black answer wins.
  bool any = false;
  const std::uint32_t white = 1u << kCentre;
  for (int q = 0; q < 27; ++q)
    if (q != kCentre && !oracle.Wins(white, 1u << q)) any = true;
  std::fprintf(stderr, "opening 1,1,1: %s\n", any ? "Black wins (unexpected)" : "White wins");
  return ok;
}

// Each position just past the table searched as the engine does in play, but from an empty (and
// smaller) table: the search must find a winning move, and its cost bounds the engine's answer
// there. False when some position has none.
bool CheckPast(const Strategy& strategy) {
  std::vector<std::uint64_t> searchTable(std::size_t{1} << 16);
  std::uint64_t most = 0, total = 0;
  double slowest = 0;
  long failed = 0;
  for (const auto& entry : strategy.Past()) {
    const std::uint32_t black = static_cast<std::uint32_t>(entry.second >> 27);
    const std::uint32_t white = static_cast<std::uint32_t>(entry.second & kAll);
    Position p;
    std::string reason;
    Position::FromMoves(3, 3, Rule::kLoseToWin, {}, &p, &reason);
    for (std::uint32_t w = white, b = black; w; w &= w - 1) {
      p.PlayIndex(__builtin_ctz(w));
      if (b) p.PlayIndex(__builtin_ctz(b)), b &= b - 1;
    }
    std::fill(searchTable.begin(), searchTable.end(), 0);
    Cube3Misere search(searchTable.data(), searchTable.size());
    const auto t0 = std::chrono::steady_clock::now();
    const int move = search.WinningMove(p);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (move < 0) ++failed;
    most = std::max(most, search.nodes);
    total += search.nodes;
    slowest = std::max(slowest, ms);
  }
  std::fprintf(stderr,
               "  searched from an empty table of 2^16 entries: %ld without a winning move, "
               "at most %llu nodes (%.1f ms), %.0f on average\n",
               failed, static_cast<unsigned long long>(most), slowest,
               strategy.Past().empty()
                   ? 0.0
                   : static_cast<double>(total) / static_cast<double>(strategy.Past().size()));
  return failed == 0;
}

// The stored answers as the engine looks them up: by its own canonical key
// (Position::CanonicalKey), the move in the frame of the map that key came from; sorted, one
// per key. *clashes counts keys stored with two different answers.
std::vector<std::pair<std::uint64_t, int>> KeyedAnswers(const Strategy& strategy,
                                                        std::size_t* clashes) {
  std::vector<std::pair<std::uint64_t, int>> table;
  for (const auto& c : strategy.Stored()) {
    Position p;
    std::string reason;
    // The key depends only on the stones, not on their order: White's and Black's in turn.
    Position::FromMoves(3, 3, Rule::kNormal, {}, &p, &reason);
    std::uint32_t ws = c.white, bs = c.black;
    while (ws) {
      p.PlayIndex(__builtin_ctz(ws));
      ws &= ws - 1;
      if (bs) {
        p.PlayIndex(__builtin_ctz(bs));
        bs &= bs - 1;
      }
    }
    int map = 0;
    const std::uint64_t key = p.CanonicalKey(&map);
    table.emplace_back(key, L().maps.Image(map, c.move));
  }
  std::sort(table.begin(), table.end());
  *clashes = 0;
  for (std::size_t i = 1; i < table.size(); ++i)
    if (table[i].first == table[i - 1].first && table[i].second != table[i - 1].second) ++*clashes;
  table.erase(std::unique(table.begin(), table.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              table.end());
  return table;
}

// The answers without their keys: cells, one in each third of the table for every key, whose
// exclusive or is the answer. Built by peeling: a cell that only one key still uses takes that
// key's value last, so keys come off one by one and are then given values in reverse. *seed
// receives the seed of Cube3MisereCells that peeled; false when a key reads a wrong answer.
bool BuildCells(const std::vector<std::pair<std::uint64_t, int>>& table,
                std::vector<std::uint8_t>* cellsOut, std::uint64_t* seedOut) {
  const std::uint32_t segment = static_cast<std::uint32_t>(table.size() * 41 / 100 + 11);
  std::vector<std::uint8_t>& cells = *cellsOut;
  cells.assign(3 * static_cast<std::size_t>(segment), 0);
  std::uint64_t seed = 0;
  for (bool built = table.empty(); !built;) {
    seed = SplitMix64(seed);
    std::vector<std::uint32_t> count(cells.size()), which(cells.size());
    std::vector<std::array<std::uint32_t, 3>> at(table.size());
    for (std::uint32_t k = 0; k < table.size(); ++k) {
      Cube3MisereCells(table[k].first, seed, segment, at[k].data());
      for (std::uint32_t c : at[k]) ++count[c], which[c] ^= k;
    }
    std::vector<std::uint32_t> queue;
    for (std::uint32_t c = 0; c < cells.size(); ++c)
      if (count[c] == 1) queue.push_back(c);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> peeled;  // key, its own cell
    while (!queue.empty()) {
      const std::uint32_t c = queue.back();
      queue.pop_back();
      if (count[c] != 1) continue;
      const std::uint32_t k = which[c];
      peeled.emplace_back(k, c);
      for (std::uint32_t d : at[k]) {
        --count[d];
        which[d] ^= k;
        if (count[d] == 1) queue.push_back(d);
      }
    }
    if (peeled.size() != table.size()) continue;  // a knot; another seed
    std::fill(cells.begin(), cells.end(), 0);
    for (auto it = peeled.rbegin(); it != peeled.rend(); ++it) {
      const auto& c = at[it->first];
      cells[it->second] = 0;
      cells[it->second] = static_cast<std::uint8_t>(table[it->first].second ^ cells[c[0]] ^
                                                    cells[c[1]] ^ cells[c[2]]);
    }
    built = true;
  }
  *seedOut = seed;
  bool ok = true;
  for (const auto& e : table) {
    std::uint32_t c[3];
    Cube3MisereCells(e.first, seed, segment, c);
    if ((cells[c[0]] ^ cells[c[1]] ^ cells[c[2]]) != e.second) ok = false;
  }
  return ok;
}

// The table as the engine compiles it in (engine/data/cube3_misere.inc).
void WriteTable(int threads, int depth, bool check, std::size_t count, std::uint64_t seed,
                const std::vector<std::uint8_t>& cells) {
  std::printf(
      "// Black's answers on the 3 x 3 x 3 lattice under \"Lose to win\" after any opening "
      "outside\n"
      "// the centre, in every position of Black's strategy with at most %d stones where Black "
      "has\n"
      "// more than one safe place (a single safe place is played without the table; past %d\n"
      "// stones the engine searches to the end), as cells of five bits, a character each, whose\n"
      "// exclusive or over the three cells of a canonical key (Cube3MisereCells) is the move in\n"
      "// the canonical frame. Written by\n"
      "//   build/engine/cubilon-solve cube3 %d %d%s > engine/data/cube3_misere.inc "
      "2> engine/data/cube3_misere.log\n",
      depth, depth, threads, depth, check ? " check" : "");
  std::printf(
      "constexpr int kCube3MisereDepth = %d;\nconstexpr int kCube3MisereCount = %zu;\n"
      "constexpr std::uint64_t kCube3MisereSeed = 0x%016llxull;\nconst char kCube3Misere[] =\n",
      depth, count, static_cast<unsigned long long>(seed));
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    line += kDigits[cells[i]];
    if (line.size() == 96 || i + 1 == cells.size()) {
      std::printf("\"%s\"\n", line.c_str());
      line.clear();
    }
  }
  std::printf("%s;\n", cells.empty() ? "\"\"" : "");
}

std::chrono::steady_clock::time_point g_started;
double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_started).count();
}

}  // namespace

// cubilon-solve cube3 [THREADS DEPTH [check]]: writes Black's table on standard output, the run's
// report on standard error; "check" also searches every position just past the table as the
// engine would. With one thread the table is the same every run; more threads share
// out the three opening classes, and the walk they share then depends on their timing.
int Cube3(int threads, int depth, bool check) {
  g_started = std::chrono::steady_clock::now();
  Oracle oracle(26);  // 512 MB
  Strategy strategy(&oracle, depth);
  bool ok = WalkOpenings(strategy, oracle, threads, Seconds);
  std::fprintf(stderr, "past the table: %zu positions left to the search\n",
               strategy.Past().size());
  if (check && !CheckPast(strategy)) ok = false;
  long storedBy[28] = {};
  for (const auto& c : strategy.Stored()) ++storedBy[__builtin_popcount(c.black | c.white)];
  for (int k = 0; k < 28; ++k)
    if (storedBy[k]) std::fprintf(stderr, "  %d stones: %ld stored answers\n", k, storedBy[k]);
  for (int k = 0; k < 28; ++k)
    if (strategy.WhiteByStones()[k])
      std::fprintf(stderr, "  %d stones: %ld White positions\n", k, strategy.WhiteByStones()[k]);
  std::size_t clashes = 0;
  const std::vector<std::pair<std::uint64_t, int>> table = KeyedAnswers(strategy, &clashes);
  std::vector<std::uint8_t> cells;
  std::uint64_t seed = 0;
  if (!BuildCells(table, &cells, &seed)) ok = false;
  WriteTable(threads, depth, check, table.size(), seed, cells);
  std::fprintf(stderr,
               "%ld positions in the strategy up to symmetry (%ld with Black to move), %zu "
               "stored answers, %zu key clashes; %llu searched positions, %.1f s on %d threads\n",
               strategy.Positions(), strategy.BlackPositions(), table.size(), clashes,
               static_cast<unsigned long long>(oracle.Nodes()), Seconds(), threads);
  std::fprintf(stderr, "%zu cells of the table\n", cells.size());
  return ok && clashes == 0 ? 0 : 1;
}
