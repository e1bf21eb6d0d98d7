// The 4 x 4 x 4 solver: proves White's win, L 4, normal rule, after the corner opening 0,0,0,
// for each class of Black's first reply, by depth-first proof-number search (cube4_prover.h).
// A proven class is then walked the way the engine plays it (win, threat sequence, block, table,
// default move) through every Black reply to the end of every game; the positions where the
// proof's move is not the default move (cube4::DefaultMove) become the table.
#include "engine/cube4.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/engine.h"
#include "engine/solve/cube4_prover.h"

using namespace cubilon::engine;
using namespace cubilon::engine::solver;

namespace {

// Walks White's strategy as the engine plays it through every Black reply to the end of every
// game; where no forced move applies, takes the default move when the proof holds it, else the
// proof's (proving again where the table lost it) and records that one. False when some game
// is not won.
struct Walk {
  Prover& prover;
  std::map<std::uint64_t, int>& table;
  // Canonical keys of positions that took the default move, shared by every class's walk as
  // the table is: a position that took it once takes it wherever it comes again.
  std::set<std::uint64_t>& defaulted;
  std::unordered_set<std::uint64_t> seen;
  std::uint64_t positions = 0, threatSettled = 0;
  std::string failure;
  int firstMove = -1;  // White's move at the class's root, when a job proved it alone
  Clock::time_point until = Clock::time_point::max();  // no proof again past this
  int reproveSeconds = 60;         // the time a position the table lost may take to prove again
  std::uint64_t reproofs = 0;      // positions proven again
  std::uint64_t widened = 0;       // wider searches begun
  std::uint64_t zoneFollowed = 0;  // zone-cut positions where the walk follows the sequence
  std::vector<std::unique_ptr<Prover>> wide;  // the wider searches, narrowest first

  Walk(Prover& p, std::map<std::uint64_t, int>& t, std::set<std::uint64_t>& d)
      : prover(p), table(t), defaulted(d) {}

  bool ProvenAnywhere(std::uint64_t w, std::uint64_t b, int p) {
    if (prover.Proven(w, b, p)) return true;
    for (const auto& x : wide)
      if (x->Proven(w, b, p)) return true;
    return false;
  }

