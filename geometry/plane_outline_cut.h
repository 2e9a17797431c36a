#pragma once
// The cut of a plane's outline by the six reals and the value a caller
// gives: eight results, the sixth and the eighth lists. The first two
// results 0 mean nothing was cut.
#include <vector>

struct Plane_Cut_Results {
  int first = 0, second = 0, third = 0, fourth = 0, fifth = 0;
  std::vector<int> sixth;
  int seventh = 0;
  std::vector<int> eighth;
};

void Cut_Plane_Outline(int n, const double (&reals)[6], int value, Plane_Cut_Results& results);
