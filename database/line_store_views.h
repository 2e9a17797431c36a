#pragma once
// The line stores and the point coordinates, read through views made for a
// loop over many lines instead of a store lookup per word. Other work that
// the loop lets run (a poll, a new pen, a call that adds or draws entities)
// may grow the stores: every read first asks renew(), which takes the views
// again when the store generation moved on since they were taken. Writing an
// existing slot (a line's drawn mark, a point moved) leaves them good. A
// member of the read views (database/read_views.h); the reads leave every
// global as it was (a caller that wants the attribute words in Current puts
// them there).
#include <cstdint>
#include <cstring>

#include "database/line_record.h"
#include "database/paged_store.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/store_views.h"

namespace yv {

class Line_Store_Views {
 public:
  // Takes the views again when the stores changed since they were taken.
  void renew() const {
    if (taken_ != paged::storeGeneration) retake();
  }
  // As Get_Line_Points.
  void points(int n, int& p1, int& p2) const {
    renew();
    pointsAsTaken(n, p1, p2);
  }
  // The words Get_Line_Attr reads.
  void attrs(int n, int& style, int& layerWord) const {
    renew();
    std::int32_t pair[2];
    read(views_.attrs, Stores.lineAttrs, n, pair);
    style = pair[line::kStyle];
    layerWord = pair[line::kLayer];
  }
  // As Get_Line_Ends.
  void ends(int n, int& p1, int& p2, double* a, double* b) const {
    renew();
    pointsAsTaken(n, p1, p2);
    endsAsTaken(p1, p2, a, b);
  }
  // The ends of a line whose points are p1 p2, as Get_Line_Ends gives them.
  void endsOf(int p1, int p2, double* a, double* b) const {
    renew();
    endsAsTaken(p1, p2, a, b);
  }

 private:
  using Pair_View = paged::ReadView<kPairShift, kPairMask, line::kPairBytes>;
  struct Views {
    Pair_View points{Stores.linePoints}, attrs{Stores.lineAttrs};
    PointSlots slots;
  };
  [[gnu::noinline]] void retake() const {
    views_ = Views{};
    taken_ = paged::storeGeneration;
  }
  // The reads through the views as they are, renewed by the caller.
  static void read(const Pair_View& view, Store_Handle& store, int n, std::int32_t* pair) {
    if (const unsigned char* slot = view.slot(n))
      std::memcpy(pair, slot, sizeof(std::int32_t) * 2);
    else
      Get_Store_Pair(store, n, pair);  // a page not there or another layout
  }
  void pointsAsTaken(int n, int& p1, int& p2) const {
    std::int32_t pair[2];
    read(views_.points, Stores.linePoints, n, pair);
    p1 = pair[line::kFirstPoint];
    p2 = pair[line::kSecondPoint];
  }
  void endsAsTaken(int p1, int p2, double* a, double* b) const {
    if (p1 <= 0) {
      a[0] = a[1] = b[0] = b[1] = 0.0;
      return;
    }
    coordinates(p1, a);
    coordinates(p2, b);
  }
  void coordinates(int p, double* xyz) const {
    const unsigned char* slot = views_.slots(p);
    for (int k = 0; k < 3; ++k) xyz[k] = slot != nullptr ? slotCoordinate(slot, k) : 0.0;
  }

  // The views and the generation they were taken at: a read renews them,
  // which leaves the loop's view const.
  mutable Views views_;
  mutable unsigned long taken_ = paged::storeGeneration;
};

}  // namespace yv
