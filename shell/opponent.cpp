// The computer opponent in the frame: when it is to move it asks the worker for a move and
// plays the answer through the same GameStep a click makes; the hint; the two buttons.
#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QRandomGenerator>
#include <QToolBar>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "res/strings.h"
#include "shell/mainframe.h"

namespace {

// The computer moves no sooner than this after the position arose, so a player sees their
// own move first.
const int kAnswerDelayMs = 300;
// A search that has not answered this long after it started is not waited for: any free
// place is played instead.
const int kWatchdogMs = 2500;
// A hint blinks for about two seconds of 50 ms frames.
const int kHintFrames = 40;

// The first free place of an N-lattice whose taken places are the moves, or -1.
int AnyFreePlace(int n, const std::vector<int>& moves) {
  bool taken[216] = {};
  for (int place : moves)
    if (place >= 0 && place < 216) taken[place] = true;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k)
        if (!taken[i * 36 + j * 6 + k]) return i * 36 + j * 6 + k;
  return -1;
}

}  // namespace

MoveChooser FreePlaceChooser() {
  return [](const CMoveRequest& request, const std::atomic<bool>&) {
    CMoveAnswer answer;
    answer.place = AnyFreePlace(request.n, request.moves);
    answer.hasMove = answer.place >= 0;
    return answer;
  };
}

MoveChooser DefaultMoveChooser() {
  namespace ce = cubilon::engine;
  // Made at the first request, on the worker's thread: its tables take memory only once the
  // computer plays. One engine serves every request of this chooser, one at a time.
  auto engine = std::make_shared<std::unique_ptr<ce::Engine>>();
  return [engine](const CMoveRequest& request, const std::atomic<bool>& stop) {
    if (!*engine) *engine = std::make_unique<ce::Engine>();
    std::vector<ce::Place> moves;
    moves.reserve(request.moves.size());
    for (int place : request.moves)
      moves.push_back(ce::Place{place / 36, place / 6 % 6, place % 6});
    ce::Position position;
    std::string reason;
    // A position the engine cannot take (a winning length shortened under a line on the
    // board, a length beyond N) still gets a legal move.
    if (!ce::Position::FromMoves(request.n, request.length,
                                 request.loseToWin ? ce::Rule::kLoseToWin : ce::Rule::kNormal,
                                 moves, &position, &reason))
      return FreePlaceChooser()(request, stop);
    ce::SearchOptions options;
    options.level = request.level;
    options.moveTimeMs = request.timeMs;
    options.seed = request.seed;
    options.stop = &stop;
    const ce::SearchResult result = (*engine)->Choose(position, options);
    if (!result.hasMove) return FreePlaceChooser()(request, stop);
    CMoveAnswer answer;
    answer.hasMove = true;
    answer.place = result.move.i * 36 + result.move.j * 6 + result.move.k;
    return answer;
  };
}

bool CMainFrame::ComputerToMove() const {
  if (m_computerSide == kComputerOff || m_cubes.m_gameOn != 1 || g_gameOver != 0) return false;
  const bool whiteToMove = (m_cubes.m_corners & 16) != 0;
  return m_computerSide == kComputerWhite ? whiteToMove : !whiteToMove;
}

void CMainFrame::FillPositionKey(std::vector<int>& key) const {
  const int n = m_cubes.m_n;
  long long length = static_cast<long long>(n) - m_cubes.m_lineAdjust;
  if (length < 2) length = 2;
  key.clear();
  for (int v : {n, static_cast<int>(length > 7 ? 7 : length), m_cubes.m_loseToWin, m_cubes.m_gameOn,
                g_gameOver, m_cubes.m_corners & 24, m_strength})
    key.push_back(v);
  const int count =
      m_cubes.m_moveCount < 0 ? 0 : (m_cubes.m_moveCount > 216 ? 216 : m_cubes.m_moveCount);
  for (int t = 0; t < count; ++t) key.push_back(m_cubes.m_moves[t].place);
}

std::vector<int> CMainFrame::PositionKey() const {
  std::vector<int> key;
  FillPositionKey(key);
  return key;
}

void CMainFrame::SetMoveChooser(MoveChooser choose) {
  CancelComputer();
  delete m_computer;
  m_computer = new CComputerWorker(std::move(choose), this);
  connect(m_computer, &CComputerWorker::Answered, this, &CMainFrame::OnComputerAnswer);
}

void CMainFrame::CancelComputer() {
  if (m_computer != nullptr) m_computer->Cancel();
  m_computerDelay.stop();
  m_computerWatchdog.stop();
  m_heldPlace = -1;
  m_searchKey.clear();
}

void CMainFrame::StartSearch(bool hint) {
  const std::vector<int> key = PositionKey();
  CMoveRequest request;
  request.n = key[0];
  request.length = key[1];
  request.loseToWin = key[2] != 0;
  // The hint is the engine's own move at full strength, in the time that level takes for a move
  // of its own (a fifth of a second; the watchdog still covers an engine that never answers).
  request.level = hint ? 4 : m_strength;
  request.timeMs = 0;
  // Varied games at the same strength: among moves of equal worth the engine picks by this.
  request.seed = QRandomGenerator::global()->generate64() | 1u;
  request.moves.assign(key.begin() + 7, key.end());
  m_searchKey = key;
  m_searchIsHint = hint;
  m_heldPlace = -1;
  m_computer->Start(std::move(request));
  m_computerWatchdog.start(kWatchdogMs);
}