  // seq[0..len): White's threat sequence being followed, when the proof cut Black's last move
  // or a forced reply of it because the sequence still won (the zone cut); the engine's own
  // threat search need not find that sequence, so its moves go into the table.
  bool Go(Position& pos, const std::uint8_t* seq = nullptr, int len = 0) {
    if (pos.Decided() || pos.Full()) {
      if (pos.Result() == Outcome::kWhiteWins) return true;
      failure = "a game not won";
      return false;
    }
    if (!seen.insert(pos.Key()).second) return true;
    ++positions;
    if (pos.ToMove() == kBlack) {
      // With a White line one short and none of Black's, every Black move but the block lets
      // White complete it next (White's first rule): only the blocks need walking.
      const Bits whiteWins = pos.Completing(kWhite);
      const bool onlyBlocks = whiteWins.Any() && !pos.Completing(kBlack).Any();
      for (int q = 0; q < 64; ++q) {
        if (pos.Owner(q) >= 0 || (onlyBlocks && !whiteWins.Test(q))) continue;
        pos.PlayIndex(q);
        const bool ok = Go(pos, seq, len);
        pos.Undo();
        if (!ok) return false;
      }
      return true;
    }
    MoveSource source = MoveSource::kNone;
    int move = cube4::ForcedMove(pos, &source);
    if (move >= 0 && source == MoveSource::kThreats) ++threatSettled;
    std::uint8_t zone[32];
    int zoneLen = 0;
    const std::uint8_t* next = nullptr;  // the rest of the sequence followed, if one is
    int nextLen = 0;
    if (move < 0) {
      std::uint64_t w, b;
      cube4::Masks(pos, &w, &b);
      int map = 0;
      const std::uint64_t key = cube4::CanonicalKey(w, b, &map);
      const auto found = table.find(key);
      const int fallback = cube4::DefaultMove(w, b);
      if (found != table.end()) {
        for (int q = 0; q < 64; ++q)
          if (Geometry::Get(4, 4)->symmetries[map][q] == found->second) move = q;
      } else if (defaulted.count(key) || ProvenAnywhere(w, b, fallback)) {
        // Where a position alike up to symmetry took the default move, this one takes it too:
        // the table has no entry for either.
        move = fallback;
      } else {
        if (len > 0 && cube4::ThreatReplay(w, b, seq, len)) move = seq[0];
        if (move < 0 && pos.MoveCount() == 2) move = firstMove;
        if (move < 0) move = prover.ProvenMove(w, b);
        for (std::size_t i = 0; move < 0 && i < wide.size(); ++i) move = wide[i]->ProvenMove(w, b);
        if (move < 0 && pos.MoveCount() > 2) {
          // White's sequence as if Black had passed, which the proof's zone cut replayed.
          const int last = pos.Geo().Index(pos.MoveAt(pos.MoveCount() - 1));
          if (cube4::ThreatWin(w, b & ~Bit(last), cube4::kMaxThreats, cube4::kBudget, zone,
                               &zoneLen) >= 0 &&
              cube4::ThreatReplay(w, b, zone, zoneLen)) {
            move = zone[0];
            ++zoneFollowed;
          }
        }
        if (move < 0) {
          ++reproofs;
          prover.SetDeadline(std::min(Clock::now() + std::chrono::seconds(reproveSeconds), until));
          if (prover.Prove(w, b))
            move = prover.Proven(w, b, fallback) ? fallback : prover.ProofMove();
        }
        // The moves the proof tries depend on the frame a position is seen in, its table's keys
        // do not: a position alike up to symmetry to a proven one may have no proof within the
        // width in its own frame. Wider searches, each on a table of its own, prove it then:
        // those begun already first, narrowest first, then wider ones.
        const auto reprove = [&](Prover& x) {
          x.SetDeadline(std::min(Clock::now() + std::chrono::seconds(reproveSeconds), until));
          if (x.Prove(w, b)) move = x.ProofMove();
        };
        for (std::size_t i = 0; move < 0 && i < wide.size(); ++i) reprove(*wide[i]);
        for (const int more : {2, 6, 64}) {
          const int width = std::min(64, prover.Width() + more);
          if (move >= 0 || (!wide.empty() && wide.back()->Width() >= width)) continue;
          wide.push_back(std::make_unique<Prover>(22, width, Clock::now()));
          ++widened;
          reprove(*wide.back());
        }
        if (move < 0) {
          failure = "no proven move after";
          for (int t = 0; t < pos.MoveCount(); ++t) {
            const Place m = pos.MoveAt(t);
            failure +=
                " " + std::to_string(m.i) + "," + std::to_string(m.j) + "," + std::to_string(m.k);
          }
          return false;
        }
      }
      if (move == fallback && found == table.end())
        defaulted.insert(key);
      else if (found == table.end())
        table[key] = Geometry::Get(4, 4)->symmetries[map][move];
      // A move that continues the sequence followed keeps following it.
      if (len > 0 && move == seq[0] && cube4::ThreatReplay(w, b, seq, len))
        next = seq + 1, nextLen = len - 1;
      else if (zoneLen > 0 && move == zone[0])
        next = zone + 1, nextLen = zoneLen - 1;
    }
    pos.PlayIndex(move);
    const bool ok = Go(pos, next, nextLen);
    pos.Undo();
    return ok;
  }
};

}  // namespace

