#pragma once
// Move_Point_Record of many points one after the other with nothing else
// done between the moves (a selection moved in place). Whether the journal
// records the moves is asked once; the points are read and written straight
// in their records, a page of the point store (or the fixed array) at a
// time; the model extents are widened by each page's block of new places
// (Model_Extents_Batch::addBlock), and by its points one by one when the
// block says that would differ. The journal records, the stored
// coordinates, the model extents, the 3D mark and the out-of-limits switch
// are those the moves one by one leave.
#include <algorithm>
#include <limits>

#include "database/extent_widening.h"
#include "database/journal.h"
#include "database/model_extents_batch.h"
#include "database/paged_store.h"
#include "database/point_index_hooks.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"

namespace yv {

namespace point_moves {
// Points n .. n + count - 1, whose records lie stride bytes apart from
// first (the fixed array's or one page's); count 0 when point n has no
// record to write in place (its page does not exist).
struct Run {
  unsigned char* first = nullptr;
  int stride = 0;
  int count = 0;
};

inline Run runFrom(int n, int last) {
  if (n <= kFixedPointLast) {
    return {reinterpret_cast<unsigned char*>(&Point_Data.fixed[n]),
            static_cast<int>(sizeof(Point_Record)), std::min(last, kFixedPointLast) - n + 1};
  }
  const int index = n - kFixedPoints;
  unsigned char* slot =
      paged::existingSlot<kRec32Shift, kRec32Mask, kRec32Bytes>(Point_Data.store, index);
  if (slot == nullptr) return {};
  return {slot, kRec32Bytes, std::min(last, n + (kRec32Mask - (index & kRec32Mask))) - n + 1};
}

// Put_Point_Xyz of a point whose record (Stride bytes: the fixed array's or
// the point store's, with a fourth double written 0) is at hand.
template <int Stride>
inline void putInRecord(unsigned char* record, int n, double x, double y, double z) {
  std::memcpy(record, &x, sizeof x);
  std::memcpy(record + sizeof x, &y, sizeof y);
  std::memcpy(record + 2 * sizeof x, &z, sizeof z);
  if constexpr (Stride == kRec32Bytes) {
    constexpr double kUnused = 0.0;
    std::memcpy(record + 3 * sizeof x, &kUnused, sizeof kUnused);
  }
  if (point_index::watching) point_index::pointWritten(n);
}

// The moves of the picked points of a run whose records lie Stride bytes
// apart.
template <int Stride, class Picked, class Place, class Move_To, class Widen>
void moveRun(int n, const Run& run, const Picked& picked, const Place& place, const Move_To& moveTo,
             const Widen& widen) {
  unsigned char* record = run.first;
  for (int p = n; p < n + run.count; ++p, record += Stride) {
    if (!picked(p)) continue;
    double xyz[3];
    std::memcpy(xyz, record, sizeof xyz);
    double tx = xyz[0], ty = xyz[1], tz = xyz[2];
    place(p, xyz[0], xyz[1], xyz[2], tx, ty, tz);
    moveTo(p, tx, ty, tz);
    putInRecord<Stride>(record, p, tx, ty, tz);
    widen(tx, ty, tz);
  }
}
}  // namespace point_moves

// For each point p from 1 to last that picked(p) names, in number order:
// place(p, x, y, z, tx, ty, tz) gives the new place of its stored
// coordinates (t starts as the point itself) and the point moves there as by
// Move_Point_Record(tx, ty, tz, p). Neither may change the drawing.
template <class Picked, class Place>
void movePointRecords(int last, const Picked& picked, const Place& place) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const bool journalled = Journal_Suspended() == 0;
  Model_Extents_Batch extents;
  const auto moveTo = [journalled](int p, double x, double y, double& z) {
    z = flatPointZ(z);
    if (journalled) journalPointMove(kJournalPointRecordMove, p, x, y, z);
  };
  for (int n = 1; n <= last;) {
    const point_moves::Run run = point_moves::runFrom(n, last);
    if (run.count == 0) {
      if (picked(n)) {
        double x = 0, y = 0, z = 0;
        Get_Point_Xyz(n, x, y, z);
        double tx = x, ty = y, tz = z;
        place(n, x, y, z, tx, ty, tz);
        moveTo(n, tx, ty, tz);
        Put_Point_Xyz(n, tx, ty, tz);
        extents.add(tx, ty, tz);
      }
      ++n;
      continue;
    }
    double block[6] = {-kInf, kInf, -kInf, kInf, -kInf, kInf};
    const auto widen = [&block](double x, double y, double z) { widenExtents3D(block, x, y, z); };
    if (run.stride == kRec32Bytes)
      point_moves::moveRun<kRec32Bytes>(n, run, picked, place, moveTo, widen);
    else
      point_moves::moveRun<static_cast<int>(sizeof(Point_Record))>(n, run, picked, place, moveTo,
                                                                   widen);
    if (!extents.addBlock(block)) {
      const unsigned char* record = run.first;
      for (int p = n; p < n + run.count; ++p, record += run.stride) {
        if (!picked(p)) continue;
        double xyz[3];
        std::memcpy(xyz, record, sizeof xyz);
        extents.add(xyz[0], xyz[1], xyz[2]);
      }
    }
    n += run.count;
  }
}

}  // namespace yv
