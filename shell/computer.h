// The computer player's worker: one thread that chooses moves for the computer's seat, one
// request at a time, and hands each answer back to the user-interface thread; and the choosers
// it runs.
#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A position to answer: the game's rules and its moves so far, White's first.
struct CMoveRequest {
  int n = 3;
  int length = 3;  // the winning length L
  bool loseToWin = false;
  int level = 3;   // 1 .. 4
  int timeMs = 0;  // the answer's time cap; 0 for the level's own
  std::uint64_t seed = 0;
  std::vector<int> moves;  // places as i * 36 + j * 6 + k
  unsigned serial = 0;     // set by the worker: which request this is
};

struct CMoveAnswer {
  bool hasMove = false;
  int place = -1;  // i * 36 + j * 6 + k
  // What the engine knows of the game in the position asked about: 1 the side to move wins by
  // force, -1 it is lost whatever it plays, 0 not known.
  int verdict = 0;
  unsigned serial = 0;
};

// Chooses a move for a request; runs on the worker thread. Once stop turns true the choice
// must return soon with what it has: the answer is no longer wanted.
using MoveChooser = std::function<CMoveAnswer(const CMoveRequest&, const std::atomic<bool>& stop)>;

// The first free place of an N-lattice whose taken places are the moves, or -1.
int FirstFreePlace(int n, const std::vector<int>& moves);

// Answers every request with the first free place: the computer's last resort, and a
// predictable opponent for tests.
MoveChooser FreePlaceChooser();

// The chooser the program starts with: the engine at the request's level.
MoveChooser DefaultMoveChooser();

class CComputerWorker : public QObject {
  Q_OBJECT

 public:
  explicit CComputerWorker(MoveChooser choose, QObject* parent = nullptr);
  ~CComputerWorker() override;

  CComputerWorker(const CComputerWorker&) = delete;
  CComputerWorker& operator=(const CComputerWorker&) = delete;

  // Replaces whatever is asked or running by this request and returns its serial. A running
  // choice is cancelled; its late answer still arrives but carries the old serial.
  unsigned Start(CMoveRequest request);
  // Drops the request waiting or running, if any: no answer of it counts any more.
  void Cancel();
  // The serial of the request whose answer is awaited, 0 when none is.
  unsigned Awaited() const { return m_awaited; }
  // How many choices run at this moment (0 or 1), for tests.
  int Running() const;

 signals:
  // On the user-interface thread, for every choice that ended, current or not.
  void Answered(CMoveAnswer answer);

 private:
  void Loop();

  // Under m_mutex: the stop flag of the choice that runs, raised by Start and Cancel.
  void StopRunning();

  MoveChooser m_choose;
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_pending = false;
  bool m_stop = false;
  int m_running = 0;
  std::shared_ptr<std::atomic<bool>> m_runningStop;
  CMoveRequest m_request;
  unsigned m_nextSerial = 0;
  unsigned m_awaited = 0;  // read and written on the user-interface thread only
  std::thread m_thread;
};
