// Fuzzes the engine's request parser and position builders: every line either parses into a
// position whose chosen move is legal, or is refused with a reason; lattices of any bytes build
// a position or are refused. Searches are capped in nodes so each input stays quick.
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "fuzz/fuzz_support.h"

using namespace cubilon::engine;

namespace {

Engine& SharedEngine() {
  static Engine engine;
  return engine;
}

void Choose(const Position& p, int level, std::uint64_t seed) {
  SearchOptions o;
  o.level = level;
  o.seed = seed;
  o.moveTimeMs = 20;
  o.nodeLimit = 3000;
  const SearchResult r = SharedEngine().Choose(p, o);
  Check(r.hasMove == !p.LegalMoves().empty());
  if (r.hasMove) Check(p.IsFree(r.move));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0 && data[0] == 0xFF) {
    // A lattice copied out of a scene: N, the adjustment, the rule, then one byte per place.
    Reader in{data + 1, size - 1};
    const int n = in.Byte() % 8;
    const int adjust = static_cast<int>(in.Byte()) - 128;
    const Rule rule = (in.Byte() & 1) ? Rule::kLoseToWin : Rule::kNormal;
    signed char owner[kMaxPlaces];
    for (auto& o : owner) o = static_cast<signed char>(static_cast<int>(in.Byte() % 3) - 1);
    Position p;
    std::string reason;
    if (Position::FromLattice(n, adjust, rule, owner, &p, &reason))
      Choose(p, 1 + in.Byte() % 4, in.Byte());
    else
      Check(!reason.empty());
    return 0;
  }
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    const std::string line = text.substr(from, to - from);
    Request request;
    std::string reason;
    if (ParseRequest(line, &request, &reason)) {
      Choose(request.position, request.options.level, request.options.seed);
    } else {
      Check(!reason.empty());
    }
    from = to + 1;
  }
  return 0;
}
