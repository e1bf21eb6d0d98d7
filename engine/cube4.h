// White's proven strategy on the 4 x 4 x 4 lattice, L 4, normal rule, after the corner opening
// 0,0,0: the stored table the offline solver writes, and the threat-sequence search that settles
// every position the table leaves out. Both the solver and the engine use these, so that the
// strategy the solver checked is the one the engine plays.
#pragma once

#include <cstdint>

#include "engine/engine.h"

namespace cubilon {
namespace engine {
namespace cube4 {

// The 76 lines of the lattice as place masks (bit (i * 4 + j) * 4 + k).
const std::uint64_t* Lines();

// Places that complete a line of `me` now (the line holds three of mine, none of `other`).
std::uint64_t Completing(std::uint64_t me, std::uint64_t other);
// Places that bring a line of `me` with none of `other` to three.
std::uint64_t Threatening(std::uint64_t me, std::uint64_t other);

// A win by consecutive threats for the attacker, who is to move: every attacker move leaves a
// line one short, so the defender's reply is forced, until a move leaves two (or the attacker
// completes a line). Gives the sequence's first move, or -1 when none is found within
// `maxThreats` attacker moves and `budget` tried moves. Deterministic for the same stones.
// When seq is given it receives the attacker's moves (at most 32) and *seqLen their number.
int ThreatWin(std::uint64_t attacker, std::uint64_t defender, int maxThreats, int budget,
              std::uint8_t* seq = nullptr, int* seqLen = nullptr);
// True when the attacker's moves seq[0..len) still win as a threat sequence from these stones
// (the defender's replies are the forced ones): a check, no search.
bool ThreatReplay(std::uint64_t attacker, std::uint64_t defender, const std::uint8_t* seq, int len);

// The limit White's strategy uses for its threat sequences (a longer one than 32 cannot
// exist, so only the budget limits them; with it the search that found a sequence finds its
// rest again after each forced reply); the solver and the engine agree.
constexpr int kMaxThreats = 32;  // no limit but the budget: the search stays monotone
constexpr int kBudget = 600;

// The Zobrist number of a stone of colour c on place p, and a position's key up to the 192
// line-preserving maps of the lattice: the smallest over the maps; *map (when given) receives the
// map (an index into Geometry::symmetries) that produced it.
std::uint64_t Zobrist(int c, int p);
std::uint64_t CanonicalKey(std::uint64_t white, std::uint64_t black, int* map = nullptr);

// Black's first replies (place indices, one per class up to symmetry) whose classes the stored
// strategy covers: the solver proved White's win against them.
const int* ProvenReplies(int* count);

// White's stones and Black's stones of a 4 x 4 x 4 position as masks.
void Masks(const Position& pos, std::uint64_t* white, std::uint64_t* black);

// White's places in `among`, best first for the side `me`: those that bring a line of mine to
// three, then those that stop the other's, then by the lines through them (mine weigh more).
// The solver tries White's moves in this order; gives their number.
int RankedMoves(std::uint64_t me, std::uint64_t other, std::uint64_t among, int* list);
// The strategy's move where it stores none: the first of White's ranked moves, taken in the
// frame of the position's canonical image so that positions alike up to symmetry get the same
// move. -1 on a full board.
int DefaultMove(std::uint64_t white, std::uint64_t black);

// White's move by the proven strategy (normal rule, N 4, L 4, White to move, the game opened at a
// corner): an immediate win, a threat sequence's first move, the block of Black's single threat,
// the stored table's move, or, in a game that has followed the strategy from a proven reply
// class on, the default move; -1 when none applies (a position off the proven strategy).
// *source (when given) tells which: kWin, kBlock, kThreats, kTable or kDefault.
int WhiteMove(const Position& pos, MoveSource* source = nullptr);
// The strategy's move for a position it reaches, its history unchecked: as WhiteMove, with the
// default move wherever nothing else applies.
int StrategyMove(const Position& pos, MoveSource* source = nullptr);
// True when the game opened with a proven reply class and every White move since the opening
// is the strategy's.
bool OnStrategy(const Position& pos);
// The same without the table: a win, a threat sequence's first move, a block, or -1.
int ForcedMove(const Position& pos, MoveSource* source = nullptr);
// The stored table's move alone (canonical key lookup), -1 when the position is not stored.
int TableMove(const Position& pos);
int TableSize();

}  // namespace cube4
}  // namespace engine
}  // namespace cubilon
