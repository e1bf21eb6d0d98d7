// The computer's seat: it asks the worker for a move when the computer is to move, plays the
// answer through the game controller (the same game step a click makes), and gives hints.
#include "shell/computerseat.h"

#include <QRandomGenerator>
#include <vector>

namespace {

// The computer moves no sooner than this after the position arose, so a player sees their
// own move first.
const int kAnswerDelayMs = 300;
// A search that has not answered this long after it started is not waited for: any free
// place is played instead.
const int kWatchdogMs = 2500;
// Stands for "any free place" where an answer is missing or unusable.
const int kAnyPlace = 216;

}  // namespace

CComputerSeat::CComputerSeat(CGameController& game, QObject* parent)
    : CSeat(parent), m_game(game) {
  m_sinceMove.start();
  m_delay.setSingleShot(true);
  connect(&m_delay, &QTimer::timeout, this, [this]() {
    if (m_heldPlace >= 0 && AskedForNow()) PlayMove(m_heldPlace, m_heldVerdict);
  });
  // The engine failed to answer in time: the game goes on with any free place.
  m_watchdog.setSingleShot(true);
  connect(&m_watchdog, &QTimer::timeout, this, [this]() {
    const bool current = AskedForNow();
    const bool hint = m_askedHint;
    Cancel();
    if (current && !hint) PlayMove(kAnyPlace);
  });
  connect(&m_game, &CGameController::Changed, this, &CComputerSeat::OnGameChanged);
  SetMoveChooser(DefaultMoveChooser());
}

CComputerSeat::~CComputerSeat() {
  Cancel();
  delete m_worker;  // joins its thread
  m_worker = nullptr;
}

void CComputerSeat::SetSide(int side) {
  m_side = side >= kComputerOff && side <= kComputerWhite ? side : kComputerOff;
  Cancel();
  // The controller tells the seats, this one too, which then starts when it is to move. A seat
  // of another kind (a network peer) keeps its colour unless the computer takes it.
  CSeat* seats[2];
  for (int colour : {CGameController::kBlack, CGameController::kWhite}) {
    const bool mine =
        m_side == (colour == CGameController::kWhite ? kComputerWhite : kComputerBlack);
    CSeat* now = m_game.Seat(colour);
    seats[colour] = mine ? this : (now == this || now->AtThisWindow() ? nullptr : now);
  }
  m_game.SetSeats(seats[CGameController::kBlack], seats[CGameController::kWhite]);
}

void CComputerSeat::SetStrength(int strength) {
  m_strength = strength >= 1 && strength <= 4 ? strength : 3;
  Cancel();
  // Another level is another question about the same position: it waits its 300 ms again.
  if (m_side != kComputerOff) m_sinceMove.restart();
  OnGameChanged(m_game.Snapshot());
}

void CComputerSeat::SetMoveChooser(MoveChooser choose) {
  Cancel();
  delete m_worker;
  m_worker = new CComputerWorker(std::move(choose), this);
  connect(m_worker, &CComputerWorker::Answered, this, &CComputerSeat::OnAnswer);
}

bool CComputerSeat::ToMove(const GameSnapshot& game) const {
  if (m_side == kComputerOff || !game.Open()) return false;
  return (m_side == kComputerWhite) == game.whiteToMove;
}

bool CComputerSeat::AskedForNow() const {
  return m_asked && m_game.Snapshot().SamePosition(m_askedFor);
}

void CComputerSeat::Cancel() {
  if (m_worker != nullptr) m_worker->Cancel();
  m_delay.stop();
  m_watchdog.stop();
  m_heldPlace = -1;
  m_asked = false;
}

void CComputerSeat::OnGameChanged(const GameSnapshot& game) {
  // Advice is about one position: once the game has left it, it is gone for good, even should
  // Redo bring the position back.
  if (!AdviceStandsIn(game)) m_advice = CAdvice{};
  if (m_worker == nullptr) return;
  const bool waiting = m_worker->Awaited() != 0 || m_heldPlace >= 0;
  // Two people at the desk: nothing to watch.
  if (m_side == kComputerOff && !waiting) return;
  if (!game.SamePosition(m_seen)) {
    m_seen = game;
    m_sinceMove.restart();
  }
  // Whatever was asked for a position the game has left is dropped at once.
  if (waiting && !(m_asked && game.SamePosition(m_askedFor))) Cancel();
  if (!ToMove(game)) return;
  if ((m_worker->Awaited() != 0 || m_heldPlace >= 0) && !m_askedHint) return;
  StartSearch(game, false);
}

