#pragma once
// Every point in use, in number order, for a loop that only reads the
// drawing: the points are taken in runs that lie on one page of the chain
// store (whose head word says whether the point is in use) and one page of
// the point store (or the fixed array), read straight from the pages one
// after the other. A point outside such a run is asked of Point_Exists and
// Get_Point_Xyz. The drawing must not change during the walk.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/paged_store.h"
#include "database/store_views.h"
#include "database/point_store.h"
#include "database/records.h"

namespace yv {

namespace points_in_use {
// Points n .. n + count - 1: their chain heads (8 bytes apart) and their
// coordinates (stride bytes apart); count 0 when point n lies in no run.
struct Run {
  const unsigned char* heads = nullptr;
  const unsigned char* records = nullptr;
  int stride = 0;
  int count = 0;

  // visit(x, y, z) for each point of the run in use, in number order.
  template <class Visit>
  void each(Visit&& visit) const {
    const unsigned char* head = heads;
    const unsigned char* record = records;
    for (int i = 0; i < count; ++i, head += 8, record += stride) {
      std::int32_t word;
      std::memcpy(&word, head, sizeof word);
      if (word < 0) continue;  // a free point number
      double xyz[3];
      std::memcpy(xyz, record, sizeof xyz);
      visit(xyz[0], xyz[1], xyz[2]);
    }
  }
};

class Pages {
 public:
  Pages()
      : headLast_(std::min({Numbering.capacity[kPointClass], Chains.nextNode, chain::kLastNode,
                            chain::kBandSize - 1, Chains.bandHighest[0]})),
        heads_(Stores.chainBands[0]),
        records_(Point_Data.store) {}

  Run from(int n, int last) const {
    Run r;
    const int end = std::min(last, headLast_);
    if (n < 1 || n > end) return r;
    r.heads = heads_.slot(n);
    if (r.heads == nullptr) return r;
    int runLast = std::min(end, n | kPairMask);  // the head page's last node
    if (n <= kFixedPointLast) {
      r.records = reinterpret_cast<const unsigned char*>(&Point_Data.fixed[n]);
      r.stride = sizeof(Point_Record);
      runLast = std::min(runLast, kFixedPointLast);
    } else {
      const int index = n - kFixedPoints;
      r.records = records_.slot(index);
      if (r.records == nullptr) return r;
      r.stride = kRec32Bytes;
      runLast = std::min(runLast, n + (kRec32Mask - (index & kRec32Mask)));
    }
    r.count = runLast - n + 1;
    return r;
  }

 private:
  int headLast_;  // heads up to here are read from the first chain band's pages
  paged::ReadView<kPairShift, kPairMask, 8> heads_;
  paged::ReadView<kRec32Shift, kRec32Mask, kRec32Bytes> records_;
};

}  // namespace points_in_use

// run(r) for each run of points (some of whose numbers may be free), and
// single(x, y, z) for each point in use outside the runs, in number order.
template <class Run_Visit, class Point_Visit>
void eachRunOfPointsInUse(int last, Run_Visit&& run, Point_Visit&& single) {
  const points_in_use::Pages pages;
  int n = 1;
  while (n <= last) {
    const points_in_use::Run r = pages.from(n, last);
    if (r.count > 0) {
      run(r);
      n += r.count;
      continue;
    }
    if (Point_Exists(n) == 0) {
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(n, x, y, z);
      single(x, y, z);
    }
    ++n;
  }
}

// visit(x, y, z) for every point in use from 1 to last, in number order.
template <class Visit>
void eachPointInUse(int last, Visit&& visit) {
  eachRunOfPointsInUse(
      last, [&visit](const points_in_use::Run& r) { r.each(visit); }, visit);
}

}  // namespace yv
