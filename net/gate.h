// The host's door: after five wrong codes in a row it takes no player for a minute, so that
// the code cannot be guessed at network speed.
#pragma once

#include <cstdint>

namespace cubilon {
namespace net {

constexpr int kMaxFailedCodes = 5;
constexpr std::int64_t kLockMs = 60000;

class JoinGate {
 public:
  bool Locked(std::int64_t nowMs) {
    if (m_lockedUntil != 0 && nowMs >= m_lockedUntil) m_lockedUntil = 0;
    return m_lockedUntil != 0;
  }
  // A wrong code; the fifth in a row locks the door and starts the count afresh.
  void Failed(std::int64_t nowMs) {
    if (++m_failed >= kMaxFailedCodes) {
      m_failed = 0;
      m_lockedUntil = nowMs + kLockMs;
      if (m_lockedUntil == 0) m_lockedUntil = 1;
    }
  }
  void Succeeded() { m_failed = 0; }
  int Failures() const { return m_failed; }

 private:
  int m_failed = 0;
  std::int64_t m_lockedUntil = 0;  // 0: open
};

}  // namespace net
}  // namespace cubilon
