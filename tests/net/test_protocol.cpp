// The wire protocol's lines: what parses, what is refused and why, and that formatting gives
// back a line that parses to the same message.
#include <gtest/gtest.h>

#include <string>

#include "net/protocol.h"

using namespace cubilon::net;

namespace {

const std::string kNonce(32, 'a');
const std::string kProof(64, '0');

TEST(NetProtocol, EveryMessageFormatsToALineThatParsesBack) {
  const std::string lines[] = {
      "CUBILON 1 " + kNonce, "JOIN " + kNonce + " " + kProof, "WELCOME " + kProof,
      "REFUSED busy",        "GAME 4 3 1 black 12",            "MOVE 0,5,3",
      "OFFER undo 7",        "ACCEPT new 0",                   "DECLINE undo 216",
      "RESIGN",              "SAY hi there \xc3\xa9",          "PING",
      "PONG",                "BYE wrong move",                 "BYE",
  };
  for (const std::string& line : lines) {
    Message m;
    std::string reason;
    ASSERT_TRUE(Parse(line, &m, &reason)) << line << ": " << reason;
    EXPECT_EQ(Format(m), line + "\n");
  }
}

TEST(NetProtocol, FieldsAreReadAsTheirMeaning) {
  Message m;
  std::string reason;
  ASSERT_TRUE(Parse("GAME 5 4 1 white 3", &m, &reason));
  EXPECT_EQ(m.kind, Kind::kGame);
  EXPECT_EQ(m.n, 5);
  EXPECT_EQ(m.length, 4);
  EXPECT_TRUE(m.loseToWin);
  EXPECT_TRUE(m.white);
  EXPECT_EQ(m.count, 3);
  ASSERT_TRUE(Parse("MOVE 1,2,3", &m, &reason));
  EXPECT_EQ(m.i * 100 + m.j * 10 + m.k, 123);
}

TEST(NetProtocol, MalformedLinesAreRefused) {
  const std::string bad[] = {
      "",                                // empty
      "HELLO",                           // unknown word
      "move 1,1,1",                      // words are upper case
      "PING now",                        // extra field
      "PING ",                           // trailing blank
      "MOVE 1,1",                        // two coordinates
      "MOVE 1,1,6",                      // beyond any board
      "MOVE 1, 1,1",                     // blank inside
      "MOVE 01,1,1",                     //
      "GAME 7 3 0 white 0",              // N beyond 6
      "GAME 3 4 0 white 0",              // L beyond N
      "GAME 3 3 2 white 0",              // misere flag not 0 or 1
      "GAME 3 3 0 red 0",                // no such colour
      "GAME 2 2 0 white 9",              // more moves than places
      "GAME 3 03 0 white 0",             // leading zero
      "OFFER draw 1",                    // no such offer
      "OFFER new -1",                    // a sign
      "OFFER new 217",                   //
      "CUBILON 1 " + kNonce.substr(1),   // short nonce
      "CUBILON 1 " + std::string(32, 'A'),  // upper-case hex
      "JOIN " + kNonce,                  // no proof
      "REFUSED maybe",                   //
      "SAY",                             // no text
      "SAY ",                            // empty text
      "SAY 0123456789abcdef",            // 16 characters
      "SAY \xc3",                        // cut UTF-8
      "SAY \xc0\xaf",                    // overlong UTF-8
      "SAY a\tb",                        // control character
      "PING\x7f",                        //
      "MOVE 1,1,1\xff",                  // beyond ASCII outside a text
      "BYE caf\xc3\xa9",                 // BYE texts are ASCII
      "PING" + std::string(600, ' '),    // longer than a line may be
  };
  for (const std::string& line : bad) {
    Message m;
    std::string reason;
    EXPECT_FALSE(Parse(line, &m, &reason)) << "'" << line << "'";
    EXPECT_FALSE(reason.empty());
  }
}

TEST(NetProtocol, SayCountsCharactersNotBytes) {
  Message m;
  std::string reason;
  // Fifteen two-byte characters are a SAY; sixteen are not.
  std::string text;
  for (int n = 0; n < 15; ++n) text += "\xc3\xa9";
  EXPECT_TRUE(Parse("SAY " + text, &m, &reason)) << reason;
  EXPECT_FALSE(Parse("SAY " + text + "\xc3\xa9", &m, &reason));
}

}  // namespace
