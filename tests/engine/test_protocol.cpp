// The cubilon-engine request line: answers for good requests, every kind of malformed line,
// and the program itself driven through a pipe.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/protocol.h"

using namespace cubilon::engine;

namespace {

std::string FirstToken(const std::string& s) { return s.substr(0, s.find(' ')); }
// The first two tokens: the move and what decided it.
std::string MoveAndSource(const std::string& s) {
  return s.substr(0, s.find(' ', s.find(' ') + 1));
}

}  // namespace

TEST(EngineProtocol, AnswersEveryKindOfLine) {
  struct Case {
    const char* line;
    const char* answer;  // the move and its source, the first token, or the whole error
  };
  const Case cases[] = {
      {"", ""},
      {"   \t", ""},
      {"# 3 3 0 4 0 0", ""},
      {"3 3 0 4 0 0 1,1,1 0,0,0 2,2,2 0,0,1", "0,0,2 block"},
      {"3 3 0 4 0 0 1,1,1 0,0,0 0,0,1 2,2,2", "2,2,1 win"},
      {"3 3 0 4 0 0", "1,1,1 opening"},
      {"2 2 1 4 0 0 0,0,0 1,1,1", "0,0,1 lost"},  // every place completes White's line
      // Lose to win: one place is left that completes no line of White's.
      {"3 3 1 4 0 0 1,1,2 2,1,1 0,0,1 1,0,2 1,2,0 0,0,0 2,0,0 0,2,1 0,1,1 0,1,2 0,1,0 1,2,2 1,2,1 "
       "2,1,2 1,0,0 2,2,1 2,0,2 1,0,1 1,1,1 0,0,2 2,2,2 2,2,0",
       "2,1,0 only"},
      {"2 2 0 1 0 0 0,0,0 1,1,1 0,0,1", "none"},  // White made a line
      {"3 3 0 4 0", "error expected N L M LEVEL MS SEED and moves"},
      {"1 1 0 4 0 0", "error N must be 2 to 6"},
      {"7 3 0 4 0 0", "error bad N"},
      {"4 5 0 4 0 0", "error L must be 2 to N"},
      {"4 1 0 4 0 0", "error L must be 2 to N"},
      {"4 4 2 4 0 0", "error bad M"},
      {"4 4 0 0 0 0", "error LEVEL must be 1 to 4"},
      {"4 4 0 5 0 0", "error bad LEVEL"},
      {"4 4 0 -1 0 0", "error bad LEVEL"},
      {"4 4 0 4 99999999999 0", "error bad MS"},
      {"4 4 0 4 0 99999999999999999999999", "error bad SEED"},
      {"4 4 0 4 0 18446744073709551616", "error bad SEED"},
      {"3 3 0 4 0 0 1,1", "error move 1 is not i,j,k"},
      {"3 3 0 4 0 0 1,1,1,1", "error move 1 is not i,j,k"},
      {"3 3 0 4 0 0 1,,1", "error move 1 is not i,j,k"},
      {"3 3 0 4 0 0 a,b,c", "error move 1 is not i,j,k"},
      {"3 3 0 4 0 0 0,0,0 3,0,0", "error move 2 out of range"},
      {"3 3 0 4 0 0 0,0,0 0,0,0", "error move 2 on a taken place"},
      {"2 2 0 4 0 0 0,0,0 1,1,1 0,0,1 1,1,0", "error move 4 after the game was decided"},
      {"3 3 0 4 0 0 \x01\xff", "error move 1 is not i,j,k"},
  };
  Engine engine;
  for (const Case& c : cases) {
    const std::string answer = Answer(engine, c.line);
    const std::string want = c.answer;
    if (want.rfind("error", 0) == 0 || want.empty())
      EXPECT_EQ(answer, want) << c.line;
    else if (want.find(' ') != std::string::npos)
      EXPECT_EQ(MoveAndSource(answer), want) << c.line;
    else
      EXPECT_EQ(FirstToken(answer), want) << c.line;
  }
}

// Who wins by force ends the answer where the engine knows it, and is left out where not.
TEST(EngineProtocol, TheWinnerEndsTheAnswerWhereKnown) {
  const struct {
    const char* line;
    const char* winner;  // the answer's last two tokens, or "" for none
  } cases[] = {
      {"3 3 0 4 0 0 1,1,1 0,0,0 0,0,1 2,2,2", "winner white"},  // White completes a line
      {"2 2 1 4 0 0 0,0,0 1,1,1", "winner black"},  // every place completes White's line
      {"3 3 1 4 0 0 0,0,0", "winner black"},        // Black's stored table
      {"3 3 0 4 0 0", ""},                          // the known opening proves nothing
      {"3 3 0 4 0 0 1,1,1 0,0,0 2,2,2 0,0,1", ""},  // a single block
  };
  Engine engine;
  for (const auto& c : cases) {
    const std::string answer = Answer(engine, c.line);
    const std::size_t at = answer.find(" winner ");
    const std::string winner = at == std::string::npos ? "" : answer.substr(at + 1);
    EXPECT_EQ(winner, c.winner) << c.line << ": " << answer;
  }
}

TEST(EngineProtocol, MegabyteLinesAreAnsweredQuickly) {
  Engine engine;
  const std::string spaces(1 << 20, ' ');
  EXPECT_EQ(FirstToken(Answer(engine, spaces + "3 3 0 4 0 0" + spaces + "1,1,1" + spaces)),
            "0,0,0");
  std::string many = "3 3 0 4 0 0";
  while (many.size() < (1u << 20)) many += " 0,0,0";
  EXPECT_EQ(Answer(engine, many), "error more moves than places");
  EXPECT_EQ(Answer(engine, "3 3 0 4 0 0 " + std::string(1 << 20, '7')),
            "error move 1 is not i,j,k");
  EXPECT_EQ(Answer(engine, std::string(1 << 20, '\0')),
            "error expected N L M LEVEL MS SEED and moves");
}

// The program answers each request with one line, skips comments and empty lines, and keeps
// going after errors until the input ends.
TEST(EngineProtocol, TheProgramAnswersLineByLine) {
  const std::string input = std::string(CUBILON_TEST_OUT) + "/engine_requests.txt";
  std::FILE* f = std::fopen(input.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(
      "# a game\n\n3 3 0 4 0 0\nnonsense\n3 3 0 1 0 5 1,1,1\n2 2 0 4 0 0 0,0,0 1,1,1 0,0,1\n", f);
  std::fclose(f);
  std::FILE* out = popen((std::string(CUBILON_ENGINE_BINARY) + " < " + input).c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string all;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, out)) all += buffer;
  EXPECT_EQ(pclose(out), 0);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < all.size();) {
    const std::size_t end = all.find('\n', at);
    lines.push_back(all.substr(at, end - at));
    at = end + 1;
  }
  ASSERT_EQ(lines.size(), 4u) << all;
  EXPECT_EQ(FirstToken(lines[0]), "1,1,1");
  EXPECT_EQ(FirstToken(lines[1]), "error");
  EXPECT_NE(FirstToken(lines[2]).find(','), std::string::npos);
  EXPECT_EQ(lines[3], "none");
}
