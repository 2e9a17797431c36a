#pragma once
// The lines whose first point word is negative (marked: selected, or drawn
// by a fast-draw pass), for the loops that clear the marks of every line:
// most lines carry none, so their first point words are read straight
// from the pages of the point pair store, a page at a time.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "database/entities.h"
#include "database/line_record.h"
#include "database/paged_store.h"
#include "database/store_views.h"
#include "database/records.h"

namespace yv {

// visit(n) for each line n from first to last whose first point word (as
// Get_Line_Points gives it) is below 0, in number order. last is read again
// after every visit, which may change the drawing.
template <class Visit>
void eachMarkedLine(int first, const int& last, Visit&& visit) {
  constexpr int kPairBytes = line::kPairBytes;
  using Pairs = paged::ReadView<kPairShift, kPairMask, kPairBytes>;
  Pairs pairs(Stores.linePoints);
  int n = first;
  while (n <= last) {
    const unsigned char* slot = pairs.slot(n);
    if (slot == nullptr) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      if (p1 < 0) {
        visit(n);
        pairs = Pairs(Stores.linePoints);
      }
      ++n;
      continue;
    }
    // The rest of the page, up to the first marked line.
    const int pageLast = std::min(last, n | kPairMask);
    std::int32_t p1 = 0;
    for (; n <= pageLast; ++n, slot += kPairBytes) {
      std::memcpy(&p1, slot + line::kFirstPoint * sizeof p1, sizeof p1);
      if (p1 < 0) break;
    }
    if (n > pageLast) continue;
    visit(n);
    pairs = Pairs(Stores.linePoints);
    ++n;
  }
}

}  // namespace yv
