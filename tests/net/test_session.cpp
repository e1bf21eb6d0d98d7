// The session state machine over plain buffers: a host and a joiner wired back to back, and a
// host fed by hand with what a hostile or broken peer might send.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/gate.h"
#include "net/session.h"

using namespace cubilon::net;

namespace {

// A stand-in for HMAC-SHA256 with the code as key: 32 bytes that depend on both. The real hash
// comes from the shell; here only "same key, same message, same bytes" matters.
KeyedHash FakeHash(const std::string& code) {
  return [code](std::string_view message) {
    std::string out;
    std::size_t h = std::hash<std::string>()(code + "|" + std::string(message));
    for (int n = 0; n < 32; ++n) {
      out += static_cast<char>(h & 0xFF);
      h = h * 1099511628211ull + static_cast<std::size_t>(n);
    }
    return out;
  };
}

int P(int i, int j, int k) { return PlaceOf(i, j, k); }

struct Side {
  Session session;
  std::vector<Event> events;
  Side(Role role, const std::string& code, const std::string& nonce)
      : session(role, FakeHash(code), nonce, 0) {}
  bool Has(Event::Type type) const {
    for (const Event& e : events)
      if (e.type == type) return true;
    return false;
  }
  const Event* Closed() const {
    for (const Event& e : events)
      if (e.type == Event::kClosed) return &e;
    return nullptr;
  }
};

// A host and a joiner; Pump carries each one's output to the other until both are quiet.
struct Pair {
  Side host, joiner;
  std::int64_t now = 0;
  explicit Pair(const std::string& joinerCode = "K7QX2MPA")
      : host(Role::kHost, "K7QX2MPA", std::string(16, 'h')),
        joiner(Role::kJoiner, joinerCode, std::string(16, 'j')) {}
  void Pump() {
    for (int round = 0; round < 100; ++round) {
      const std::string toJoiner = host.session.TakeOutput();
      const std::string toHost = joiner.session.TakeOutput();
      if (toJoiner.empty() && toHost.empty()) break;
      joiner.session.Receive(toJoiner, now);
      host.session.Receive(toHost, now);
      for (Side* s : {&host, &joiner})
        for (Event& e : s->session.TakeEvents()) s->events.push_back(std::move(e));
    }
  }
  // Joined, and the host's game (host White unless told) taken over by the joiner.
  void Start(GameSetup game = GameSetup()) {
    Pump();
    ASSERT_TRUE(host.Has(Event::kJoined));
    ASSERT_TRUE(host.session.SendGame(game));
    Pump();
    ASSERT_TRUE(joiner.Has(Event::kGame));
  }
  void Tick(std::int64_t ms) {
    now = ms;
    host.session.Tick(now);
    joiner.session.Tick(now);
    Pump();
  }
};

TEST(NetSession, AWholeGameIsJudgedAlikeOnBothSides) {
  Pair pair;
  pair.Start();
  EXPECT_TRUE(pair.host.session.LocalWhite());
  EXPECT_FALSE(pair.joiner.session.LocalWhite());
  // White takes the diagonal of the front layer; Black answers beside it.
  const int white[] = {P(0, 0, 0), P(1, 1, 0), P(2, 2, 0)};
  const int black[] = {P(0, 1, 0), P(0, 2, 0)};
  for (int t = 0; t < 3; ++t) {
    EXPECT_FALSE(pair.joiner.session.Move(P(2, 0, 0))) << "not Black's turn";
    ASSERT_TRUE(pair.host.session.Move(white[t]));
    pair.Pump();
    ASSERT_EQ(pair.joiner.events.back().type, Event::kMove);
    EXPECT_EQ(pair.joiner.events.back().place, white[t]);
    if (t < 2) {
      ASSERT_TRUE(pair.joiner.session.Move(black[t]));
      pair.Pump();
      EXPECT_EQ(pair.host.events.back().place, black[t]);
    }
  }
  EXPECT_TRUE(pair.host.session.Over());
  EXPECT_TRUE(pair.joiner.session.Over());
  EXPECT_FALSE(pair.joiner.session.Move(P(2, 1, 0))) << "after the end";
  EXPECT_EQ(pair.joiner.session.Game().moves, pair.host.session.Game().moves);
  EXPECT_EQ(pair.host.Closed(), nullptr);
  EXPECT_EQ(pair.joiner.Closed(), nullptr);
}

TEST(NetSession, AResumedGameArrivesWithItsMovesAndColours) {
  Pair pair;
  GameSetup game;
  game.n = 4;
  game.length = 4;
  game.loseToWin = true;
  game.joinerWhite = true;
  game.moves = {P(0, 0, 0), P(1, 1, 1), P(3, 3, 3)};
  pair.Start(game);
  const Event* e = nullptr;
  for (const Event& x : pair.joiner.events)
    if (x.type == Event::kGame) e = &x;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->game.n, 4);
  EXPECT_TRUE(e->game.loseToWin);
  EXPECT_TRUE(e->game.joinerWhite);
  EXPECT_EQ(e->game.moves, game.moves);
  EXPECT_TRUE(pair.host.session.LocalToMove()) << "three moves: Black's turn, the host's";
  EXPECT_FALSE(pair.joiner.session.LocalToMove());
  // A history with a move on a taken place is not a game the host may send.
  game.moves.push_back(P(0, 0, 0));
  EXPECT_FALSE(pair.host.session.SendGame(game));
}

