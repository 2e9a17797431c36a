#pragma once
// The walk of one trace, shared by the command's steps: the points that
// end a piece, the point before the current one and the turning rule.
#include <vector>

struct Trace_Walk {
  int mode = 0;     // 0 plane, other: polyline curve
  int rule = 0;     // turning rule: 0 none, 1 largest angle, -1 smallest
  int first = -99;  // first point of the whole trace
  int pieceStart = -99;
  int current = 0;
  int previous = 0;  // the walk never goes straight back to it
  std::vector<int> pieceStarts;
  bool closed = false;
};

namespace yv::trace_boundary {
// How a choice among the ways on ended: a way taken (its index in the
// candidate list), the position cancelled (the trace starts again) or an
// answer cancelled (the command ends).
enum class Choice { kTaken, kRestart, kEnd };
struct Choice_Result {
  Choice outcome = Choice::kEnd;
  int index = 0;
  bool asked = false;  // made through a question or a list
};
// Marks the ways on, asks for a position and takes the nearest way, with
// the questions at ties between a plain way and arcs or curves.
Choice_Result chooseWay();
// Appends the words of the candidate at index and moves the walk on to its
// point (a full circle in a 2D view becomes two arcs through a new point).
void takeWay(Trace_Walk& walk, int index);
}  // namespace yv::trace_boundary
