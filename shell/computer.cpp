// The worker thread of the computer player.
#include "shell/computer.h"

#include <QMetaObject>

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