void CMainFrame::UpdateComputer() {
  if (m_computer == nullptr) return;
  const bool waiting = m_computer->Awaited() != 0 || m_heldPlace >= 0;
  // Two people at the desk: nothing to watch. (This runs at every refresh, so the path of
  // the plain game allocates nothing.)
  if (m_computerSide == kComputerOff && !waiting) {
    m_cubes.m_pickMoves = 1;
    return;
  }
  // The key's vectors keep their room (a whole game's worth, reserved at start), so watching
  // the game allocates nothing either.
  std::vector<int>& key = m_keyNow;
  FillPositionKey(key);
  if (key != m_lastKey) {
    m_lastKey = key;
    m_sinceMove.restart();
  }
  const bool computerTurn = ComputerToMove();
  // A pick on the board makes no move while the computer is to move.
  m_cubes.m_pickMoves = computerTurn ? 0 : 1;
  // Whatever was asked for a position the game has left is dropped at once.
  if (waiting && key != m_searchKey) CancelComputer();
  if (!computerTurn) return;
  if ((m_computer->Awaited() != 0 || m_heldPlace >= 0) && !m_searchIsHint) return;
  StartSearch(false);
}

void CMainFrame::OnComputerAnswer(const CMoveAnswer& answer) {
  if (m_computer == nullptr || answer.serial == 0 || answer.serial != m_computer->Awaited()) return;
  m_computer->Cancel();  // answered: nothing is awaited any more
  m_computerWatchdog.stop();
  if (PositionKey() != m_searchKey) {
    m_searchKey.clear();
    return;
  }
  const bool usable = answer.hasMove && answer.place >= 0 && answer.place < 216;
  if (m_searchIsHint) {
    if (!usable) {
      m_searchKey.clear();
      return;
    }
    m_searchKey.clear();
    m_cubes.m_hintPlace = answer.place;
    m_cubes.m_hintBlink = kHintFrames;
    m_cubes.m_hintColor = (m_cubes.m_corners & 16) ? 0xFFFFFF : 0x000000;
    return;
  }
  // No usable answer (the chooser failed): any free place, as PlayComputerMove picks it.
  const int place = usable ? answer.place : 216;
  const qint64 early = kAnswerDelayMs - m_sinceMove.elapsed();
  if (early > 0) {
    m_heldPlace = place;
    m_computerDelay.start(static_cast<int>(early));
    return;
  }
  PlayComputerMove(place);
}

void CMainFrame::PlayComputerMove(int place) {
  m_heldPlace = -1;
  m_searchKey.clear();
  if (!ComputerToMove()) return;
  const int before = m_cubes.m_moveCount;
  if (place >= 0 && place < 216) m_cubes.GameStep(1, place / 36, place / 6 % 6, place % 6);
  if (m_cubes.m_moveCount == before) {
    // Not a legal move after all: any free place, so the game never stalls.
    std::vector<int> moves(PositionKey());
    moves.erase(moves.begin(), moves.begin() + 7);
    const int free = AnyFreePlace(m_cubes.StoredN(), moves);
    if (free >= 0) m_cubes.GameStep(1, free / 36, free / 6 % 6, free % 6);
  }
  Refresh(1);
}

void CMainFrame::OnComputerPlayer() {
  m_computerSide = (m_computerSide + 1) % 3;
  CancelComputer();
  Refresh(1);
}

void CMainFrame::OnComputerStrength() {
  m_strength = m_strength >= 4 ? 1 : m_strength + 1;
  CancelComputer();
  Refresh(1);
}

void CMainFrame::OnHint() {
  if (m_computer == nullptr || m_cubes.m_gameOn != 1 || g_gameOver != 0 || ComputerToMove()) return;
  CancelComputer();
  StartSearch(true);
}

void CMainFrame::ShowComputerSettings() {
  static const char* const kSides[3] = {
      //: Tooltip of the computer player button while the computer plays no side.
      QT_TR_NOOP("Computer player: off"),
      //: Tooltip of the computer player button while the computer has the black cubes. Use
      //: the player's name as in "Black wins".
      QT_TR_NOOP("Computer player: plays Black"),
      //: Tooltip of the computer player button while the computer has the white cubes. Use
      //: the player's name as in "White wins".
      QT_TR_NOOP("Computer player: plays White"),
  };
  static const char* const kSideImages[3] = {"computer", "computer-black", "computer-white"};
  const int side = m_computerSide >= 0 && m_computerSide < 3 ? m_computerSide : 0;
  const int strength = m_strength >= 1 && m_strength <= 4 ? m_strength : 3;
  if (QAction* a = m_buttonActions.value(ID_COMPUTER_PLAYER, nullptr)) {
    a->setIcon(ToolbarIcon(kSideImages[side]));
    a->setToolTip(tr(kSides[side]));
  }
  if (QAction* a = m_buttonActions.value(ID_COMPUTER_STRENGTH, nullptr)) {
    const QByteArray name = QByteArray("strength") + QByteArray::number(strength);
    a->setIcon(ToolbarIcon(name.constData()));
    //: Tooltip of the computer strength button: %1 is the level, 1 (a beginner beats it)
    //: to 4 (full strength).
    a->setToolTip(tr("Computer strength: %1 of 4").arg(strength));
  }
}
