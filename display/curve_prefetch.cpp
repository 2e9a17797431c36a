#include "display/curve_prefetch.h"

#include <cstdint>
#include <cstdlib>

#include "database/chains.h"
#include "database/paged_store.h"
#include "database/read_views.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/curve_words.h"

namespace {

// A curve's chain nodes after its first, and its points, were mostly stored
// one after the other (the nodes between those of the points' own chains):
// the lines that follow the first of each are asked for, as many as the
// curves of a few tens of points take. Nodes and the points' head nodes
// are eight to a line, points two.
constexpr int kNodeLines = 6, kPointLines = 12, kHeadLines = 3;
constexpr int kNodesALine = 8, kPointsALine = 2;

void ahead(const void* p) {
  if (p != nullptr) __builtin_prefetch(p);
}

constexpr int kLine = 64;

// The lines of slots first .. first + (lines - 1) * perLine of a store
// (slot(i) giving slot i or null), line after line: by the slots' own
// addresses when the last lies that far on from the first on one page.
template <class Slot>
void aheadLines(Slot slot, int first, int lines, int perLine) {
  const unsigned char* from = slot(first);
  const unsigned char* last = slot(first + (lines - 1) * perLine);
  const auto at = [](const unsigned char* p) { return reinterpret_cast<std::uintptr_t>(p); };
  if (from != nullptr && last != nullptr &&
      at(last) - at(from) == static_cast<std::uintptr_t>((lines - 1) * kLine)) {
    for (int line = 0; line < lines; ++line) __builtin_prefetch(from + line * kLine);
    return;
  }
  for (int line = 0; line < lines; ++line) ahead(slot(first + line * perLine));
}

using Pair_Pages = yv::paged::ReadView<yv::kPairShift, yv::kPairMask, 8>;

const unsigned char* chainSlot(int node) {
  if (node < 1 || node > yv::chain::kLastNode) return nullptr;
  return Pair_Pages(Stores.chainBands[node / yv::chain::kBandSize])
      .slot(node % yv::chain::kBandSize);
}

}  // namespace

void curveRecordAhead(int n) {
  if (n < 1) return;
  ahead(yv::paged::recordSlot(Stores.curves, n));
  ahead(chainSlot(n + Chains.curveOffset));
}

void curveChainAhead(int n) {
  if (n < 1) return;
  yv::Chain_Read_View chain;
  int word = 0, next = 0;
  chain.node(n + Chains.curveOffset, word, next);
  if (next != 0) aheadLines(chainSlot, next, kNodeLines, kNodesALine);
  if (!yv::curve_words::isPoint(word)) return;
  const int first = std::abs(word);
  aheadLines(yv::PointSlots(), first, kPointLines, kPointsALine);
  const Pair_Pages heads(Stores.chainBands[0]);
  aheadLines([&heads](int p) { return heads.slot(p); }, first, kHeadLines, kNodesALine);
}
