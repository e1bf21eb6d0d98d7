// The computer opponent: positions of the k-in-a-row game on an N x N x N lattice, and a search
// that chooses a move within a deadline and can be stopped from another thread through the
// caller's flag. Plain C++17 and threads; it knows nothing of the scene or of any toolkit.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cubilon {
namespace engine {

constexpr int kMinN = 2;
constexpr int kMaxN = 6;
constexpr int kMaxPlaces = kMaxN * kMaxN * kMaxN;
constexpr int kMaxLines = 2048;  // 1940 lines for N 6, L 2, the largest table

enum class Rule : int { kNormal = 0, kLoseToWin = 1 };  // kLoseToWin: completing a line loses
enum Color : int { kBlack = 0, kWhite = 1 };            // White moves first
enum class Outcome : int { kOpen, kWhiteWins, kBlackWins, kDraw };

// A lattice place; each coordinate 0 .. N-1.
struct Place {
  int i = 0, j = 0, k = 0;
  bool operator==(const Place& o) const { return i == o.i && j == o.j && k == o.k; }
  bool operator!=(const Place& o) const { return !(*this == o); }
};

// A set of places as four 64-bit words, bit p for the place with index p (see Geometry::Index).
struct Bits {
  std::uint64_t w[4] = {0, 0, 0, 0};
  bool Test(int p) const { return (w[p >> 6] >> (p & 63)) & 1u; }
  void Set(int p) { w[p >> 6] |= std::uint64_t{1} << (p & 63); }
  void Clear(int p) { w[p >> 6] &= ~(std::uint64_t{1} << (p & 63)); }
  bool Any() const { return (w[0] | w[1] | w[2] | w[3]) != 0; }
  int Count() const;
  int First() const;  // lowest index, -1 when empty
  Bits operator&(const Bits& o) const;
  Bits operator|(const Bits& o) const;
  Bits operator~() const;
};

// The fixed facts of one lattice size and winning length: every line of L places along the 13
// directions, the lines through each place, and the maps of the lattice onto itself that keep
// lines lines (the cube's 48 rotations and reflections; for N 4, L 4 also the maps that permute
// layers, 192 in all). One shared, immutable table per (N, L), built on first use.
struct Geometry {
  int n = 0;       // places per edge
  int len = 0;     // L, the winning length
  int places = 0;  // n * n * n
  int lineCount = 0;
  std::vector<std::uint8_t> linePlaces;   // lineCount * len place indices, in line order
  std::vector<std::uint16_t> placeFirst;  // places + 1 offsets into placeLines
  std::vector<std::uint16_t> placeLines;  // the lines through each place
  std::vector<std::vector<std::uint8_t>> symmetries;  // place -> image place; [0] is the identity

  int Index(const Place& p) const { return (p.i * n + p.j) * n + p.k; }
  Place At(int index) const { return Place{index / (n * n), (index / n) % n, index % n}; }
  // Point reflection through the centre.
  int Reflect(int index) const { return places - 1 - index; }
  // The table for N 2..6 and L 2..N; nullptr for anything else.
  static const Geometry* Get(int n, int len);
};

// A game position. Plays and undoes moves while it keeps, per line and colour, the number of
// stones, per place the lines it would complete or bring to one short, a line-count value and a
// Zobrist key, so that the search reads threats without scanning the lattice.
class Position {
 public:
  Position() = default;

  // From a move list, White's first. False with a reason for N or L out of range, a place out
  // of range or taken, or a move after the game was decided.
  static bool FromMoves(int n, int len, Rule rule, const std::vector<Place>& moves, Position* out,
                        std::string* reason);

  int N() const { return m_geo->n; }
  int L() const { return m_geo->len; }
  Rule GetRule() const { return m_rule; }
  const Geometry& Geo() const { return *m_geo; }
  Color ToMove() const { return m_toMove; }
  int MoveCount() const { return m_moveCount; }
  int Owner(int index) const { return m_cell[index]; }  // -1 free, else the colour
  bool IsFree(const Place& p) const;
  std::uint64_t Key() const { return m_key; }
  // The smallest key over the lattice's symmetry maps, the same for every image of the
  // position; *symmetry (when given) receives the map that produced it.
  std::uint64_t CanonicalKey(int* symmetry = nullptr) const;
  Place MoveAt(int ply) const { return m_geo->At(m_history[ply]); }

  // True once some line holds L stones of one colour: the same test the game applies after
  // every move. The colour that made the line is then DecidedBy().
  bool Decided() const { return m_decidedBy >= 0; }
  int DecidedBy() const { return m_decidedBy; }
  bool Full() const { return m_moveCount == m_geo->places; }
  Outcome Result() const;  // kOpen while moves remain; a full board with no line is a draw
  // The free places, or none once the game is decided.
  std::vector<Place> LegalMoves() const;

