// The network game's wire protocol: one message per text line, parsed and checked field by
// field, and formatted back. Plain C++17; no sockets, no toolkit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cubilon {
namespace net {

constexpr int kVersion = 1;
// The longest line either side sends or takes, its line feed included.
constexpr std::size_t kMaxLine = 512;
// Characters of a SAY text, and the bytes its UTF-8 may take.
constexpr int kMaxSayChars = 15;
constexpr std::size_t kMaxSayBytes = 4 * kMaxSayChars;
// Nonces are 16 random bytes, written as 32 lower-case hex digits; proofs are HMAC-SHA256
// values, 64 hex digits.
constexpr std::size_t kNonceHex = 32;
constexpr std::size_t kProofHex = 64;

enum class Kind {
  kGreeting,  // CUBILON VERSION NONCE: the host's first line
  kJoin,      // JOIN NONCE PROOF: the joiner's nonce and its proof of the code
  kWelcome,   // WELCOME PROOF: the host's proof of the code; the game follows
  kRefused,   // REFUSED code|busy|locked: the host turns the joiner away and closes
  kGame,      // GAME N L M COLOUR COUNT: rules, the receiver's colour, COUNT moves follow
  kMove,      // MOVE i,j,k
  kOffer,     // OFFER new|undo COUNT: a proposal made at COUNT moves on the board
  kAccept,    // ACCEPT new|undo COUNT
  kDecline,   // DECLINE new|undo COUNT
  kResign,    // RESIGN
  kSay,       // SAY TEXT: a short message for the other player
  kPing,      // PING: answered by PONG
  kPong,      // PONG
  kBye,       // BYE [TEXT]: the sender closes; the text says why
};

enum class Offer { kNew, kUndo };
enum class Refusal { kCode, kBusy, kLocked };

struct Message {
  Kind kind = Kind::kPing;
  int version = 0;
  std::string nonce, proof;  // hex digits, as sent
  Refusal refusal = Refusal::kCode;
  int n = 0, length = 0;  // GAME: places per edge 2 .. 6, winning length 2 .. N
  bool loseToWin = false;
  bool white = false;  // GAME: the receiver plays White
  int count = 0;       // GAME: moves that follow; OFFER, ACCEPT, DECLINE: moves on the board
  int i = 0, j = 0, k = 0;  // MOVE, each 0 .. 5 (the session checks them against N)
  Offer offer = Offer::kNew;
  std::string text;  // SAY, BYE
};

// Parses one line without its line feed. False, with a short reason, for anything that is not
// exactly one message of the protocol: an unknown word, a missing or extra field, a number out
// of range, a control character, a byte beyond ASCII outside a SAY text or BYE text.
bool Parse(std::string_view line, Message* out, std::string* reason);

// The line for a message, its line feed included. Texts longer than their limit are cut.
std::string Format(const Message& message);

// Shorthands for the messages without fields.
std::string FormatLine(Kind kind);
std::string FormatRefusal(Refusal refusal);
std::string FormatBye(std::string_view text);

// Whether a text holds whole UTF-8 characters only, and how many.
bool Utf8Chars(std::string_view text, int* chars);

}  // namespace net
}  // namespace cubilon
