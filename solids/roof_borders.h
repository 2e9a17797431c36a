#pragma once
// The roof's borders as the roof command collects them: per border its
// point numbers (a closing point equal to the first dropped), the slope of
// the edge starting at each point in hundredths of a degree, and its base
// level; and the defaults the next border takes.

namespace yv::roof {
inline constexpr int kMaxBorders = 5;
inline constexpr int kMaxBorderPoints = 100;
}  // namespace yv::roof

struct Roof_Border_Record {
  int count = 0;
  int pointCount[yv::roof::kMaxBorders] = {};
  int points[yv::roof::kMaxBorders][yv::roof::kMaxBorderPoints] = {};
  int angles[yv::roof::kMaxBorders][yv::roof::kMaxBorderPoints] = {};
  int levels[yv::roof::kMaxBorders] = {};
};
extern Roof_Border_Record Roof_Border;

// Kept while the program runs: the slope new borders get (degrees) and the
// base level offered for the next border.
struct Roof_Defaults_Record {
  double angle = 22.5;
  int level = 2425;
  int deleteCommon = 0;  // the mirror tool's last answer
};
extern Roof_Defaults_Record Roof_Defaults;

// Borders picked one after another (given 0) or taken from the lists of
// curve numbers and base levels (given entries), each edge at the default
// angle. A sixth border, or a curve of more points than a border holds, is
// refused with its message and the collection ends.
void Collect_Roof_Borders(int& borderCount, int* pointCounts, int (*pointNumbers)[100],
                          int (*angles)[100], int* levels, double defaultAngle, int given,
                          const int* curves, const int* levelsGiven);
// The list form: curves of another kind or too few points are reported and
// skipped; a level below 100 takes the first border's; the angles (in
// hundredths) come one per point in order over all borders.
void Kirn_Collect_Borders(int count, const int* curves, const int* levels, const int* angles,
                          int angleCount);
// The first n values of a KIRN value list into array[0 .. n - 1] (0 where
// the list is shorter).
void Kirn_List_To_Array(int list, int* array, int n);
