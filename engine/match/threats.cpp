// cubilon-threats: a long threat-sequence search for the side to move, to re-examine positions of
// recorded games offline.
//
//   cubilon-threats [--max-length D] < requests
//
// Each line is a cubilon-engine request (N L M LEVEL MS SEED i,j,k ...); only the normal rule
// applies, LEVEL and SEED are ignored and MS is the time allowed. The search is the engine's
// threat sequence (search.cpp, Threats) without its length cap: every move of the mover leaves a
// line of its own one short, so the reply is forced (a block that itself leaves one of the
// other's lines one short must be answered by a move that blocks it and threatens again), until a
// move leaves two such lines and the other has no line to complete. Lengths 1, 2, ... are tried
// in turn until one wins, the time runs out, D is reached, or a length's search never met its
// limit: then no sequence of any length exists. One answer line per request:
//   i,j,k threats length D nodes X ms T    the first move of a winning sequence of D threats
//   none exhausted length D nodes X ms T   no winning sequence of any length (none reached D)
//   none cut length D nodes X ms T         none of up to D threats; longer ones not searched
//   error REASON
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/protocol.h"

using namespace cubilon::engine;

namespace {

using Clock = std::chrono::steady_clock;

struct ThreatSearch {
  Position pos;
  Clock::time_point end;
  std::uint64_t nodes = 0;
  bool stopped = false;
  bool limited = false;  // some line of play was cut by the length

  bool Poll() {
    if ((++nodes & 1023) == 0 && Clock::now() >= end) stopped = true;
    return stopped;
  }

  // As the engine's Threats: can the mover win by threats within depthLeft of them?
  bool Win(int depthLeft, int* first) {
    if (Poll()) return false;
    const int a = pos.ToMove(), d = 1 - a;
    const Bits win = pos.Completing(a);
    if (win.Any()) return *first = win.First(), true;
    const Bits theirs = pos.Completing(d);
    const int forcedCount = theirs.Count();
    if (forcedCount >= 2) return false;
    Bits candidates = pos.Threatening(a);
    if (forcedCount == 1) candidates = candidates & theirs;
    if (!candidates.Any()) return false;
    if (depthLeft <= 0) return limited = true, false;
    for (int w = 0; w < 4; ++w)
      for (std::uint64_t bits = candidates.w[w]; bits; bits &= bits - 1) {
        const int p = w * 64 + __builtin_ctzll(bits);
        pos.PlayIndex(p);
        bool won = false;
        if (!pos.Completing(d).Any()) {
          const Bits made = pos.Completing(a);
          const int count = made.Count();
          if (count >= 2) {
            won = true;
          } else if (count == 1) {
            pos.PlayIndex(made.First());
            int dummy;
            won = Win(depthLeft - 1, &dummy);
            pos.Undo();
          }
        }
        pos.Undo();
        if (won) return *first = p, true;
        if (stopped) return false;
      }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  int maxLength = 200;
  for (int i = 1; i + 1 < argc; i += 2)
    if (!std::strcmp(argv[i], "--max-length")) maxLength = std::atoi(argv[i + 1]);
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty() || line[0] == '#') continue;
    Request request;
    std::string reason;
    if (!ParseRequest(line, &request, &reason)) {
      std::cout << "error " << reason << '\n' << std::flush;
      continue;
    }
    if (request.position.GetRule() != Rule::kNormal) {
      std::cout << "error only the normal rule\n" << std::flush;
      continue;
    }
    if (request.position.Decided() || request.position.Full()) {
      std::cout << "none\n" << std::flush;
      continue;
    }
    ThreatSearch s;
    s.pos = request.position;
    const Clock::time_point start = Clock::now();
    s.end = start + std::chrono::milliseconds(request.options.moveTimeMs);
    int first = -1, length = 0;
    const char* verdict = "cut";
    for (int d = 1; d <= maxLength; ++d) {
      s.limited = false;
      if (s.Win(d, &first)) {
        length = d;
        verdict = nullptr;
        break;
      }
      if (s.stopped) break;
      length = d;
      if (!s.limited) {
        verdict = "exhausted";
        break;
      }
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    char text[160];
    if (!verdict) {
      const Place p = s.pos.Geo().At(first);
      std::snprintf(text, sizeof text, "%d,%d,%d threats length %d nodes %llu ms %.1f", p.i, p.j,
                    p.k, length, static_cast<unsigned long long>(s.nodes), ms);
    } else {
      std::snprintf(text, sizeof text, "none %s length %d nodes %llu ms %.1f", verdict, length,
                    static_cast<unsigned long long>(s.nodes), ms);
    }
    std::cout << text << '\n' << std::flush;
  }
  return 0;
}
