#pragma once
// Parallel lines at listed distances (Add Parallel, Lines Both Sides) and
// the distance dialogs the multi-line definition shares.
#include <vector>

namespace yv::parallel {
inline constexpr int kMostLines = 1000;
inline constexpr int kConfirmAbove = 100;
inline constexpr double kLevelTolerance = 0.01;
}  // namespace yv::parallel

// What the two commands keep from one run to the next.
struct Parallel_Lines_Settings {
  int count = 1;  // Add Parallel's count of lines
  // Entry k (from 1) is the step from line k - 1 (the reference for k = 1).
  std::vector<double> distances = [] {
    std::vector<double> d(yv::parallel::kMostLines + 1, 0.0);
    d[1] = 10.0;
    return d;
  }();
  double dialogDistance = 10.0;  // the distance field of the distance dialog
  double relative = 1.0;         // its relative box
  double closeEnds = 0.0;        // Lines Both Sides: join the ends of the pair
  double equalDistances = 1.0;   // the same offset at both ends
  double bothDistance = 10.0;
  double firstOffset = 10.0;   // at the reference line's first end
  double secondOffset = 10.0;  // at its second end
};
extern Parallel_Lines_Settings Parallel_Lines;

// mode 1 Add Parallel, 2 Lines Both Sides; runs until cancelled.
void Parallel_Lines_Command(int mode);
// count n (0 to 1000); distances 1-based (index 0 unused), read and written;
// keepZero: up to this index an entry 0 before its dialog stays 0; status 0
// when every entry was answered, 1 cancelled.
void Ask_Parallel_Distances(int& count, std::vector<double>& distances, int keepZero, int& status);
