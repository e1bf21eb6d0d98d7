// cubilon-solve: the offline solver that writes the engine's strategy tables.
//
//   cubilon-solve cube3 1 11 check > engine/data/cube3_misere.inc 2> engine/data/cube3_misere.log
//
// walks Black's strategy on 3 x 3 x 3 under "Lose to win" and stores its answers up to 11
// stones (solve/cube3.cpp);
//
//   cubilon-solve cube4 ...
//
// proves White's 4 x 4 x 4, L 4 win (solve/cube4.cpp).
#include <cstdio>
#include <cstdlib>
#include <cstring>

int Cube3(int threads, int depth, bool check);  // solve/cube3.cpp
int Cube4(int argc, char** argv);               // solve/cube4.cpp

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "cube3") == 0)
    return Cube3(argc >= 3 ? std::atoi(argv[2]) : 1, argc >= 4 ? std::atoi(argv[3]) : 11,
                 argc >= 5 && std::strcmp(argv[4], "check") == 0);
  if (argc >= 2 && std::strcmp(argv[1], "cube4") == 0) return Cube4(argc, argv);
  std::fprintf(stderr,
               "usage: cubilon-solve cube3 [THREADS DEPTH [check]] > engine/data/cube3_misere.inc\n"
               "       cubilon-solve cube4 [THREADS SECONDS WIDTH PROVEN_FILE] "
               "> engine/data/cube4_white.inc\n");
  return 2;
}
