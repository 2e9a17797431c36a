#pragma once
// What the Modify dialog keeps while the program runs, and the outline it
// has marked while the user picks points on it.
#include <vector>

struct Plane_Modify_Settings_Record {
  double frameFactor = 1.0;   // symbol frames are enlarged by it about their centre
  int holeAnswer = 1;         // the last answer to "Hole?" (1 yes)
  int deleteAddedPlanes = 0;  // the last answer to "Delete the added surfaces?"
};
extern Plane_Modify_Settings_Record Plane_Modify_Settings;

// The plane whose outline points are marked (0 none) and those points, in
// the order they were marked: drawn again after a view step redrew the
// picture.
struct Marked_Outline_Record {
  int plane = 0;
  std::vector<int> points;
};
extern Marked_Outline_Record Marked_Outline;
