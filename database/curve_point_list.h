#pragma once
// The point words of the curve being built or edited: a count, then the
// words 1 .. count.

namespace yv {
inline constexpr int kCurvePointListRoom = 44250;
}

struct Curve_Point_List_Record {
  int count;
  int words[yv::kCurvePointListRoom + 1];
};
extern Curve_Point_List_Record Curve_Point_List;
