// The request line of cubilon-engine: strict parsing into a position, and the answer line.
#include "engine/protocol.h"

#include <cstdio>

namespace cubilon {
namespace engine {

namespace {

// One hour in milliseconds, small enough for the later cast to int.
constexpr std::uint64_t kMaxMs = 3600 * 1000;

// The carriage return counts as blank, so lines ending in CR LF parse like others.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A whole token of decimal digits with no sign, at most max; false otherwise.
bool ParseNumber(const std::string& s, std::size_t from, std::size_t to, std::uint64_t max,
                 std::uint64_t* out) {
  // Twenty digits are enough for the largest 64-bit number; leading zeros count towards them.
  if (from >= to || to - from > 20) return false;
  std::uint64_t v = 0;
  for (std::size_t i = from; i < to; ++i) {
    const char c = s[i];
    if (c < '0' || c > '9') return false;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    // Tests the bound before multiplying, so v cannot overflow. The first test keeps max - digit
    // from wrapping below zero. For "12" with max 6, v is 1 at the digit 2 and (6 - 2) / 10 is 0,
    // so it is refused.
    if (digit > max || v > (max - digit) / 10) return false;
    v = v * 10 + digit;
  }
  *out = v;
  return true;
}

}  // namespace

bool ParseRequest(const std::string& line, Request* out, std::string* reason) {
  // Tokens as [begin, end) spans, so a long line is read once and never copied.
  std::vector<std::pair<std::size_t, std::size_t>> tokens;
  for (std::size_t i = 0; i < line.size();) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    // Blanks at the end of the line must not produce an empty token.
    if (i == line.size()) break;
    const std::size_t begin = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    tokens.emplace_back(begin, i);
    // Checked while splitting, so an overlong line is given up early.
    if (tokens.size() > 6 + kMaxPlaces) return *reason = "more moves than places", false;
  }
  if (tokens.size() < 6) return *reason = "expected N L M LEVEL MS SEED and moves", false;
  static const char* const kNames[6] = {"N", "L", "M", "LEVEL", "MS", "SEED"};
  // Upper bounds only, in the order of kNames; the lower ones follow below with reasons of their
  // own. LEVEL 7 gives "bad LEVEL", LEVEL 0 gives "LEVEL must be 1 to 4".
  static const std::uint64_t kMax[6] = {kMaxN, kMaxN, 1, 4, kMaxMs, ~std::uint64_t{0}};
  std::uint64_t v[6];
  for (int t = 0; t < 6; ++t)
    if (!ParseNumber(line, tokens[t].first, tokens[t].second, kMax[t], &v[t]))
      return *reason = std::string("bad ") + kNames[t], false;
  const int n = static_cast<int>(v[0]), len = static_cast<int>(v[1]);
  if (n < kMinN) return *reason = "N must be 2 to 6", false;
  if (len < 2 || len > n) return *reason = "L must be 2 to N", false;
  if (v[3] < 1) return *reason = "LEVEL must be 1 to 4", false;

  std::vector<Place> moves;
  for (std::size_t t = 6; t < tokens.size(); ++t) {
    std::uint64_t c[3];
    std::size_t at = tokens[t].first;
    const std::size_t end = tokens[t].second;
    for (int axis = 0; axis < 3; ++axis) {
      std::size_t stop = at;
      while (stop < end && line[stop] != ',') ++stop;
      // The first two numbers must stop at a comma and the third at the token's end, so both "1,2"
      // and "1,2,3,4" fail. The bound is kMaxN, not n: on N 3, "3,0,0" passes here and FromMoves
      // reports it as out of range. Token 6 is move 1, hence t - 5.
      if ((axis < 2) != (stop < end) || !ParseNumber(line, at, stop, kMaxN, &c[axis]))
        return *reason = "move " + std::to_string(t - 5) + " is not i,j,k", false;
      at = stop + 1;
    }
    moves.push_back(Place{static_cast<int>(c[0]), static_cast<int>(c[1]), static_cast<int>(c[2])});
  }
  if (!Position::FromMoves(n, len, v[2] ? Rule::kLoseToWin : Rule::kNormal, moves, &out->position,
                           reason))
    return false;
  out->options = SearchOptions{};
  out->options.level = static_cast<int>(v[3]);
  out->options.moveTimeMs = static_cast<int>(v[4]);
  out->options.seed = v[5];
  return true;
}

std::string Answer(Engine& engine, const std::string& line) {
  std::size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  // Comes before parsing, so blank lines and comments give an empty answer rather than an error.
  if (first == line.size() || line[first] == '#') return std::string();
  Request request;
  std::string reason;
  if (!ParseRequest(line, &request, &reason)) return "error " + reason;
  const SearchResult r = engine.Choose(request.position, request.options);
  // A game already decided by its last move parses without error, so it reaches Choose and ends
  // here.
  if (!r.hasMove) return "none";
  char text[160];
  std::snprintf(text, sizeof text, "%d,%d,%d %s score %d depth %d nodes %llu ms %.1f", r.move.i,
                r.move.j, r.move.k, MoveSourceName(r.source), r.score, r.depth,
                static_cast<unsigned long long>(r.nodes), r.ms);
  std::string answer = text;
  // Who wins by force, only where the engine knows it.
  if (r.winner >= 0) answer += r.winner == kWhite ? " winner white" : " winner black";
  return answer;
}

}  // namespace engine
}  // namespace cubilon
