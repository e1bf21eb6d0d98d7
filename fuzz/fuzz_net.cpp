// Fuzzes the network game's parser and session: arbitrary bytes from a peer, in arbitrary
// pieces, mixed with this side's own actions and the clock, for a host and for a joiner; every
// line a session sends must parse and fit the line limit, and a line that parses must format
// to a line that parses to the same.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "net/session.h"

using namespace cubilon::net;

namespace {

// Every proof is 64 zeros, so that the fuzzer gets past the handshake and into the game.
std::string Hash(std::string_view) { return std::string(32, '\0'); }

void CheckOutput(const std::string& out) {
  std::size_t at = 0;
  while (at < out.size()) {
    const std::size_t end = out.find('\n', at);
    Check(end != std::string::npos);
    Check(end - at + 1 <= kMaxLine);
    Message m;
    std::string reason;
    Check(Parse(std::string_view(out).substr(at, end - at), &m, &reason));
    at = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Reader r{data, size};
  const std::uint8_t mode = r.Byte();

  // The parser alone: the whole input as one line.
  {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    Message m, again;
    std::string reason;
    if (Parse(line, &m, &reason)) {
      const std::string text = Format(m);
      Check(Parse(std::string_view(text).substr(0, text.size() - 1), &again, &reason));
      Check(Format(again) == text);
    }
  }

  Session session(mode & 1 ? Role::kJoiner : Role::kHost, Hash, "0123456789abcdef", 0);
  std::int64_t now = 0;
  bool closed = false;
  while (r.left > 0 && !closed) {
    const std::uint8_t op = r.Byte();
    switch (op % 8) {
      case 0:
      case 1:
      case 2: {  // a piece of bytes from the peer
        const std::size_t n = std::min<std::size_t>(r.left, static_cast<std::size_t>(r.Byte()) * 4 + 1);
        session.Receive(std::string_view(reinterpret_cast<const char*>(r.p), n), now);
        r.p += n;
        r.left -= n;
        break;
      }
      case 3:
        now += static_cast<std::int64_t>(r.Byte()) * 250;
        session.Tick(now);
        break;
      case 4:
        session.Move(r.Byte());
        break;
      case 5: {
        GameSetup game;
        game.n = 2 + r.Byte() % 5;
        game.length = 2 + r.Byte() % 5;
        game.loseToWin = r.Byte() & 1;
        game.joinerWhite = r.Byte() & 1;
        const int moves = r.Byte() % 8;
        for (int t = 0; t < moves; ++t) game.moves.push_back(r.Byte());
        session.SendGame(game);
        break;
      }
      case 6:
        session.MakeOffer(r.Byte() & 1 ? Offer::kUndo : Offer::kNew);
        session.Answer(r.Byte() & 1);
        break;
      case 7:
        if (r.Byte() & 1)
          session.Resign();
        else
          session.Say(std::string(reinterpret_cast<const char*>(r.p), std::min<std::size_t>(r.left, 20)));
        break;
    }
    CheckOutput(session.TakeOutput());
    for (const Event& e : session.TakeEvents()) {
      Check(!closed);  // nothing comes after the end
      if (e.type == Event::kClosed) closed = true;
      if (e.type == Event::kMove) Check(e.place >= 0 && e.place < 216);
    }
    Check(closed == session.Closed() || session.Closed());
    Check(session.MoveCount() <= 216);
  }
  return 0;
}