  bool Play(const Place& p);  // false (and no change) for an illegal move
  void PlayIndex(int index);  // for the search: index must be a legal move
  void Undo();

  // Places that complete a line of colour c now (free places only).
  const Bits& Completing(int c) const { return m_complete[c]; }
  // Places that would bring a line of colour c, with no stone of the other, to one short.
  const Bits& Threatening(int c) const { return m_threaten[c]; }
  Bits FreePlaces() const;
  // Sum over the lines still open for colour c of a weight growing with its stones there.
  int LineScore(int c) const { return m_score[c]; }
  // The same sum restricted to the lines through one place.
  int PlaceScore(int c, int index) const { return m_placeScore[c][index]; }
  int LineCount(int line, int c) const { return m_count[line][c]; }

 private:
  void Init(const Geometry* geo, Rule rule);
  void Remove(int line);  // takes a line's share out of the threat sets and scores
  void Add(int line);     // puts it back after its counts changed

  const Geometry* m_geo = nullptr;
  Rule m_rule = Rule::kNormal;
  Color m_toMove = kWhite;
  int m_moveCount = 0;
  int m_decidedBy = -1;
  int m_decidedAt = -1;  // the ply whose move made the first line
  std::uint64_t m_key = 0;
  signed char m_cell[kMaxPlaces] = {};
  std::uint8_t m_history[kMaxPlaces] = {};
  std::uint8_t m_count[kMaxLines][2] = {};
  std::uint8_t m_completeCount[2][kMaxPlaces] = {};
  std::uint8_t m_threatenCount[2][kMaxPlaces] = {};
  Bits m_complete[2];
  Bits m_threaten[2];
  Bits m_occupied;
  int m_score[2] = {0, 0};
  int m_placeScore[2][kMaxPlaces] = {};
};

struct SearchOptions {
  int level = 4;                // 1 (a beginner beats it) .. 4 (full strength)
  int moveTimeMs = 0;           // the longest the answer may take; 0: the level's own
  std::uint64_t seed = 0;       // 0: deterministic; any other value varies the play among equals
  std::uint64_t nodeLimit = 0;  // 0: none; a cap on searched positions (tests, fuzzing)
  bool reference = false;  // plain alpha-beta without threat search: the match tool's yardstick
  // The caller's stop flag, polled by the search from its own thread: raising it from any thread
  // makes Choose return its best move so far within a few milliseconds. It belongs to one call,
  // so a stop meant for a finished search can never reach the next one. Null: none.
  const std::atomic<bool>* stop = nullptr;
};

// What decided a move, in the order Choose tries them (the 4 x 4 x 4 strategy's sources first).
enum class MoveSource : int {
  kNone,     // no move: the game is decided or the board full
  kWin,      // completes the mover's line
  kBlock,    // blocks the other's single line one short
  kLost,     // every move loses: the other has two lines one short, or no place is safe
  kLook,     // level 1: one of the best-looking places, at random
  kOpening,  // a known opening move
  kOnly,     // "Lose to win": the one place that completes no line of the mover's
  kBook,     // the stored 3 x 3 x 3 "Lose to win" table
  kSolved,   // the exact 3 x 3 x 3 "Lose to win" search
  kMirror,   // point reflection through the centre under "Lose to win"
  kThreats,  // the first move of a winning threat sequence
  kEnding,   // the exact "Lose to win" ending search on the larger lattices
  kSearch,   // the alpha-beta search
  kTable,    // the stored 4 x 4 x 4 strategy table
  kDefault,  // the 4 x 4 x 4 strategy's default move
};
// The source's name as the protocol and the match tool print it: "win", "search", ...; "" for
// kNone.
const char* MoveSourceName(MoveSource source);

struct SearchResult {
  bool hasMove = false;  // false when the game is decided or the board is full
  Place move;
  int score = 0;  // from the mover's side; beyond kWinScore - 1000 a proven result
  int depth = 0;  // the deepest completed iteration
  std::uint64_t nodes = 0;
  double ms = 0;
  bool proven = false;  // score is a proven win or loss
  MoveSource source = MoveSource::kNone;
  // The colour that wins by force from this position (kWhite, kBlack), -1 when not known: set
  // only from a proof (a line completed now, a proven score, a stored strategy, the exact
  // "Lose to win" ending search finding every move lost), never from a judgement.
  int winner = -1;
};

constexpr int kWinScore = 30000;

// Chooses moves. Owns its tables (allocated once, in the constructor) and is meant for one
// search at a time; SearchOptions::stop ends a running Choose early.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  SearchResult Choose(const Position& position, const SearchOptions& options);

  struct Impl;

 private:
  std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
}  // namespace cubilon
