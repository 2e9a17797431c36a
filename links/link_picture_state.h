#pragma once
// The picture a link shows: while the state is not 0 the drawing reader
// sizes the bitmap symbols it loads to the picture's proportions.

namespace yv::link_picture {
inline constexpr int kNone = 0, kShown = 1, kMeasured = 2;
}  // namespace yv::link_picture

struct Link_Picture_State_Record {
  int state = 0;              // yv::link_picture::kNone, kShown or kMeasured
  int width = 0, height = 0;  // pixels
};
extern Link_Picture_State_Record Link_Picture_State;