TEST(NetSession, AWrongCodeIsRefusedAndTheHostNeverSendsTheCode) {
  Pair pair("K7QX2MPB");
  pair.Pump();
  const Event* host = pair.host.Closed();
  const Event* joiner = pair.joiner.Closed();
  ASSERT_NE(host, nullptr);
  ASSERT_NE(joiner, nullptr);
  EXPECT_EQ(host->ended, Ended::kWrongCode);
  EXPECT_EQ(joiner->ended, Ended::kRefused);
  EXPECT_EQ(joiner->refusal, Refusal::kCode);
  EXPECT_FALSE(pair.host.Has(Event::kJoined));
}

TEST(NetSession, AJoinerRefusesAHostThatDoesNotKnowTheCode) {
  // The host's side of the talk played by hand: a greeting, then a made-up proof.
  Side joiner(Role::kJoiner, "K7QX2MPA", std::string(16, 'j'));
  joiner.session.Receive("CUBILON 1 " + std::string(32, '7') + "\n", 0);
  EXPECT_EQ(joiner.session.TakeOutput().rfind("JOIN ", 0), 0u);
  joiner.session.Receive("WELCOME " + std::string(64, '0') + "\nGAME 3 3 0 black 0\n", 0);
  joiner.events = joiner.session.TakeEvents();
  ASSERT_NE(joiner.Closed(), nullptr);
  EXPECT_EQ(joiner.Closed()->text, "the host does not know the code");
  EXPECT_FALSE(joiner.Has(Event::kGame)) << "nothing after the failed proof is read";
}

TEST(NetSession, AnotherVersionEndsTheConnection) {
  Side joiner(Role::kJoiner, "K7QX2MPA", std::string(16, 'j'));
  joiner.session.Receive("CUBILON 2 " + std::string(32, '7') + "\n", 0);
  joiner.events = joiner.session.TakeEvents();
  ASSERT_NE(joiner.Closed(), nullptr);
  EXPECT_EQ(joiner.Closed()->text, "protocol version 2 is not supported");
  EXPECT_EQ(joiner.session.TakeOutput(), "BYE protocol version 2 is not supported\n");
}

// A joined host at N 3, White to move, its joiner playing Black; then one hostile input.
struct BadInput {
  const char* name;
  std::vector<std::string> joinerMoves;  // Black's moves made first by the book (hostMoves too)
  std::vector<int> hostMoves;
  std::string bytes;
  const char* reason;
};

TEST(NetSession, EachBadInputEndsTheConnectionWithAReasonAndNoMove) {
  const BadInput cases[] = {
      {"long line", {}, {}, std::string(600, 'M'), "line longer than 512 bytes"},
      {"long line of a move", {}, {P(0, 0, 0)}, "MOVE 1,1,1" + std::string(510, ' ') + "\n",
       "line longer than 512 bytes"},
      {"junk", {}, {}, std::string("\x01\x02\xff\xfe\n", 5), "control character in a line"},
      {"unknown", {}, {}, "HELLO there\n", "unknown message"},
      {"out of turn", {}, {}, "MOVE 1,1,1\n", "a move out of turn"},
      {"taken", {}, {P(1, 1, 1)}, "MOVE 1,1,1\n", "a move on a taken place"},
      {"off the board", {}, {P(1, 1, 1)}, "MOVE 3,0,0\n", "a move off the board"},
      {"GAME to the host", {}, {}, "GAME 3 3 0 white 0\n", "unexpected GAME"},
      {"ping flood", {}, {}, "PING\nPING\nPING\nPING\nPING\nPING\n", "too many pings"},
      {"accept of nothing", {}, {}, "ACCEPT new 0\n", "ACCEPT of no standing offer"},
      {"offer of the future", {}, {}, "OFFER new 5\n", "an offer for moves not played"},
      {"second join", {}, {}, "JOIN " + std::string(32, 'a') + " " + std::string(64, 'b') + "\n",
       "unexpected JOIN"},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.name);
    Pair pair;
    pair.Start();
    for (const int place : c.hostMoves) {
      ASSERT_TRUE(pair.host.session.Move(place));
      pair.Pump();
    }
    const int before = pair.host.session.MoveCount();
    pair.host.session.Receive(c.bytes, 0);
    // Whatever follows a fault is not read.
    pair.host.session.Receive("MOVE 2,2,2\n", 0);
    pair.host.events.clear();
    pair.host.events = pair.host.session.TakeEvents();
    const Event* closed = pair.host.Closed();
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->ended, Ended::kFault);
    EXPECT_EQ(closed->text, c.reason);
    EXPECT_FALSE(pair.host.Has(Event::kMove));
    EXPECT_EQ(pair.host.session.MoveCount(), before);
    const std::string out = pair.host.session.TakeOutput();
    const std::string bye = std::string("BYE ") + c.reason + "\n";
    EXPECT_EQ(out.substr(out.size() >= bye.size() ? out.size() - bye.size() : 0), bye);
  }
}

