// The session of one network connection: line assembly with its limit, the challenge and
// response, the game's model that judges every move, offers, pings and timeouts.
#include "net/session.h"

namespace cubilon {
namespace net {

namespace {

// These words end up in the "unexpected ..." reasons that Handle builds, which Fail sends to the
// peer in a BYE and also puts in the closing event.
const char* KindWord(Kind kind) {
  switch (kind) {
    case Kind::kGreeting: return "CUBILON";
    case Kind::kJoin: return "JOIN";
    case Kind::kWelcome: return "WELCOME";
    case Kind::kRefused: return "REFUSED";
    case Kind::kGame: return "GAME";
    case Kind::kMove: return "MOVE";
    case Kind::kOffer: return "OFFER";
    case Kind::kAccept: return "ACCEPT";
    case Kind::kDecline: return "DECLINE";
    case Kind::kResign: return "RESIGN";
    case Kind::kSay: return "SAY";
    case Kind::kPing: return "PING";
    case Kind::kPong: return "PONG";
    case Kind::kBye: return "BYE";
  }
  return "?";
}

// Undoes PlaceOf by splitting the number in base 6, whatever the board's size: 87 gives (2, 2, 3),
// as 2 * 36 + 2 * 6 + 3 = 87. It checks no range, so callers compare the coordinates with the
// game's n themselves.
engine::Place ToPlace(int place) { return engine::Place{place / 36, place / 6 % 6, place % 6}; }

Message MoveMessage(int place) {
  Message m;
  m.kind = Kind::kMove;
  m.i = place / 36, m.j = place / 6 % 6, m.k = place % 6;
  return m;
}

}  // namespace

bool SameInConstantTime(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // A differing bit stays set in diff and the loop runs to the end, so a mismatch in the first
  // byte takes as long as one in the last.
  unsigned char diff = 0;
  for (std::size_t n = 0; n < a.size(); ++n)
    diff |= static_cast<unsigned char>(a[n] ^ b[n]);
  return diff == 0;
}

std::string HexOf(std::string_view bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    // Where char is signed, a byte from 0x80 up would be negative and the shift would give a
    // negative index into kDigits. As unsigned, 0xAF gives 10 and 15, written "af".
    const unsigned char u = static_cast<unsigned char>(c);
    hex += kDigits[u >> 4];
    hex += kDigits[u & 15];
  }
  return hex;
}

// All the clocks start at nowMs, so the greeting's deadline runs from construction. At most 16
// bytes of the nonce are used, which makes 32 hex digits.
Session::Session(Role role, KeyedHash hash, std::string_view nonce, std::int64_t nowMs)
    : m_role(role),
      m_hash(std::move(hash)),
      m_state(role == Role::kHost ? kAwaitJoin : kAwaitGreeting),
      m_nonce(HexOf(nonce.substr(0, 16))),
      m_now(nowMs),
      m_started(nowMs),
      m_lastHeard(nowMs),
      m_lastSent(nowMs),
      m_windowStart(nowMs) {
  if (m_role == Role::kHost) {
    Message greeting;
    greeting.kind = Kind::kGreeting;
    greeting.version = kVersion;
    greeting.nonce = m_nonce;
    Send(greeting);
  }
}

// The host's nonce comes first whichever side calls, so both sides hash the same text for a given
// label.
std::string Session::Proof(const char* who, std::string_view hostNonce,
                           std::string_view joinerNonce) const {
  // Each side's proof has its own label, so neither can be replayed as the other's.
  std::string message = std::string("cubilon ") + who + " " + std::string(hostNonce) + " " +
                        std::string(joinerNonce);
  return m_hash ? HexOf(m_hash(message)) : std::string();
}

// A line may arrive split over several calls; its beginning waits in m_partial until the line feed
// comes.
void Session::Receive(std::string_view bytes, std::int64_t nowMs) {
  m_now = nowMs;
  for (const char c : bytes) {
    // Tested again for each byte because Line can close the session in the middle of the buffer;
    // the rest is then dropped.
    if (m_state == kClosed) return;
    if (c == '\n') {
      std::string line;
      line.swap(m_partial);
      Line(line, nowMs);
      continue;
    }
    // A line of kMaxLine - 1 bytes followed by its line feed still passes; one more byte before
    // the line feed fails.
    m_partial += c;
    // The limit counts the line feed: past it nothing more of the line is kept or read.
    if (m_partial.size() >= kMaxLine) {
      m_partial.clear();
      Fail("line longer than 512 bytes");
      return;
    }
  }
}

// Any complete line counts as a sign of life, even one that then fails to parse.
void Session::Line(std::string_view line, std::int64_t nowMs) {
  m_lastHeard = nowMs;
  // The flood counts use a fixed window, not a sliding one: the first line to arrive kPingMs or
  // more after its start opens a new window and is counted there.
  if (nowMs - m_windowStart >= kPingMs) {
    m_windowStart = nowMs;
    m_pings = m_lines = 0;
  }
  if (++m_lines > kMaxLines) return Fail("too many lines");
  // A line may end in CR LF, as a terminal sends it.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  Message m;
  std::string reason;
  if (!Parse(line, &m, &reason)) return Fail(reason);
  if (m.kind == Kind::kPing && ++m_pings > kMaxPings) return Fail("too many pings");
  Handle(m);
}

// The deadlines are noticed only when this is called, so the owner has to call it regularly.
void Session::Tick(std::int64_t nowMs) {
  m_now = nowMs;
  if (m_state == kClosed) return;
  if (!Authenticated()) {
    // Measured from m_started and not from the last line heard, so a peer cannot stretch the
    // handshake by sending more lines.
    if (nowMs - m_started >= kGreetingMs)
      Close(Ended::kTimeout, m_role == Role::kHost ? "no answer to the greeting within 10 s"
                                                  : "no greeting from the host within 10 s");
    return;
  }
  if (nowMs - m_lastHeard >= kSilentMs) return Close(Ended::kSilent, "no word from the other side for 30 s");
  // Any line sent puts the next ping off, as the time counts from m_lastSent. The peer's PONG then
  // renews m_lastHeard, which keeps a quiet but living connection open.
  if (nowMs - m_lastSent >= kPingMs) SendText(FormatLine(Kind::kPing));
}

// Works in two stages. The first switch deals fully with the handshake and with a game's history;
// only kReady and kPlaying go on to the second part, where the game's messages are judged. BYE is
// taken before both, so it is accepted even in the middle of a history.
void Session::Handle(const Message& m) {
  const std::string unexpected = std::string("unexpected ") + KindWord(m.kind);
  // A BYE's text is passed on only from a peer that proved the code: a stranger's words are
  // not shown.
  if (m.kind == Kind::kBye)
    return Close(Ended::kLeft, m.text.empty() || !Authenticated() ? "the other side left" : m.text);
  switch (m_state) {
    case kAwaitGreeting:
      if (m.kind == Kind::kRefused) return Refused(m.refusal);
      if (m.kind != Kind::kGreeting) return Fail(unexpected);
      if (m.version != kVersion)
        return Fail("protocol version " + std::to_string(m.version) + " is not supported");
      {
        // Stored before the proof is made, and needed again in kAwaitWelcome to check the host's
        // proof over the same two nonces.
        m_peerNonce = m.nonce;
        Message join;
        join.kind = Kind::kJoin;
        join.nonce = m_nonce;
        join.proof = Proof("join", m_peerNonce, m_nonce);
        Send(join);
        m_state = kAwaitWelcome;
      }
      return;
    case kAwaitWelcome:
      if (m.kind == Kind::kRefused) return Refused(m.refusal);
      if (m.kind != Kind::kWelcome) return Fail(unexpected);
      // The code is proved in both directions: the joiner has sent its own proof, and now the host
      // must show that it knows the code too.
      if (!SameInConstantTime(m.proof, Proof("host", m_peerNonce, m_nonce)))
        return Fail("the host does not know the code");
      m_state = kReady;
      // Permits one GAME line; GameTaken withdraws the permission. Until then Playing() is false
      // on the joiner's side.
      m_awaitGame = true;
      Emit(Event{Event::kJoined});
      return;
    case kAwaitJoin:
      if (m.kind != Kind::kJoin) return Fail(unexpected);
      if (m.nonce == m_nonce) return Fail("the joiner's nonce repeats the host's");
      m_peerNonce = m.nonce;
      if (!SameInConstantTime(m.proof, Proof("join", m_nonce, m_peerNonce))) {
        // Close sends nothing to the peer, so the refusal has to be put in the output first for
        // the joiner to learn why.
        SendText(FormatRefusal(Refusal::kCode));
        return Close(Ended::kWrongCode, "a wrong code was tried");
      }
      {
        Message welcome;
        welcome.kind = Kind::kWelcome;
        welcome.proof = Proof("host", m_nonce, m_peerNonce);
        // WELCOME is queued before the kJoined event goes out, so a GAME sent in answer to that
        // event comes after it, as the joiner requires.
        Send(welcome);
      }
      m_state = kReady;
      Emit(Event{Event::kJoined});
      return;
    case kHistory:
      // A game's moves follow its GAME line at once, nothing between them: a peer cannot keep
      // the board waiting on a history it never finishes.
      if (m.kind != Kind::kMove) return Fail("the game's moves were cut short");
      {
        const int place = PlaceOf(m.i, m.j, m.k);
        // The history holds both colours' moves: each only needs to be legal in turn.
        engine::Position next = m_position;
        if (m.i >= m_game.n || m.j >= m_game.n || m.k >= m_game.n || !next.Play(ToPlace(place)))
          return Fail("a move of the game is not legal");
        m_position = next;
        m_game.moves.push_back(place);
      }
      // This state is left as soon as the last announced move is in. A GAME with no moves never
      // waits here, since its handler calls GameTaken at once.
      if (--m_historyLeft == 0) GameTaken();
      return;
    case kReady:
    case kPlaying:
      break;
    case kClosed:
      return;
  }

  // Authenticated: the game's messages.
  switch (m.kind) {
    case Kind::kPing:
      return SendText(FormatLine(Kind::kPong));
    case Kind::kPong:
      return;
    case Kind::kSay: {
      Event e{Event::kSaid};
      e.text = m.text;
      return Emit(e);
    }
    case Kind::kGame: {
      // Only the joiner takes a GAME, and only when one is due, so the host cannot replace a
      // running game without an agreed offer.
      if (m_role != Role::kJoiner || !m_awaitGame) return Fail(unexpected);
      GameSetup game;
      game.n = m.n;
      game.length = m.length;
      game.loseToWin = m.loseToWin;
      game.joinerWhite = m.white;
      StartModel(game);
      m_historyLeft = m.count;
      m_state = kHistory;
      if (m.count == 0) GameTaken();
      return;
    }
    default:
      break;
  }
  // Also catches messages that reach the joiner between an agreed new game and its GAME line: the
  // state is still kPlaying then, but Playing() is false.
  if (!Playing()) return Fail(unexpected + " before the game");
  switch (m.kind) {
    case Kind::kMove: {
      const int place = PlaceOf(m.i, m.j, m.k);
      const std::string fault = Judge(place, false);
      if (!fault.empty()) return Fail(fault);
      Play(place);
      Event e{Event::kMove};
      e.place = place;
      return Emit(e);
    }
    case Kind::kOffer: {
      // An offer carries the number of moves its sender had seen, which ties it to one position.
      // If the peer offers at 7 moves while this side makes move 8, the OFFER arrives with 7
      // against 8.
      const int count = MoveCount();
      if (m.count > count) return Fail("an offer for moves not played");
      if (m.count < count) {
        // The offer crossed a move: it no longer stands.
        Message decline = m;
        // Kind and count go back unchanged so that the peer can match them. If it has taken the
        // crossing move meanwhile, its offer is already cleared and it ignores this DECLINE.
        decline.kind = Kind::kDecline;
        return Send(decline);
      }
      // The same conditions as in MakeOffer, seen from the other side. An undo is still allowed
      // after a move that ended the game, but not after a resignation.
      if (m.offer == Offer::kNew ? !(Over() || LocalToMove())
                                 : !(m_resignedBy < 0 && LastMoveBy(false)))
        return Fail("an offer out of turn");
      // No ACCEPT is sent here: the peer reaches the same branch when this side's own OFFER
      // arrives.
      if (m.offer == Offer::kNew && m_ownOffer && m_ownKind == Offer::kNew) {
        // Both want a new game: agreed. The host sends it, the joiner waits for it.
        ClearOffers();
        if (m_role == Role::kJoiner) m_awaitGame = true;
        Event e{Event::kAccepted};
        e.offer = Offer::kNew;
        return Emit(e);
      }
      m_peerOffer = true;
      m_peerKind = m.offer;
      m_peerCount = m.count;
      Event e{Event::kOffered};
      e.offer = m.offer;
      return Emit(e);
    }
    case Kind::kAccept: {
      // Kind, offered count and present count must all agree, so an accepted undo takes back
      // exactly the move it was offered for.
      if (!m_ownOffer || m_ownKind != m.offer || m_ownCount != m.count || m.count != MoveCount())
        return Fail("ACCEPT of no standing offer");
      ClearOffers();
      if (m.offer == Offer::kUndo) {
        // The position and the move list must shrink together, because the list's length decides
        // whose turn it is. The offer's conditions guarantee that there is a move to remove.
        m_position.Undo();
        m_game.moves.pop_back();
      } else if (m_role == Role::kJoiner) {
        m_awaitGame = true;
      }
      Event e{Event::kAccepted};
      e.offer = m.offer;
      return Emit(e);
    }
    case Kind::kDecline: {
      if (m.count > MoveCount()) return Fail("DECLINE of moves not played");
      if (!m_ownOffer || m_ownKind != m.offer || m_ownCount != m.count) return;  // long gone
      ClearOffers();
      Event e{Event::kDeclined};
      e.offer = m.offer;
      return Emit(e);
    }
    case Kind::kResign: {
      if (Over()) return Fail("RESIGN after the end");
      // Holds the colour that resigned, here the peer's: if this side is White, Black resigned and
      // the value is 0. Resign() stores the opposite for this side.
      m_resignedBy = m_localWhite ? 0 : 1;
      ClearOffers();
      return Emit(Event{Event::kResigned});
    }
    default:
      return Fail(unexpected);
  }
}

void Session::GameTaken() {
  m_state = kPlaying;
  // Makes Playing() true and at the same time bars a second GAME until another new game is agreed.
  m_awaitGame = false;
  Event e{Event::kGame};
  e.game = m_game;
  Emit(e);
}

std::string Session::Judge(int place, bool byLocal) const {
  // Must come before the turn test: after the end LocalToMove() is false, so a peer's move would
  // pass as being in turn.
  if (Over()) return "a move after the end of the game";
  if (LocalToMove() != byLocal) return "a move out of turn";
  if (place < 0 || place >= 216) return "a move off the board";
  const engine::Place p = ToPlace(place);
  // Being below 216 is not enough on a smaller board: with n = 3, place 3 is (0, 0, 3), one step
  // outside.
  if (p.i >= m_game.n || p.j >= m_game.n || p.k >= m_game.n) return "a move off the board";
  if (!m_position.IsFree(p)) return "a move on a taken place";
  return {};
}

// Does not look at whether the move succeeded, so callers must have had it passed by Judge. A move
// also ends the standing offers of both sides.
void Session::Play(int place) {
  m_position.Play(ToPlace(place));
  m_game.moves.push_back(place);
  ClearOffers();
}

// Leaves an empty board under the new rules, whatever moves the setup holds. The joiner then adds
// the history move by move, while SendGame puts in its checked position and list.
void Session::StartModel(const GameSetup& game) {
  m_game = game;
  m_game.moves.clear();
  m_localWhite = m_role == Role::kHost ? !game.joinerWhite : game.joinerWhite;
  std::string reason;
  engine::Position::FromMoves(game.n, game.length,
                              game.loseToWin ? engine::Rule::kLoseToWin : engine::Rule::kNormal, {},
                              &m_position, &reason);
  m_resignedBy = -1;
  ClearOffers();
}

void Session::ClearOffers() { m_ownOffer = m_peerOffer = false; }

// False once the connection is closed, even if the game had ended before that.
bool Session::Over() const {
  if (m_state != kPlaying && m_state != kHistory) return false;
  return m_resignedBy >= 0 || m_position.Result() != engine::Outcome::kOpen;
}

bool Session::LocalToMove() const {
  if (!Playing() || Over()) return false;
  // White has the even move numbers counted from 0, so after 3 moves number 3 is next and Black is
  // to move.
  return MoveByWhite(MoveCount()) == m_localWhite;
}

int Session::MoveCount() const { return static_cast<int>(m_game.moves.size()); }

bool Session::LastMoveBy(bool local) const {
  const int count = MoveCount();
  // With no moves played this is false for both sides, so an undo cannot be offered on an empty
  // board.
  return count > 0 && (MoveByWhite(count - 1) == m_localWhite) == local;
}

bool Session::PeerOffer(Offer* offer) const {
  // The argument is written only while an offer stands; null just asks whether there is one.
  if (m_peerOffer && offer != nullptr) *offer = m_peerKind;
  return m_peerOffer;
}

bool Session::OwnOffer(Offer* offer) const {
  if (m_ownOffer && offer != nullptr) *offer = m_ownKind;
  return m_ownOffer;
}

// Everything is checked before the session changes, so false means that the running game is
// untouched and nothing was sent.
bool Session::SendGame(const GameSetup& game) {
  if (m_role != Role::kHost || !Authenticated() || game.n < 2 || game.n > 6 || game.length < 2 ||
      game.length > game.n)
    return false;
  // The moves must make a game the joiner can take: each legal in turn.
  engine::Position check;
  std::string reason;
  std::vector<engine::Place> places;
  for (const int p : game.moves) {
    const engine::Place at = ToPlace(p);
    if (p < 0 || p >= 216 || at.i >= game.n || at.j >= game.n || at.k >= game.n) return false;
    places.push_back(at);
  }
  if (!engine::Position::FromMoves(game.n, game.length,
                                   game.loseToWin ? engine::Rule::kLoseToWin : engine::Rule::kNormal,
                                   places, &check, &reason))
    return false;
  StartModel(game);
  // Has to follow StartModel, which empties both the position and the move list.
  m_position = check;
  m_game.moves = game.moves;
  m_state = kPlaying;
  Message head;
  head.kind = Kind::kGame;
  head.n = game.n;
  head.length = game.length;
  head.loseToWin = game.loseToWin;
  head.white = game.joinerWhite;
  head.count = static_cast<int>(game.moves.size());
  Send(head);
  // The moves go out directly behind the head, as many as its count says; the joiner ends the
  // connection if anything but a MOVE or a BYE comes between.
  for (const int p : game.moves) Send(MoveMessage(p));
  return true;
}

bool Session::Move(int place) {
  if (!Playing() || !Judge(place, true).empty()) return false;
  Play(place);
  Send(MoveMessage(place));
  return true;
}

bool Session::MakeOffer(Offer offer) {
  // Only one own offer can stand at a time; it lasts until it is answered, a move is made, someone
  // resigns or a new game starts.
  if (!Playing() || m_ownOffer) return false;
  const bool allowed = offer == Offer::kNew ? (Over() || !LocalToMove())
                                            : (m_resignedBy < 0 && LastMoveBy(true));
  if (!allowed) return false;
  m_ownOffer = true;
  m_ownKind = offer;
  m_ownCount = MoveCount();
  Message m;
  m.kind = Kind::kOffer;
  m.offer = offer;
  m.count = m_ownCount;
  Send(m);
  return true;
}

bool Session::Answer(bool accept) {
  // An offer can be answered only on the position it was made for.
  if (!Playing() || !m_peerOffer || m_peerCount != MoveCount()) return false;
  const Offer kind = m_peerKind;
  Message m;
  m.kind = accept ? Kind::kAccept : Kind::kDecline;
  m.offer = kind;
  m.count = m_peerCount;
  ClearOffers();
  Send(m);
  // The peer takes the same move back when the ACCEPT reaches it. No event is raised here, so
  // after agreeing to a new game the host's caller has to call SendGame itself.
  if (accept && kind == Offer::kUndo) {
    m_position.Undo();
    m_game.moves.pop_back();
  } else if (accept && m_role == Role::kJoiner) {
    m_awaitGame = true;
  }
  return true;
}

bool Session::Resign() {
  if (!Playing() || Over()) return false;
  m_resignedBy = m_localWhite ? 1 : 0;
  ClearOffers();
  SendText(FormatLine(Kind::kResign));
  return true;
}

bool Session::Say(std::string_view text) {
  int chars = 0;
  if (!Authenticated() || !Utf8Chars(text, &chars) || chars < 1 || chars > kMaxSayChars) return false;
  // Testing single bytes is enough, as the bytes of a longer UTF-8 character are all 0x80 or
  // above. Without the cast a signed char would make them negative, and they would count as
  // control characters.
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  Message m;
  m.kind = Kind::kSay;
  m.text = std::string(text);
  Send(m);
  return true;
}

// Raises no kClosed event, as the caller itself ended the connection; the BYE still waits in the
// output.
void Session::Leave(std::string_view reason) {
  if (m_state == kClosed) return;
  SendText(FormatBye(reason));
  m_state = kClosed;
}

void Session::Send(const Message& m) { SendText(Format(m)); }

void Session::SendText(const std::string& line) {
  m_output += line;
  // Moves, offers and chat bring no time with them, so the time of the latest Receive or Tick is
  // used.
  m_lastSent = m_now;
}

// Tells both sides: the peer gets the reason in a BYE, the shell in the closing event.
void Session::Fail(const std::string& reason) {
  if (m_state == kClosed) return;
  SendText(FormatBye(reason));
  Close(Ended::kFault, reason);
}

void Session::Refused(Refusal refusal) {
  static const char* const kWhy[] = {"the code is wrong", "a game is already on",
                                     "the host takes no players for a minute after five wrong codes"};
  m_state = kClosed;
  Event e{Event::kClosed};
  e.ended = Ended::kRefused;
  e.refusal = refusal;
  // The refusal's value is the index, so kWhy must keep the order of the Refusal enumerators and
  // have a text for each.
  e.text = kWhy[static_cast<int>(refusal)];
  Emit(e);
}

void Session::Close(Ended ended, const std::string& reason) {
  // The first ending wins: a later one neither replaces its reason nor raises a second event.
  if (m_state == kClosed) return;
  m_state = kClosed;
  Event e{Event::kClosed};
  e.ended = ended;
  e.text = reason;
  Emit(e);
}

void Session::Emit(Event event) { m_events.push_back(std::move(event)); }

// Hands over what has gathered and leaves the buffer empty. It needs calling after the close as
// well, or the last BYE or refusal never reaches the peer.
std::string Session::TakeOutput() {
  std::string out;
  out.swap(m_output);
  return out;
}

// Events come out in the order they were raised, and each is handed over once.
std::vector<Event> Session::TakeEvents() {
  std::vector<Event> events;
  events.swap(m_events);
  return events;
}

}  // namespace net
}  // namespace cubilon
