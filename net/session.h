// One connection of a network game as a state machine: bytes from the peer in, checked line by
// line against the protocol and the game's rules; events for the shell and bytes for the peer
// out. Time comes in as milliseconds; no sockets, no clock, no toolkit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "net/protocol.h"

namespace cubilon {
namespace net {

// Greeting to authentication, the ping period, and the silence that ends a connection.
constexpr std::int64_t kGreetingMs = 10000;
constexpr std::int64_t kPingMs = 10000;
constexpr std::int64_t kSilentMs = 30000;
// More PINGs than this, or more lines of any kind than kMaxLines, within one ping period end
// the connection: a peer that floods gains nothing but the work it causes.
constexpr int kMaxPings = 5;
constexpr int kMaxLines = 400;

// Places as the shell numbers them: i * 36 + j * 6 + k, each coordinate 0 .. N - 1.
constexpr int PlaceOf(int i, int j, int k) { return i * 36 + j * 6 + k; }

// A game as it starts or resumes: the host's rules, the joiner's colour and the moves so far
// (White's first).
struct GameSetup {
  int n = 3;
  int length = 3;
  bool loseToWin = false;
  bool joinerWhite = false;
  std::vector<int> moves;
};

enum class Role { kHost, kJoiner };

// Why a connection ended.
enum class Ended {
  kLeft,       // the peer said BYE
  kFault,      // the peer broke the protocol or the rules (the reason says how)
  kRefused,    // the host turned this joiner away (refusal says why)
  kWrongCode,  // host: the joiner's proof did not match the code
  kTimeout,    // no authentication within kGreetingMs
  kSilent,     // nothing from the peer for kSilentMs
  kLost,       // the connection broke or could not be made (the socket's news, not a line's)
};

struct Event {
  enum Type {
    kJoined,    // both sides proved the code; the host sends the game next (SendGame)
    kGame,      // joiner: the host's game, checked move by move, to take over
    kMove,      // the peer's move, legal on the board as both sides see it
    kOffered,   // the peer offers a new game or to take back its last move; Answer replies
    kAccepted,  // the peer accepted this side's offer (or both offered a new game at once)
    kDeclined,  // the peer declined it
    kResigned,  // the peer resigned the game
    kSaid,      // the peer's SAY text (UTF-8, 1 .. 15 characters, not yet escaped)
    kClosed,    // the connection ended; nothing more comes
  };
  Event() = default;
  explicit Event(Type t) : type(t) {}

  Type type = kClosed;
  int place = -1;
  Offer offer = Offer::kNew;
  std::string text;  // kSaid: the text; kClosed: the reason
  GameSetup game;    // kGame
  Ended ended = Ended::kFault;
  Refusal refusal = Refusal::kCode;
};

// The keyed hash the shell hands in: HMAC-SHA256 keyed with the join code, 32 raw bytes.
using KeyedHash = std::function<std::string(std::string_view message)>;

class Session {
 public:
  // nonce: 16 bytes from the system's random source. The host speaks first: its greeting is
  // in the output at once.
  Session(Role role, KeyedHash hash, std::string_view nonce, std::int64_t nowMs);

  // Bytes from the peer, in any pieces. Once the connection is closed nothing more is read.
  void Receive(std::string_view bytes, std::int64_t nowMs);
  // The clock: pings, the greeting's deadline, a silent peer.
  void Tick(std::int64_t nowMs);

  // Host, once joined or after an agreed new game: the game to play, sent with its moves.
  bool SendGame(const GameSetup& game);
  // This side's move; false (nothing sent) when it is not this side's legal move now.
  bool Move(int place);
  // Offers a new game (while the peer is to move, or after the end) or to take back this
  // side's last move (while the peer is to move).
  bool MakeOffer(Offer offer);
  // Answers the peer's standing offer; an accepted undo takes the move back here at once.
  bool Answer(bool accept);
  bool Resign();
  bool Say(std::string_view text);
  // Says BYE with the reason and closes.
  void Leave(std::string_view reason);

  std::string TakeOutput();
  std::vector<Event> TakeEvents();

  Role GetRole() const { return m_role; }
  bool Closed() const { return m_state == kClosed; }
  bool Authenticated() const { return m_state == kReady || m_state == kHistory || m_state == kPlaying; }
  // A game is on the board as both sides know it (not while the joiner awaits the host's).
  bool Playing() const { return m_state == kPlaying && !m_awaitGame; }
  bool LocalWhite() const { return m_localWhite; }
  bool Over() const;
  bool LocalToMove() const;
  int MoveCount() const;
  const GameSetup& Game() const { return m_game; }
  bool PeerOffer(Offer* offer) const;
  bool OwnOffer(Offer* offer) const;

 private:
  enum State { kAwaitGreeting, kAwaitJoin, kAwaitWelcome, kReady, kHistory, kPlaying, kClosed };

  void Line(std::string_view line, std::int64_t nowMs);
  void Handle(const Message& m);
  void Send(const Message& m);
  void SendText(const std::string& line);
  void Fail(const std::string& reason);
  void Close(Ended ended, const std::string& reason);
  void Refused(Refusal refusal);
  void Emit(Event event);
  std::string Proof(const char* who, std::string_view hostNonce, std::string_view joinerNonce) const;
  // A move's legality on the model; empty when legal, else the reason.
  std::string Judge(int place, bool byLocal) const;
  void Play(int place);
  void StartModel(const GameSetup& game);
  // Joiner: the host's game and all its moves have come; it is played from now on.
  void GameTaken();
  void ClearOffers();
  bool MoveByWhite(int t) const { return (t & 1) == 0; }
  bool LastMoveBy(bool local) const;

  Role m_role;
  KeyedHash m_hash;
  State m_state;
  std::string m_nonce;      // this side's nonce, hex
  std::string m_peerNonce;  // the peer's, hex
  std::string m_partial;    // the line being received, at most kMaxLine bytes
  std::string m_output;
  std::vector<Event> m_events;
  std::int64_t m_now;
  std::int64_t m_started, m_lastHeard, m_lastSent;
  std::int64_t m_windowStart;  // of the flood count
  int m_pings = 0, m_lines = 0;

  // The game as this side judges it.
  GameSetup m_game;
  engine::Position m_position;
  bool m_localWhite = false;
  bool m_awaitGame = false;  // joiner: the host's GAME is due
  int m_historyLeft = 0;     // joiner: moves of the GAME still to come
  int m_resignedBy = -1;     // 1 White, 0 Black resigned this game
  bool m_ownOffer = false, m_peerOffer = false;
  Offer m_ownKind = Offer::kNew, m_peerKind = Offer::kNew;
  int m_ownCount = 0, m_peerCount = 0;
};

// Compares two texts in time that depends on their length only.
bool SameInConstantTime(std::string_view a, std::string_view b);
std::string HexOf(std::string_view bytes);

}  // namespace net
}  // namespace cubilon
