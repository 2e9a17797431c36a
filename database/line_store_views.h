#pragma once
// The line stores and the point coordinates, read through views made once
// for a loop over many lines instead of a store lookup per word. The views
// hold while no store grows: a loop makes them again wherever other work may
// have run (a poll, a new pen, a call that adds or draws entities). Writing
// an existing slot (a line's drawn mark, a point moved) leaves them good.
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
  void renew() { *this = Line_Store_Views{}; }
  // As Get_Line_Points.
  void points(int n, int& p1, int& p2) const {
    std::int32_t pair[2];
    read(points_, Stores.linePoints, n, pair);
    p1 = pair[line::kFirstPoint];
    p2 = pair[line::kSecondPoint];
  }
  // As Get_Line_Attr, the words left in the current attribute words.
  void attrs(int n, int& style, int& layerWord) const {
    std::int32_t pair[2];
    read(attrs_, Stores.lineAttrs, n, pair);
    style = Current.attrStyleWord = pair[line::kStyle];
    layerWord = Current.attrLayerWord = pair[line::kLayer];
  }
  // As Get_Line_Ends.
  void ends(int n, int& p1, int& p2, double* a, double* b) const {
    points(n, p1, p2);
    endsOf(p1, p2, a, b);
  }
  // The ends of a line whose points are p1 p2, as Get_Line_Ends gives them.
  void endsOf(int p1, int p2, double* a, double* b) const {
    if (p1 <= 0) {
      a[0] = a[1] = b[0] = b[1] = 0.0;
      return;
    }
    coordinates(p1, a);
    coordinates(p2, b);
  }

 private:
  using Pair_View = paged::ReadView<kPairShift, kPairMask, line::kPairBytes>;
  static void read(const Pair_View& view, Store_Handle& store, int n, std::int32_t* pair) {
    if (const unsigned char* slot = view.slot(n))
      std::memcpy(pair, slot, sizeof(std::int32_t) * 2);
    else
      Get_Store_Pair(store, n, pair);  // a page not there or another layout
  }
  void coordinates(int p, double* xyz) const {
    const unsigned char* slot = slots_(p);
    for (int k = 0; k < 3; ++k) xyz[k] = slot != nullptr ? slotCoordinate(slot, k) : 0.0;
  }

  Pair_View points_{Stores.linePoints}, attrs_{Stores.lineAttrs};
  PointSlots slots_;
};

}  // namespace yv
