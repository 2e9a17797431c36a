#pragma once
// One pass of the move and copy command: under the transformation set for
// the pass, the involved entities are moved in place or copied with new
// numbers. The maps say, class by class, which entities are involved and
// what became of them: 0 not involved, -n involved and not yet handled, and
// after handling the number of the result (n itself for a move in place).
#include <vector>

namespace yv::move_pass {
inline constexpr int kMove = 1, kCopy = 2, kCopyToLayer = 9;
inline constexpr int kClasses = 8;  // entity classes 1 .. 7
// Symbol orientation modes of a pass.
inline constexpr int kAnglesUntouched = -1, kTurnSymbols = 0, kKeepMarkedSymbols = 2;
inline constexpr double kPassTolerance = 0.01;
}  // namespace yv::move_pass

struct Move_Copy_Pass_Record {
  int operation = yv::move_pass::kMove;
  int erase = 0;      // entities are drawn out before they change (moves)
  int extrusion = 0;  // copies joined to their sources by side lines
  int surfaces = 0;   // and by surfaces
  int orientation = yv::move_pass::kTurnSymbols;
  int keepMarkedSymbols = 0;  // symbols of sub-kind 1000 and up keep their angles
  int reverse = 0;            // the transformation turns the drawing over
  int outOfNumbers = 0;       // a copy found no free number: the passes stop
  int scratchCurvesHandled = 0;
  // Set: the passes take their general way everywhere, the filter asked of
  // every entity and each point moved by itself (the tests compare).
  int generalWay = 0;
  int last[yv::move_pass::kClasses] = {};  // the last number of each class before the command
  // The maps, indexed by entity class then number.
  std::vector<int> map[yv::move_pass::kClasses];
};
extern Move_Copy_Pass_Record Move_Copy_Pass;

namespace yv {
// Makes room in the maps for the numbers in use and notes them as the
// last numbers the passes handle.
void noteMoveCopyLastNumbers();
int& moveCopyEntry(int cls, int n);
// The point a point maps to: its map entry when it has been handled, else
// the point itself.
int mappedPoint(int p);
// Gives point p a transformed copy in the map when it has none yet (for an
// entity copied along with the selection that stands on points outside it).
void mapPointForCopy(int p);
}  // namespace yv

// One pass with the scale, displacement and angles; first is set on the
// first pass of a parameter set (the maps are built afresh).
void Move_Copy_One_Pass(double scale, const double* displacement, const double* angles, int first);
// The maps from the selection list's words.
void Transform_Selection_List(int operation, double tolerance, int erase);
