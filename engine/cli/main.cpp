// cubilon-engine: answers one request line on standard input with one line on standard output.
#include <iostream>
#include <string>

#include "engine/protocol.h"

int main() {
  std::ios::sync_with_stdio(false);
  cubilon::engine::Engine engine;
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::string answer = cubilon::engine::Answer(engine, line);
    if (answer.empty()) continue;
    std::cout << answer << '\n' << std::flush;
  }
  return 0;
}