// A BYE ends the connection at any stage, but its text reaches the shell only from a peer that
// proved the code: before that, whoever connected is a stranger whose words are not shown.
struct ByeAt {
  const char* name;
  Role role;           // the side that hears the BYE
  std::string before;  // what it heard first
  bool joined;         // whether the two sides proved the code first
  const char* shown;
};

TEST(NetSession, OnlyAPeerThatProvedTheCodeHasItsByeTextShown) {
  const std::string greeting = "CUBILON 1 " + std::string(32, '7') + "\n";
  const ByeAt cases[] = {
      {"host, before the join", Role::kHost, "", false, "the other side left"},
      {"joiner, before the greeting", Role::kJoiner, "", false, "the other side left"},
      {"joiner, before the welcome", Role::kJoiner, greeting, false, "the other side left"},
      {"host, joined", Role::kHost, "", true, "call 555 0100 now"},
      {"joiner, joined", Role::kJoiner, "", true, "call 555 0100 now"},
  };
  for (const ByeAt& c : cases) {
    SCOPED_TRACE(c.name);
    Pair pair;
    if (c.joined) pair.Start();
    Side& side = c.role == Role::kHost ? pair.host : pair.joiner;
    side.session.Receive(c.before + "BYE call 555 0100 now\n", 0);
    for (Event& e : side.session.TakeEvents()) side.events.push_back(std::move(e));
    const Event* closed = side.Closed();
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->ended, Ended::kLeft);
    EXPECT_EQ(closed->text, c.shown);
    EXPECT_TRUE(side.session.Closed());
  }
}

// A host that sends a GAME line and then anything but its moves (pings, to keep the joiner
// waiting on a history it never finishes) ends the connection.
TEST(NetSession, AGamesMovesFollowItsLineWithNothingBetween) {
  Pair pair;
  pair.Pump();
  ASSERT_TRUE(pair.joiner.Has(Event::kJoined) || pair.host.Has(Event::kJoined));
  pair.joiner.session.Receive("GAME 3 3 0 black 2\nMOVE 1,1,1\nPING\n", 0);
  for (Event& e : pair.joiner.session.TakeEvents()) pair.joiner.events.push_back(std::move(e));
  const Event* closed = pair.joiner.Closed();
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(closed->text, "the game's moves were cut short");
  EXPECT_FALSE(pair.joiner.Has(Event::kGame));
}

TEST(NetSession, AMoveAfterTheEndIsAFault) {
  Pair pair;
  pair.Start();
  for (const int p : {P(0, 0, 0), P(0, 1, 0), P(1, 1, 0), P(0, 2, 0)}) {
    Session& mover = pair.host.session.LocalToMove() ? pair.host.session : pair.joiner.session;
    ASSERT_TRUE(mover.Move(p));
    pair.Pump();
  }
  ASSERT_TRUE(pair.host.session.Move(P(2, 2, 0)));  // White's line
  pair.Pump();
  ASSERT_TRUE(pair.host.session.Over());
  pair.host.session.Receive("MOVE 2,1,0\n", 0);
  const std::vector<Event> events = pair.host.session.TakeEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().text, "a move after the end of the game");
}

