// Fuzzes the engine's request parser and the position it builds from a move list: every line
// either parses into a position whose chosen move is legal, or is refused with a reason.
// Searches are capped in nodes so each input stays quick.
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/protocol.h"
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
