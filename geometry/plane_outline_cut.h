#pragma once
// The cut of a plane's outline that compiled programs ask for: plane n, six
// reals, a zero word and a value in; eight results out, the sixth and the
// eighth lists. The first two results 0 mean nothing was cut.
#include <vector>

struct Plane_Outline_Cut {
  int first = 0, second = 0, third = 0, fourth = 0, fifth = 0;
  std::vector<int> sixth;
  int seventh = 0;
  std::vector<int> eighth;
};

void Cut_Plane_Outline(int plane, const double (&reals)[6], int zero, int value,
                       Plane_Outline_Cut& results);
