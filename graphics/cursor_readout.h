#pragma once
// Where the pointer is while a point is being given: the absolute coordinates
// (local axes, snapped to the grid) in the three coordinate fields of the
// tool bar, and below the prompt lines (at the lower left in a viewport) the
// offset and the distance and direction from the last point.
#include <string>

struct Cursor_Readout_State_Record {
  int off = 0;                                  // non-zero: no readout
  int relativeBlocked = 0;                      // set while an area is asked for: no relative lines
  std::string absolute = std::string(36, ' ');  // three fields of 12
  std::string line1 = std::string(48, ' '), line2 = std::string(48, ' ');
  std::string lastAbsolute = std::string(36, ' ');
  std::string lastNonBlank = std::string(36, ' ');
  int count1 = 0, count2 = 0;  // values in line 1 and line 2 (0 or 2)
  int blank = 0;               // the readout was cleared
};
extern Cursor_Readout_State_Record Cursor_Readout_State;

namespace yv::readout {
inline constexpr double kClear = -1e18;  // x at or below it clears the readout
inline constexpr int kFieldChars = 12, kAbsoluteChars = 36, kLineChars = 48;
inline constexpr int kNarrowestCells = 24;  // narrower viewports show nothing
// Writes the values with a format of whole-number or real edit descriptors
// ("(3I12)", "(3F12.2)"); a value too wide for its field is all asterisks.
std::string formatValues(const std::string& format, const double* values, int count);
}  // namespace yv::readout

// Formats and shows the readout; the point comes back snapped to the grid.
void Show_Cursor_Coordinates(double& x, double& y, double& z);
