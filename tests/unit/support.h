// Helpers of the scene tests: texts with a fault guard behind them, and whole-scene snapshots.
#pragma once

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "scene/cubes.h"

// Command texts placed at the very end of a readable page with an inaccessible page behind it,
// so that any read past the terminating NUL faults at once.
class GuardedText {
 public:
  GuardedText() {
    m_page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* p = mmap(nullptr, 2 * m_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) std::abort();
    m_base = static_cast<char*>(p);
    if (mprotect(m_base + m_page, m_page, PROT_NONE) != 0) std::abort();
  }
  ~GuardedText() { munmap(m_base, 2 * m_page); }
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;

  // Copies text with its NUL so that the NUL is the last readable byte.
  const char* Put(const char* text) {
    const std::size_t n = std::strlen(text) + 1;
    char* at = m_base + m_page - n;
    std::memcpy(at, text, n);
    return at;
  }

 private:
  std::size_t m_page = 0;
  char* m_base = nullptr;
};

// The bytes of a whole scene, to show that an operation changed nothing at all.
class SceneBytes {
 public:
  explicit SceneBytes(const CCubes& s) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&s);
    m_bytes.assign(p, p + sizeof(CCubes));
  }
  // Offset of the first byte that differs, or -1.
  long FirstDifference(const CCubes& s) const {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&s);
    for (std::size_t n = 0; n < m_bytes.size(); ++n)
      if (p[n] != m_bytes[n]) return static_cast<long>(n);
    return -1;
  }

 private:
  std::vector<unsigned char> m_bytes;
};

// A scene at its defaults with a 400-pixel drawing height and no game decided; the game-over
// flag is program-wide, so it is cleared before and after each test.
class DefaultSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_gameOver = 0;
    s.m_height = 400;
    s.Reset();
  }
  void TearDown() override { g_gameOver = 0; }

  CCubes s;
};
