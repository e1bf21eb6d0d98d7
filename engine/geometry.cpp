// The line table and symmetry maps of each lattice size and winning length, and the place sets.
#include <algorithm>
#include <array>
#include <mutex>
#include <set>

#include "engine/engine.h"

namespace cubilon {
namespace engine {

namespace {

// The 13 directions of a straight line, each once, in the sense whose first non-zero step is
// +1. This is the mirror of kDirections in scene/game.cpp, which finds the game's lines: the
// same 13 directions in the same order (the engine may not include the scene, nor the scene
// the engine, so each keeps its copy; a change to one is a change to both). The order fixes
// the lines' numbers and so the search's order of lines, not which lines there are.
constexpr int kDirections[13][3] = {
    {1, 0, 0}, {0, 1, 0},  {0, 0, 1}, {1, 1, 0},  {1, -1, 0}, {1, 0, 1},   {1, 0, -1},
    {0, 1, 1}, {0, 1, -1}, {1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {1, -1, -1},
};

void BuildLines(Geometry& g) {
  const int n = g.n, len = g.len;
  std::vector<std::vector<std::uint16_t>> through(g.places);
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b)
      for (int c = 0; c < n; ++c)
        for (const auto& d : kDirections) {
          const int ea = a + d[0] * (len - 1), eb = b + d[1] * (len - 1), ec = c + d[2] * (len - 1);
          if (ea < 0 || ea >= n || eb < 0 || eb >= n || ec < 0 || ec >= n) continue;
          const int line = g.lineCount++;
          for (int s = 0; s < len; ++s) {
            const int p = g.Index(Place{a + d[0] * s, b + d[1] * s, c + d[2] * s});
            g.linePlaces.push_back(static_cast<std::uint8_t>(p));
            through[p].push_back(static_cast<std::uint16_t>(line));
          }
        }
  g.placeFirst.push_back(0);
  for (const auto& lines : through) {
    g.placeLines.insert(g.placeLines.end(), lines.begin(), lines.end());
    g.placeFirst.push_back(static_cast<std::uint16_t>(g.placeLines.size()));
  }
}

// Candidate maps: an axis permutation, a reversal per axis, and one map of the coordinates
// 0 .. n-1 applied on every axis alike that commutes with reversal (for n 4 these permute the
// layers: the inner two swapped, or inside turned out). A candidate is kept when it carries
// every line onto a line.
void BuildSymmetries(Geometry& g) {
  const int n = g.n;
  std::vector<std::vector<int>> layerMaps;
  std::vector<int> sigma(n);
  for (int i = 0; i < n; ++i) sigma[i] = i;
  do {
    bool commutes = true;
    for (int i = 0; i < n; ++i) commutes = commutes && sigma[n - 1 - i] == n - 1 - sigma[i];
    if (commutes) layerMaps.push_back(sigma);
  } while (std::next_permutation(sigma.begin(), sigma.end()));

  // Each line as one number: its sorted places, a byte each.
  auto lineKey = [&](const std::uint8_t* places, const std::vector<std::uint8_t>* map) {
    std::array<std::uint8_t, kMaxN> s{};
    for (int q = 0; q < g.len; ++q) s[q] = map ? (*map)[places[q]] : places[q];
    std::sort(s.begin(), s.begin() + g.len);
    std::uint64_t key = 0;
    for (int q = 0; q < g.len; ++q) key = (key << 8) | s[q];
    return key;
  };
  std::vector<std::uint64_t> lineKeys;
  for (int l = 0; l < g.lineCount; ++l)
    lineKeys.push_back(lineKey(&g.linePlaces[l * g.len], nullptr));
  std::sort(lineKeys.begin(), lineKeys.end());
  std::set<std::vector<std::uint8_t>> seen;
  const int perms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (const auto& layer : layerMaps)
    for (const auto& perm : perms)
      for (int flips = 0; flips < 8; ++flips) {
        std::vector<std::uint8_t> map(g.places);
        for (int p = 0; p < g.places; ++p) {
          const Place at = g.At(p);
          const int c[3] = {at.i, at.j, at.k};
          int out[3];
          for (int axis = 0; axis < 3; ++axis) {
            int v = layer[c[perm[axis]]];
            if (flips & (1 << axis)) v = n - 1 - v;
            out[axis] = v;
          }
          map[p] = static_cast<std::uint8_t>(g.Index(Place{out[0], out[1], out[2]}));
        }
        if (seen.count(map)) continue;
        bool keeps = true;
        for (int l = 0; l < g.lineCount && keeps; ++l)
          keeps = std::binary_search(lineKeys.begin(), lineKeys.end(),
                                     lineKey(&g.linePlaces[l * g.len], &map));
        if (!keeps) continue;
        seen.insert(map);
        g.symmetries.push_back(map);
      }
  // The identity first: the first layer map, permutation and flip set are all identities.
}

}  // namespace

const Geometry* Geometry::Get(int n, int len) {
  if (n < kMinN || n > kMaxN || len < 2 || len > n) return nullptr;
  static std::array<Geometry, 64> tables;
  static std::array<std::once_flag, 64> once;
  const int slot = n * 8 + len;
  std::call_once(once[slot], [&] {
    Geometry& g = tables[slot];
    g.n = n;
    g.len = len;
    g.places = n * n * n;
    BuildLines(g);
    BuildSymmetries(g);
  });
  return &tables[slot];
}

int Bits::Count() const {
  return __builtin_popcountll(w[0]) + __builtin_popcountll(w[1]) + __builtin_popcountll(w[2]) +
         __builtin_popcountll(w[3]);
}
int Bits::First() const {
  for (int i = 0; i < 4; ++i)
    if (w[i]) return i * 64 + __builtin_ctzll(w[i]);
  return -1;
}
Bits Bits::operator&(const Bits& o) const {
  Bits r;
  for (int i = 0; i < 4; ++i) r.w[i] = w[i] & o.w[i];
  return r;
}
Bits Bits::operator|(const Bits& o) const {
  Bits r;
  for (int i = 0; i < 4; ++i) r.w[i] = w[i] | o.w[i];
  return r;
}
Bits Bits::operator~() const {
  Bits r;
  for (int i = 0; i < 4; ++i) r.w[i] = ~w[i];
  return r;
}

}  // namespace engine
}  // namespace cubilon
