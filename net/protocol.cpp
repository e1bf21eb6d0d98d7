// Parsing and formatting the lines of the network game's protocol.
#include "net/protocol.h"

#include <vector>

namespace cubilon {
namespace net {

namespace {

// The longest BYE text kept: the reasons either side gives are short sentences.
constexpr std::size_t kMaxByeText = 200;

// Both lists stand in the order of their enums, Offer and Refusal: Parse casts the index it finds
// to the enum and Format indexes the list with the enum, so a new value must be added at the same
// position in both.
const char* const kOfferWords[] = {"new", "undo"};
const char* const kRefusalWords[] = {"code", "busy", "locked"};

// Splits at every single blank and keeps empty fields, so "PING " gives two fields and a doubled
// blank adds one; the field counts in Parse then refuse such lines. The loop runs while at <=
// size, so even an empty line gives one empty field. The views point into the caller's line and
// live no longer than it.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at <= line.size()) {
    const std::size_t blank = line.find(' ', at);
    const std::size_t end = blank == std::string_view::npos ? line.size() : blank;
    fields.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return fields;
}

// Upper-case digits are refused, so a value has one spelling only.
bool Hex(std::string_view text, std::size_t digits) {
  if (text.size() != digits) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// A whole number lo .. hi of plain digits, no sign, no leading zero.
bool Number(std::string_view text, int lo, int hi, int* out) {
  // At most three digits get through, so value stays within 999 and cannot overflow however long
  // the field was.
  if (text.empty() || text.size() > 3 || (text.size() > 1 && text[0] == '0')) return false;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < lo || value > hi) return false;
  *out = value;
  return true;
}

// Gives the index of the matching word, which the callers cast to an enum; out is left alone when
// no word matches.
template <std::size_t N>
bool Word(std::string_view text, const char* const (&words)[N], int* out) {
  for (std::size_t n = 0; n < N; ++n)
    if (text == words[n]) {
      *out = static_cast<int>(n);
      return true;
    }
  return false;
}

bool Fail(std::string* reason, const char* why) {
  *reason = why;
  return false;
}

// What follows the first blank: the free text of SAY and BYE.
std::string_view Rest(std::string_view line) {
  // Only the first blank is dropped: "SAY  hi" gives " hi", with its leading blank kept.
  const std::size_t blank = line.find(' ');
  return blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
}

}  // namespace

// Decodes each character from its lead byte and the continuation bytes after it. The bytes C3 A9
// give 3 from the lead, then (3 << 6) | 0x29 = 0xE9, one character. An empty text is valid with a
// count of 0, and chars is written only on success.
bool Utf8Chars(std::string_view text, int* chars) {
  int count = 0;
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    int more = 0;
    std::uint32_t code = 0;
    if (c < 0x80) {
      code = c;
    } else if (c >= 0xC2 && c <= 0xDF) {
      more = 1, code = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2, code = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3, code = c & 0x07u;
    } else {
      return false;
    }
    // Must come before the loop below, which reads up to text[at + more]: a two-byte lead at index
    // 4 of a 5-byte text needs index 5 and is refused here.
    if (at + static_cast<std::size_t>(more) >= text.size()) return false;  // cut short
    for (int n = 1; n <= more; ++n) {
      const unsigned char d = static_cast<unsigned char>(text[at + static_cast<std::size_t>(n)]);
      if ((d & 0xC0) != 0x80) return false;
      code = (code << 6) | (d & 0x3Fu);
    }
    // Overlong forms, surrogates and values beyond Unicode are not characters.
    const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    // The index is the number of continuation bytes: E0 80 80 decodes to 0, below the 0x800 a
    // three-byte form must reach, and is refused.
    if (code < least[more] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    at += static_cast<std::size_t>(more) + 1;
    ++count;
  }
  *chars = count;
  return true;
}

// The message is built in a local and copied to out only once every check has passed, so a refused
// line leaves the caller's message as it was; reason is written only on refusal.
bool Parse(std::string_view line, Message* out, std::string* reason) {
  // This covers the free texts too, so no SAY or BYE can carry a line feed that would split it
  // into two lines when sent again.
  for (const char ch : line) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) return Fail(reason, "control character in a line");
  }
  // The line feed is already stripped but counts towards the limit: 511 bytes pass here, 512 do
  // not.
  if (line.size() + 1 > kMaxLine) return Fail(reason, "line longer than 512 bytes");
  const std::vector<std::string_view> f = Fields(line);
  const std::string_view word = f[0];
  Message m;
  // The count includes the message word itself. Each branch tests it first, so that || stops
  // before f[1] or a later field is read from a shorter line.
  auto fields = [&](std::size_t count) { return f.size() == count; };

  // Free texts first: they may hold blanks and bytes beyond ASCII.
  if (word == "SAY") {
    m.kind = Kind::kSay;
    const std::string_view text = Rest(line);
    int chars = 0;
    if (!Utf8Chars(text, &chars)) return Fail(reason, "SAY text is not UTF-8");
    // The limit is in characters, not bytes, so 15 four-byte characters pass with 60 bytes. A bare
    // "SAY" has an empty text and is refused here with a count of 0.
    if (chars < 1 || chars > kMaxSayChars) return Fail(reason, "SAY text of 1 to 15 characters expected");
    m.text = std::string(text);
    *out = m;
    return true;
  }
  if (word == "BYE") {
    m.kind = Kind::kBye;
    const std::string_view text = Rest(line);
    for (const char ch : text)
      if (static_cast<unsigned char>(ch) >= 0x80) return Fail(reason, "BYE text beyond ASCII");
    // A long text is shortened rather than refused; as it is pure ASCII by now, the cut cannot
    // split a character.
    m.text = std::string(text.substr(0, kMaxByeText));
    *out = m;
    return true;
  }
  for (const char ch : line)
    if (static_cast<unsigned char>(ch) >= 0x80) return Fail(reason, "byte beyond ASCII in a line");

  int value = 0;
  if (word == "CUBILON") {
    m.kind = Kind::kGreeting;
    if (!fields(3) || !Number(f[1], 0, 999, &m.version) || !Hex(f[2], kNonceHex))
      return Fail(reason, "CUBILON VERSION NONCE expected");
    m.nonce = std::string(f[2]);
  } else if (word == "JOIN") {
    m.kind = Kind::kJoin;
    if (!fields(3) || !Hex(f[1], kNonceHex) || !Hex(f[2], kProofHex))
      return Fail(reason, "JOIN NONCE PROOF expected");
    m.nonce = std::string(f[1]);
    m.proof = std::string(f[2]);
  } else if (word == "WELCOME") {
    m.kind = Kind::kWelcome;
    if (!fields(2) || !Hex(f[1], kProofHex)) return Fail(reason, "WELCOME PROOF expected");
    m.proof = std::string(f[1]);
  } else if (word == "REFUSED") {
    m.kind = Kind::kRefused;
    if (!fields(2) || !Word(f[1], kRefusalWords, &value)) return Fail(reason, "REFUSED code, busy or locked expected");
    m.refusal = static_cast<Refusal>(value);
  } else if (word == "GAME") {
    m.kind = Kind::kGame;
    int misere = 0;
    // The order matters: m.n is read and held to 2 .. 6 before it bounds the length and the move
    // count. With N = 3 the length may be 2 or 3 and the count 0 .. 27.
    if (!fields(6) || !Number(f[1], 2, 6, &m.n) || !Number(f[2], 2, m.n, &m.length) ||
        !Number(f[3], 0, 1, &misere) || !(f[4] == "white" || f[4] == "black") ||
        !Number(f[5], 0, m.n * m.n * m.n, &m.count))
      return Fail(reason, "GAME N L M COLOUR COUNT expected");
    m.loseToWin = misere == 1;
    m.white = f[4] == "white";
  } else if (word == "MOVE") {
    m.kind = Kind::kMove;
    // With a wrong number of fields the view is empty and fails the size test below, before any
    // character of it is read.
    const std::string_view at = fields(2) ? f[1] : std::string_view();
    if (at.size() != 5 || at[1] != ',' || at[3] != ',' || !Number(at.substr(0, 1), 0, 5, &m.i) ||
        !Number(at.substr(2, 1), 0, 5, &m.j) || !Number(at.substr(4, 1), 0, 5, &m.k))
      return Fail(reason, "MOVE i,j,k expected");
  } else if (word == "OFFER" || word == "ACCEPT" || word == "DECLINE") {
    m.kind = word == "OFFER" ? Kind::kOffer : word == "ACCEPT" ? Kind::kAccept : Kind::kDecline;
    // 216 is 6 * 6 * 6, the places of the largest board; N is not known here, so a smaller board's
    // limit is not applied.
    if (!fields(3) || !Word(f[1], kOfferWords, &value) || !Number(f[2], 0, 216, &m.count))
      return Fail(reason, "new or undo and a move count expected");
    m.offer = static_cast<Offer>(value);
  } else if (word == "RESIGN" || word == "PING" || word == "PONG") {
    m.kind = word == "RESIGN" ? Kind::kResign : word == "PING" ? Kind::kPing : Kind::kPong;
    if (!fields(1)) return Fail(reason, "no fields expected");
  } else {
    return Fail(reason, "unknown message");
  }
  *out = m;
  return true;
}