void CComputerSeat::StartSearch(const GameSnapshot& game, bool hint) {
  CMoveRequest request;
  request.n = game.n;
  request.length = game.length;
  request.loseToWin = game.loseToWin;
  // The hint is the engine's own move at full strength, in the time that level takes for a move
  // of its own (a fifth of a second; the watchdog still covers an engine that never answers).
  request.level = hint ? 4 : m_strength;
  request.timeMs = 0;
  // Varied games at the same strength: among moves of equal worth the engine picks by this.
  request.seed = QRandomGenerator::global()->generate64() | 1u;
  request.moves.assign(game.moves.begin(), game.moves.begin() + game.moveCount);
  m_askedFor = game;
  m_asked = true;
  m_askedHint = hint;
  m_heldPlace = -1;
  m_worker->Start(std::move(request));
  m_watchdog.start(kWatchdogMs);
}

void CComputerSeat::OnAnswer(const CMoveAnswer& answer) {
  if (m_worker == nullptr || answer.serial == 0 || answer.serial != m_worker->Awaited()) return;
  m_worker->Cancel();  // answered: nothing is awaited any more
  m_watchdog.stop();
  if (!AskedForNow()) {
    m_asked = false;
    return;
  }
  const bool usable = answer.hasMove && answer.place >= 0 && answer.place < 216;
  if (m_askedHint) {
    m_asked = false;
    if (!usable) return;
    m_game.ShowHint(answer.place);
    Advise(CAdvice::kHint, answer.place, answer.verdict, m_askedFor);
    return;
  }
  // No usable answer (the chooser failed): any free place, as PlayMove picks it.
  const int place = usable ? answer.place : kAnyPlace;
  const int verdict = usable ? answer.verdict : 0;
  const qint64 early = kAnswerDelayMs - m_sinceMove.elapsed();
  if (early > 0) {
    m_heldPlace = place;
    m_heldVerdict = verdict;
    m_delay.start(static_cast<int>(early));
    return;
  }
  PlayMove(place, verdict);
}

void CComputerSeat::PlayMove(int place, int verdict) {
  m_heldPlace = -1;
  m_heldVerdict = 0;
  m_asked = false;
  const GameSnapshot game = m_game.Snapshot();
  if (!ToMove(game)) return;
  if (m_game.Play(this, place)) {
    // Its own forced win is said beside the move; that it is lost, it keeps to itself.
    if (verdict > 0) Advise(CAdvice::kMove, place, verdict, game);
    return;
  }
  // Not a legal move after all: any free place, so the game never stalls.
  const std::vector<int> moves(game.moves.begin(), game.moves.begin() + game.moveCount);
  const int free = FirstFreePlace(game.n, moves);
  if (free >= 0) m_game.Play(this, free);
}

void CComputerSeat::Hint() {
  const GameSnapshot game = m_game.Snapshot();
  if (m_worker == nullptr || !game.Open() || !m_game.PersonToMove()) return;
  Cancel();
  StartSearch(game, true);
}

void CComputerSeat::Advise(CAdvice::Kind kind, int place, int verdict, const GameSnapshot& judged) {
  const int mover = judged.whiteToMove ? CGameController::kWhite : CGameController::kBlack;
  m_advice.kind = kind;
  m_advice.place = place;
  m_advice.mover = mover;
  m_advice.winner = verdict > 0 ? mover : (verdict < 0 ? 1 - mover : -1);
  m_advisedIn = m_game.Snapshot();
  emit AdviceGiven();
}

bool CComputerSeat::AdviceStandsIn(const GameSnapshot& game) const {
  return m_advice.kind != CAdvice::kNone && game.Open() && game.SamePosition(m_advisedIn) &&
         game.game == m_advisedIn.game;
}

CAdvice CComputerSeat::Advice() const {
  return AdviceStandsIn(m_game.Snapshot()) ? m_advice : CAdvice{};
}
