// Measures the 50 ms heartbeat while the computer thinks: the real main frame plays games
// against itself with the computer on Black at full strength, a random White move each time
// it is White's turn, and every gap between two heartbeats is recorded. Prints the gaps'
// median, 99th percentile and maximum, and how many exceeded 60 ms.
// Usage: QT_QPA_PLATFORM=offscreen cubilon_heartbeat [SECONDS] [N]
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "shell/mainframe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
  const int n = argc > 2 ? std::atoi(argv[2]) : 6;
  CMainFrame frame;
  if (!frame.Create("Cubilon")) return 1;
  frame.show();
  frame.OnGameOn();
  frame.m_cubes.m_n = n;
  frame.m_cubes.GameStep(0, 0, 0, 0);
  frame.Computer().SetStrength(4);
  frame.Computer().SetSide(kComputerBlack);

  std::mt19937 random(7);
  std::vector<double> gaps;
  QElapsedTimer clock;
  clock.start();
  double last = -1;
  int games = 0, answers = 0, lastCount = 0;
  QObject::connect(&frame.m_timer, &QTimer::timeout, [&]() {
    const double now = clock.nsecsElapsed() / 1e6;
    if (last >= 0) gaps.push_back(now - last);
    last = now;
    CCubes& s = frame.m_cubes;
    if (s.m_moveCount > lastCount && (s.m_corners & 16)) ++answers;
    lastCount = s.m_moveCount;
    if (g_gameOver != 0 || s.m_moveCount >= 40) {
      ++games;
      s.GameStep(0, 0, 0, 0);
      lastCount = 0;
      return;
    }
    // White's move, at random among the free places, when it is White's turn.
    if ((s.m_corners & 16) && frame.Computer().Worker()->Awaited() == 0) {
      for (int tries = 0; tries < 1000; ++tries) {
        const int i = random() % n, j = random() % n, k = random() % n;
        if (s.Cell(i, j, k).on == 2) {
          s.GameStep(1, i, j, k);
          break;
        }
      }
    }
  });
  QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  app.exec();

  std::sort(gaps.begin(), gaps.end());
  if (gaps.empty()) return 1;
  const long over = std::count_if(gaps.begin(), gaps.end(), [](double g) { return g > 60.0; });
  std::printf("N %d, %d s: %zu heartbeats, %d computer answers, %d games\n", n, seconds,
              gaps.size(), answers, games);
  std::printf("gap median %.1f ms, 99th percentile %.1f ms, max %.1f ms, over 60 ms: %ld\n",
              gaps[gaps.size() / 2], gaps[gaps.size() * 99 / 100], gaps.back(), over);
  return 0;
}