// cubilon-solve cube4 THREADS SECONDS WIDTH PROVEN_FILE [TABLE_LOG2 [i,j,k ...]] [OPTIONS] > TABLE
// TABLE_LOG2: each class's transposition table holds 2^TABLE_LOG2 entries (24 bytes each);
// the replies i,j,k that follow (when given) limit the run to their classes. OPTIONS, to
// measure what each part of the search buys: --mobility (a Black-to-move leaf starts at its
// number of moves after the zone cut, not 1), --no-local (a node reads its children's values
// from the table alone), --black-order (Black's moves best first, not in place order),
// --no-open-leaves (only settled leaves go into the table); and
// --again=S: a class not proven within SECONDS is searched again for S seconds, at
// --again-width=W (White's moves at each of its turns, WIDTH when not given), and with --split
// as one job per White move at the class's root, each proven alone on a thread; --until=T: no
// proof runs past T seconds from the start (the classes proven by then are written).
namespace {

// The command line of cubilon-solve cube4, as described above.
struct Cube4Options {
  bool mobility = false, local = true, blackOrder = false, openLeaves = true, split = false;
  int againSeconds = 0, againWidth = 0, untilSeconds = 0;
  int threads = 8, seconds = 600, width = 6, tableLog2 = 23;
  const char* provenFile = nullptr;
  std::set<std::uint64_t> only;  // canonical keys of the reply classes to prove; empty: all
};

// 0 when the arguments are good, else the exit status (the reason is on standard error).
int ParseCube4Options(int argc, char** argv, Cube4Options* o) {
  std::vector<char*> arg;
  for (int a = 0; a < argc; ++a) {
    const std::string s = argv[a];
    if (s == "--mobility")
      o->mobility = true;
    else if (s.rfind("--again=", 0) == 0)
      o->againSeconds = std::atoi(s.c_str() + 8);
    else if (s == "--split")
      o->split = true;
    else if (s.rfind("--until=", 0) == 0)
      o->untilSeconds = std::atoi(s.c_str() + 8);
    else if (s.rfind("--again-width=", 0) == 0)
      o->againWidth = std::atoi(s.c_str() + 14);
    else if (s == "--no-local")
      o->local = false;
    else if (s == "--black-order")
      o->blackOrder = true;
    else if (s == "--no-open-leaves")
      o->openLeaves = false;
    else if (s.rfind("--", 0) == 0)
      return std::fprintf(stderr, "cube4: unknown option %s\n", argv[a]), 2;
    else
      arg.push_back(argv[a]);
  }
  const int count = static_cast<int>(arg.size());
  if (count >= 3) o->threads = std::atoi(arg[2]);
  if (count >= 4) o->seconds = std::atoi(arg[3]);
  if (count >= 5) o->width = std::atoi(arg[4]);
  if (count >= 6) o->provenFile = arg[5];
  if (count >= 7) o->tableLog2 = std::atoi(arg[6]);
  if (o->againWidth <= 0) o->againWidth = o->width;
  for (int a = 7; a < count; ++a) {
    int i = 0, j = 0, k = 0;
    if (std::sscanf(arg[a], "%d,%d,%d", &i, &j, &k) != 3 || i < 0 || j < 0 || k < 0 || i > 3 ||
        j > 3 || k > 3) {
      std::fprintf(stderr, "cube4: not a place: %s\n", arg[a]);
      return 2;
    }
    o->only.insert(cube4::CanonicalKey(Bit(0), Bit((i * 4 + j) * 4 + k)));
  }
  return 0;
}

// The table as the engine compiles it in (standard output), and the proven reply classes into
// provenFile when one is named.
void WriteTables(int argc, char** argv, const std::map<std::uint64_t, int>& table,
                 const char* provenFile, const std::vector<int>& proven) {
  std::string args;
  for (int a = 2; a < argc; ++a) args += std::string(" ") + argv[a];
  std::printf(
      "// White's moves on the 4 x 4 x 4 lattice, L 4, after the opening 0,0,0, where its winning\n"
      "// strategy's move is not the default move (cube4::DefaultMove; wins, blocks and threat\n"
      "// sequences are found in play): canonical key, move in the canonical frame. Written by\n"
      "//   build/engine/cubilon-solve cube4%s"
      " > engine/data/cube4_white.inc 2> engine/data/cube4_white.log\n",
      args.c_str());
  for (const auto& entry : table)
    std::printf("{0x%016llxull, %d},\n", static_cast<unsigned long long>(entry.first),
                entry.second);
  if (provenFile) {
    if (FILE* f = std::fopen(provenFile, "w")) {
      std::fprintf(f, "// Black's first replies (place indices) whose classes the table covers.\n");
      for (int q : proven) std::fprintf(f, "%d,\n", q);
      std::fclose(f);
    }
  }
}

}  // namespace