// Writes the fields as they stand and only cuts texts: numbers or hex digits outside the ranges of
// Parse give a line that Parse refuses.
std::string Format(const Message& m) {
  std::string line;
  switch (m.kind) {
    case Kind::kGreeting:
      line = "CUBILON " + std::to_string(m.version) + " " + m.nonce;
      break;
    case Kind::kJoin:
      line = "JOIN " + m.nonce + " " + m.proof;
      break;
    case Kind::kWelcome:
      line = "WELCOME " + m.proof;
      break;
    case Kind::kRefused:
      line = std::string("REFUSED ") + kRefusalWords[static_cast<int>(m.refusal)];
      break;
    case Kind::kGame:
      // N = 3, length 3, loseToWin false, White and two moves give "GAME 3 3 0 white 2".
      line = "GAME " + std::to_string(m.n) + " " + std::to_string(m.length) + " " +
             (m.loseToWin ? "1 " : "0 ") + (m.white ? "white " : "black ") + std::to_string(m.count);
      break;
    case Kind::kMove:
      line = "MOVE " + std::to_string(m.i) + "," + std::to_string(m.j) + "," + std::to_string(m.k);
      break;
    case Kind::kOffer:
    case Kind::kAccept:
    case Kind::kDecline:
      line = std::string(m.kind == Kind::kOffer ? "OFFER " : m.kind == Kind::kAccept ? "ACCEPT " : "DECLINE ") +
             kOfferWords[static_cast<int>(m.offer)] + " " + std::to_string(m.count);
      break;
    case Kind::kResign:
      line = "RESIGN";
      break;
    case Kind::kSay:
      // The cut counts bytes; a text of at most 15 valid characters takes at most 60 and is never
      // shortened.
      line = "SAY " + m.text.substr(0, kMaxSayBytes);
      break;
    case Kind::kPing:
      line = "PING";
      break;
    case Kind::kPong:
      line = "PONG";
      break;
    case Kind::kBye:
      // An empty text leaves out the blank as well; Parse reads "BYE" with or without it as an
      // empty text.
      line = m.text.empty() ? "BYE" : "BYE " + m.text.substr(0, kMaxByeText);
      break;
  }
  return line + "\n";
}

// All other fields keep their defaults, so this suits RESIGN, PING, PONG and a BYE without text; a
// greeting made this way would have no nonce and fail in Parse.
std::string FormatLine(Kind kind) {
  Message m;
  m.kind = kind;
  return Format(m);
}

std::string FormatRefusal(Refusal refusal) {
  Message m;
  m.kind = Kind::kRefused;
  m.refusal = refusal;
  return Format(m);
}

// The text may have any length, since Format cuts it to kMaxByeText.
std::string FormatBye(std::string_view text) {
  Message m;
  m.kind = Kind::kBye;
  m.text = std::string(text);
  return Format(m);
}

}  // namespace net
}  // namespace cubilon
