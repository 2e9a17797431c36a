#pragma once
// The line thickness of each terminator shape: the line-style code its
// strokes are drawn with (0: the line's own), read at start-up from
// TERMIN.YVA and changed by Set > Terminator Line Thickness.

namespace yv::terminator {
inline constexpr int kThicknessEntries = 16;
}  // namespace yv::terminator

struct Terminator_Thickness_Record {
  int shape[yv::terminator::kThicknessEntries] = {};  // [s - 1] for shape s
};
extern Terminator_Thickness_Record Terminator_Thickness;