TEST(NetSession, TimeoutsAndPings) {
  {
    // A joiner that connects and never speaks: 10 s.
    Side host(Role::kHost, "K7QX2MPA", std::string(16, 'h'));
    host.session.Tick(9999);
    EXPECT_EQ(host.session.TakeEvents().size(), 0u);
    host.session.Tick(10000);
    const std::vector<Event> events = host.session.TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].ended, Ended::kTimeout);
  }
  Pair pair;
  pair.Start();
  // Both ping after 10 s of their own silence and hear each other's pongs.
  pair.Tick(10000);
  pair.Tick(25000);
  EXPECT_EQ(pair.host.Closed(), nullptr);
  // Half a line, then nothing: the joiner's clock stops, the host's does not.
  pair.joiner.session.Receive(std::string(), 25000);
  pair.host.session.Receive("MOVE 1,", 26000);
  for (std::int64_t t = 26000; t <= 56000; t += 1000) pair.host.session.Tick(t);
  const std::vector<Event> events = pair.host.session.TakeEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().ended, Ended::kSilent);
}

TEST(NetSession, AnAcceptedUndoTakesTheSameMoveBackOnBothSides) {
  Pair pair;
  pair.Start();
  ASSERT_TRUE(pair.host.session.Move(P(1, 1, 1)));
  pair.Pump();
  EXPECT_FALSE(pair.joiner.session.MakeOffer(Offer::kUndo)) << "Black has no move to take back";
  ASSERT_TRUE(pair.host.session.MakeOffer(Offer::kUndo));
  pair.Pump();
  ASSERT_EQ(pair.joiner.events.back().type, Event::kOffered);
  ASSERT_TRUE(pair.joiner.session.Answer(true));
  pair.Pump();
  EXPECT_EQ(pair.host.events.back().type, Event::kAccepted);
  EXPECT_EQ(pair.host.session.MoveCount(), 0);
  EXPECT_EQ(pair.joiner.session.MoveCount(), 0);
  EXPECT_TRUE(pair.host.session.LocalToMove());
}

TEST(NetSession, AnOfferThatCrossedAMoveIsDeclinedByItself) {
  Pair pair;
  pair.Start();
  ASSERT_TRUE(pair.host.session.Move(P(1, 1, 1)));
  pair.Pump();
  // The host offers a new game while the joiner, to move, makes its move: both lines cross.
  ASSERT_TRUE(pair.host.session.MakeOffer(Offer::kNew));
  ASSERT_TRUE(pair.joiner.session.Move(P(0, 0, 0)));
  pair.Pump();
  EXPECT_FALSE(pair.host.session.OwnOffer(nullptr)) << "the joiner's move answered it";
  EXPECT_FALSE(pair.joiner.Has(Event::kOffered));
  EXPECT_EQ(pair.host.Closed(), nullptr);
  EXPECT_EQ(pair.joiner.Closed(), nullptr);
  EXPECT_EQ(pair.host.session.MoveCount(), 2);
}

TEST(NetSession, NewGamesOfferedByBothAtOnceAreAgreedAndTheHostSendsTheGame) {
  Pair pair;
  pair.Start();
  ASSERT_TRUE(pair.host.session.Move(P(1, 1, 1)));
  pair.Pump();
  ASSERT_TRUE(pair.joiner.session.Resign());
  pair.Pump();
  EXPECT_TRUE(pair.host.Has(Event::kResigned));
  ASSERT_TRUE(pair.host.session.MakeOffer(Offer::kNew));
  ASSERT_TRUE(pair.joiner.session.MakeOffer(Offer::kNew));
  pair.Pump();
  EXPECT_EQ(pair.host.events.back().type, Event::kAccepted);
  EXPECT_FALSE(pair.joiner.session.Playing()) << "the joiner waits for the host's game";
  GameSetup next;
  next.joinerWhite = true;
  ASSERT_TRUE(pair.host.session.SendGame(next));
  pair.Pump();
  EXPECT_TRUE(pair.joiner.session.LocalToMove());
  EXPECT_EQ(pair.joiner.Closed(), nullptr);
}

TEST(NetSession, FiveWrongCodesLockTheDoorForAMinute) {
  JoinGate gate;
  for (int n = 0; n < 4; ++n) gate.Failed(1000);
  EXPECT_FALSE(gate.Locked(1000));
  gate.Succeeded();
  for (int n = 0; n < 4; ++n) gate.Failed(1000);
  EXPECT_FALSE(gate.Locked(1000)) << "a right code starts the count afresh";
  gate.Failed(2000);
  EXPECT_TRUE(gate.Locked(2000));
  EXPECT_TRUE(gate.Locked(61999));
  EXPECT_FALSE(gate.Locked(62000));
}

}  // namespace
