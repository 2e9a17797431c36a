#pragma once
// The shared plane point list: rows of x, y, z from row 1, the count kept
// by whoever fills it. A row whose x is below -1e18 separates outlines.
#include <vector>

namespace yv::plane_points {
inline constexpr int kRows = 44250;
// Rows the list accepts without a warning; one more is stored with it.
inline constexpr int kWarnAt = 44246;
inline constexpr int kFullMessage = 181, kCapacityMessage = 634;
inline constexpr double kSeparator = -1e19;
}  // namespace yv::plane_points

struct Plane_Points_Common_Record {
  // Row r at xyz[3r .. 3r+2]; row 0 unused.
  std::vector<double> xyz = std::vector<double>(3 * (yv::plane_points::kRows + 1), 0.0);
};
extern Plane_Points_Common_Record Plane_Points_Common;

namespace yv::plane_points {
// Whether a list of this bound that holds count entries takes one more: at
// 44246 with the warning, beyond that not (status 1).
bool admitRow(int count, int& status);
}  // namespace yv::plane_points

// Adds (x, y, z) as row count + 1; status 1 (nothing stored) once the list
// holds more than 44246 rows, with a warning when it reaches 44247.
void Append_Work_Point(int& count, double x, double y, double z, int& status);
