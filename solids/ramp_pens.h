#pragma once
// The pen whose colour each colour ramp of the shaded output shades.

namespace yv {
inline constexpr int kMaxRamps = 255;
}

struct Ramp_Pen_Table_Record {
  int pen[yv::kMaxRamps + 1] = {};  // [r] for ramp r = 1 ..
};
extern Ramp_Pen_Table_Record Ramp_Pen_Table;