int Cube4(int argc, char** argv) {
  Cube4Options options;
  if (const int bad = ParseCube4Options(argc, argv, &options)) return bad;
  const bool mobility = options.mobility, local = options.local, blackOrder = options.blackOrder,
             openLeaves = options.openLeaves, split = options.split;
  const int againSeconds = options.againSeconds, againWidth = options.againWidth,
            untilSeconds = options.untilSeconds;
  const int threads = options.threads, seconds = options.seconds, width = options.width,
            tableLog2 = options.tableLog2;
  const char* provenFile = options.provenFile;
  const std::set<std::uint64_t>& only = options.only;
  const auto started = Clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
  const Clock::time_point runDeadline =
      untilSeconds > 0 ? started + std::chrono::seconds(untilSeconds) : Clock::time_point::max();

  // Black's replies to 0,0,0, one per class.
  std::vector<int> replies;
  std::set<std::uint64_t> classes;
  for (int q = 1; q < 64; ++q)
    if (classes.insert(cube4::CanonicalKey(Bit(0), Bit(q))).second &&
        (only.empty() || only.count(cube4::CanonicalKey(Bit(0), Bit(q)))))
      replies.push_back(q);
  std::fprintf(stderr,
               "cube4: %zu reply classes, %d threads, %d s each at most, width %d, table 2^%d; "
               "again: %d s each, width %d%s\n",
               replies.size(), threads, seconds, width, tableLog2, againSeconds, againWidth,
               split ? ", split at the root" : "");

  // The jobs: first each class whole, within SECONDS; a class not proven so is then searched
  // again (with --again=S), whole or split into one job per White move the search tries at its
  // root, the best-ranked moves of every split class first. The first job that proves a move
  // proves the class and stops the class's other jobs.
  struct Job {
    int cls, reply, move, rank;  // move -1: the class whole
    bool again;                  // the second search: againSeconds, againWidth
  };
  std::vector<Job> jobs;
  std::size_t taken = 0;  // jobs handed out
  int running = 0;        // jobs being proven
  std::mutex lock;
  std::vector<std::atomic<bool>> settled(replies.size());
  for (std::size_t c = 0; c < replies.size(); ++c) {
    settled[c] = false;
    jobs.push_back({static_cast<int>(c), replies[c], -1, 0, false});
  }
  auto searchAgain = [&](const Job& whole) {  // under the lock
    if (split) {
      int moves[64];
      Prover probe(4, againWidth, Clock::now());
      const int n = probe.RootMoves(Bit(0), Bit(whole.reply), moves);
      for (int m = 0; m < n; ++m) jobs.push_back({whole.cls, whole.reply, moves[m], m + 1, true});
    } else {
      jobs.push_back({whole.cls, whole.reply, -1, 1, true});
    }
    // Stable: among the jobs waiting, lower ranks first, then the order they came in.
    std::stable_sort(jobs.begin() + static_cast<std::ptrdiff_t>(taken), jobs.end(),
                     [](const Job& x, const Job& y) { return x.rank < y.rank; });
  };

  std::map<std::uint64_t, int> table;
  std::set<std::uint64_t> defaulted;
  std::vector<int> proven;
  auto worker = [&] {
    for (;;) {
      Job job;
      {
        std::unique_lock<std::mutex> hold(lock);
        if (taken >= jobs.size()) {
          if (running == 0) return;
          hold.unlock();
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          continue;
        }
        job = jobs[taken++];
        if (settled[job.cls]) continue;
        ++running;
      }
      const int jobSeconds = job.again ? againSeconds : seconds;
      const int q = job.reply;
      const Place at = Geometry::Get(4, 4)->At(q);
      const auto t0 = Clock::now();
      Prover prover(tableLog2, job.again ? againWidth : width,
                    std::min(t0 + std::chrono::seconds(jobSeconds), runDeadline));
      prover.SetOptions(mobility, local, blackOrder, openLeaves);
      prover.SetCancel(&settled[job.cls]);
      const bool ok = job.move < 0 ? prover.Prove(Bit(0), Bit(q))
                                   : prover.Prove(Bit(0) | Bit(job.move), Bit(q));
      prover.SetCancel(nullptr);
      const double s = std::chrono::duration<double>(Clock::now() - t0).count();
      char what[64] = "";
      if (job.again) std::snprintf(what, sizeof what, ", again at width %d", againWidth);
      if (job.move >= 0) {
        const Place m = Geometry::Get(4, 4)->At(job.move);
        const std::size_t used = std::strlen(what);
        std::snprintf(what + used, sizeof what - used, ", White %d,%d,%d", m.i, m.j, m.k);
      }
      // The walks run one at a time on the one table: a walk that meets a position another
      // class stored plays the stored move, so the table the engine gets is the one walked.
      std::unique_lock<std::mutex> hold(lock);
      --running;
      if (settled[job.cls]) {
        std::fprintf(stderr,
                     "  reply %d,%d,%d%s: %s after %.1f s, %llu nodes; the class was "
                     "proven by another move\n",
                     at.i, at.j, at.k, what, ok ? "proven" : "stopped", s,
                     static_cast<unsigned long long>(prover.Nodes()));
        continue;
      }
      const std::size_t before = table.size();
      std::map<std::uint64_t, int> kept;
      std::set<std::uint64_t> keptDefaulted;
      if (ok) kept = table, keptDefaulted = defaulted;
      bool walked = false;
      Walk walk(prover, table, defaulted);
      walk.reproveSeconds = jobSeconds;
      walk.firstMove = job.move;
      // A walk under way at the run's end gets five more minutes to prove positions again.
      if (untilSeconds > 0) walk.until = runDeadline + std::chrono::seconds(300);
      if (ok) {
        Position pos;
        std::string reason;
        Position::FromMoves(4, 4, Rule::kNormal, {Place{0, 0, 0}, at}, &pos, &reason);
        walked = walk.Go(pos);
        if (!walked) table.swap(kept), defaulted.swap(keptDefaulted);  // a failed walk leaves none
      }
      const std::size_t added = table.size() - before;
      std::fprintf(
          stderr,
          "  reply %d,%d,%d%s: %s in %.1f s, %llu nodes; walk %s: %llu positions, %llu "
          "by threat sequences, %llu proven again (%llu wider), %llu zone sequences followed, "
          "%zu stored "
          "(%.1f s since start)\n",
          at.i, at.j, at.k, what, ok ? "proven" : "not proven", s,
          static_cast<unsigned long long>(prover.Nodes()),
          ok ? (walked ? "won" : walk.failure.c_str()) : "skipped",
          static_cast<unsigned long long>(walk.positions),
          static_cast<unsigned long long>(walk.threatSettled),
          static_cast<unsigned long long>(walk.reproofs),
          static_cast<unsigned long long>(walk.widened),
          static_cast<unsigned long long>(walk.zoneFollowed), added, elapsed());
      if (ok && walked) {
        proven.push_back(q);
        settled[job.cls] = true;
      } else if (!ok && !job.again && againSeconds > 0) {
        searchAgain(job);
      }
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();

  std::sort(proven.begin(), proven.end());
  WriteTables(argc, argv, table, provenFile, proven);
  std::fprintf(stderr, "%zu of %zu classes proven, %zu positions stored, %.1f s on %d threads\n",
               proven.size(), replies.size(), table.size(), elapsed(), threads);
  return 0;
}
