// The game controller: seats, moves through the scene's game steps, undo and redo to a
// person's turn, and the news of every change.
#include "shell/gamecontrol.h"

CGameController::CGameController(CCubes& scene, QObject* parent)
    : QObject(parent), m_game(scene), m_seats{&m_person, &m_person}, m_told(m_game.Snapshot()) {}

void CGameController::SetSeats(CSeat* black, CSeat* white) {
  m_seats[0] = black != nullptr ? black : &m_person;
  m_seats[1] = white != nullptr ? white : &m_person;
  Tell(m_game.Snapshot());
}

void CGameController::SetSeat(int colour, CSeat* seat) {
  m_seats[colour == kWhite ? 1 : 0] = seat != nullptr ? seat : &m_person;
  Tell(m_game.Snapshot());
}

void CGameController::Hold(bool held) {
  if (held == m_held) return;
  m_held = held;
  Tell(m_game.Snapshot());
}

CSeat* CGameController::SeatToMove() const {
  const GameSnapshot game = m_game.Snapshot();
  return game.Open() && !m_held ? Seat(game.whiteToMove ? kWhite : kBlack) : nullptr;
}

bool CGameController::PersonToMove() const {
  const CSeat* seat = SeatToMove();
  return seat != nullptr && seat->AtThisWindow();
}

bool CGameController::Play(CSeat* seat, int place) {
  if (seat == nullptr || seat != SeatToMove() || !m_game.PlayPlace(place)) return false;
  emit SeatMoved();
  return true;
}

bool CGameController::Undo() {
  const GameSnapshot game = m_game.Snapshot();
  if (!game.on) return false;
  auto byPerson = [&](int t) { return Seat(game.ByWhite(t) ? kWhite : kBlack)->AtThisWindow(); };
  bool personMoved = false;
  for (int t = 0; t < game.moveCount; ++t) personMoved |= byPerson(t);
  if (!personMoved) return false;
  Batch batch(*this);
  bool tookBack = false;
  for (int t = game.moveCount - 1; t >= 0; --t) {
    if (!m_game.Undo()) break;
    tookBack = true;
    if (byPerson(t)) break;
  }
  return tookBack;
}

bool CGameController::Redo() {
  if (!m_game.Snapshot().on) return false;
  Batch batch(*this);
  if (!m_game.Redo()) return false;
  // The answers of the other seats come back with the person's move.
  for (;;) {
    const CSeat* seat = SeatToMove();
    if (seat == nullptr || seat->AtThisWindow() || m_game.Snapshot().redoCount <= 0 ||
        !m_game.Redo())
      break;
  }
  return true;
}

void CGameController::NewGame() {
  Batch batch(*this);
  m_game.NewGame();
}

bool CGameController::Replay(const std::vector<int>& moves) {
  Batch batch(*this);
  m_game.NewGame();
  for (const int place : moves)
    if (!m_game.PlayPlace(place)) return false;
  return true;
}

bool CGameController::UndoLast() {
  Batch batch(*this);
  return m_game.Undo();
}

void CGameController::ShowHint(int place) {
  m_game.ShowHint(place);
  emit HintShown();
}

void CGameController::Sync() {
  if (m_batch > 0) return;  // told once the operation ends
  const GameSnapshot game = m_game.Snapshot();
  if (game.SamePosition(m_told)) {
    m_told.redoCount = game.redoCount;
    return;
  }
  Tell(game);
}

void CGameController::Tell(const GameSnapshot& game) {
  m_told = game;
  // A pick on the board makes a move only while a person at this window is to move.
  const bool seatElsewhere =
      game.Open() && (m_held || !Seat(game.whiteToMove ? kWhite : kBlack)->AtThisWindow());
  m_game.AllowPicks(!seatElsewhere);
  emit Changed(game);
}
