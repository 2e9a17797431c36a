#pragma once
// The 64 pen colours of the drawing: decimal rrggbb codes with channels 0 to
// 99 (999999 white, 0 black), pen p at colour[p - 1].

namespace yv {
inline constexpr int kPenCount = 64;
}

struct Pen_Colour_Table_Record {
  int colour[yv::kPenCount] = {};
};
extern Pen_Colour_Table_Record Pen_Colour_Table;
