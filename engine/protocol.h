// The line protocol of cubilon-engine: one request line in, one answer line out.
#pragma once

#include <string>

#include "engine/engine.h"

namespace cubilon {
namespace engine {

// A request is "N L M LEVEL MS SEED i,j,k ..." (M 0 normal, 1 lose to win; the moves so far,
// White's first). ParseRequest fills a position and options or gives the reason the line is
// malformed.
struct Request {
  Position position;
  SearchOptions options;
};
bool ParseRequest(const std::string& line, Request* out, std::string* reason);
// The answer line for one input line, without its newline: a move "i,j,k" followed by details
// and, where the engine knows the colour that wins by force, "winner white" or "winner black";
// "none" for a decided or full game, "error <reason>", or an empty string for a line to ignore
// (empty or starting with '#').
std::string Answer(Engine& engine, const std::string& line);

}  // namespace engine
}  // namespace cubilon
