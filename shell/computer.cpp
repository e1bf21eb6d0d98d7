// The worker thread of the computer player, and its choosers: the engine and the first free
// place.
#include "shell/computer.h"

#include <QMetaObject>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "scene/cubes.h"

int FirstFreePlace(int n, const std::vector<int>& moves) {
  if (n > 6) n = 6;  // the storage's edge
  bool taken[216] = {};
  for (int place : moves)
    if (place >= 0 && place < 216) taken[place] = true;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k)
        if (!taken[PlaceIndex(i, j, k)]) return PlaceIndex(i, j, k);
  return -1;
}

MoveChooser FreePlaceChooser() {
  return [](const CMoveRequest& request, const std::atomic<bool>&) {
    CMoveAnswer answer;
    answer.place = FirstFreePlace(request.n, request.moves);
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
    for (int place : request.moves) {
      const PlaceCoords at = PlaceAt(place);
      moves.push_back(ce::Place{at.i, at.j, at.k});
    }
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
    answer.place = PlaceIndex(result.move.i, result.move.j, result.move.k);
    // The engine names a colour; the seat knows which one is to move in the game, whose first
    // move need not have been White's as the engine counts.
    if (result.winner >= 0) answer.verdict = result.winner == position.ToMove() ? 1 : -1;
    return answer;
  };
}

CComputerWorker::CComputerWorker(MoveChooser choose, QObject* parent)
    : QObject(parent), m_choose(std::move(choose)) {
  m_thread = std::thread([this] { Loop(); });
}

CComputerWorker::~CComputerWorker() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
    m_pending = false;
    StopRunning();
  }
  m_wake.notify_all();
  m_thread.join();
}

void CComputerWorker::StopRunning() {
  if (m_runningStop) m_runningStop->store(true);
}

unsigned CComputerWorker::Start(CMoveRequest request) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    request.serial = ++m_nextSerial;
    if (request.serial == 0) request.serial = ++m_nextSerial;  // 0 means none
    m_request = std::move(request);
    m_pending = true;
    m_awaited = m_request.serial;
    StopRunning();
  }
  m_wake.notify_all();
  return m_awaited;
}

void CComputerWorker::Cancel() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_pending = false;
  m_awaited = 0;
  StopRunning();
}

int CComputerWorker::Running() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_running;
}

void CComputerWorker::Loop() {
  for (;;) {
    CMoveRequest request;
    std::shared_ptr<std::atomic<bool>> stop;
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stop || m_pending; });
      if (m_stop) return;
      request = m_request;
      m_pending = false;
      m_running = 1;
      // A flag of its own for each choice: stopping a finished one can never reach the next.
      stop = std::make_shared<std::atomic<bool>>(false);
      m_runningStop = stop;
    }
    CMoveAnswer answer;
    try {
      answer = m_choose(request, *stop);
    } catch (...) {
      answer = CMoveAnswer{};  // no move: the frame falls back to any free place
    }
    answer.serial = request.serial;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_running = 0;
      m_runningStop.reset();
      if (m_stop) return;
    }
    // Queued: the frame sees the answer between its events, never during one.
    QMetaObject::invokeMethod(
        this, [this, answer] { emit Answered(answer); }, Qt::QueuedConnection);
  }
}
