#pragma once
// The state of the boundary trace while it runs: the words of the outline
// collected so far and the ways on offered at the current point.
#include <vector>

namespace yv::trace_boundary {
inline constexpr int kNoPoint = -99;  // no first or piece start point yet
inline constexpr int kPieceBreak = -32000;
inline constexpr int kArcCodeBase = 370000000;
}  // namespace yv::trace_boundary

struct Trace_State_Record {
  int active = 0;  // 1 while the trace command runs
  // The outline words (a plane outline chain's format) and how many.
  std::vector<int> words;
  int collectedCount = 0;
  // The ways on from the current point: a point, or a negated point
  // followed by its circle number or negated curve number; how many words.
  std::vector<int> candidates;
  int candidateCount = 0;
  int candidatesShown = 0;  // 1 while their markers are on the screen
};
extern Trace_State_Record Trace_State;

// Appends a word to the outline collected.
void Append_Trace_Word(int word);
// Marks the points of the outline collected (square markers) and, while
// they are shown, the ways on again: after a redraw painted over them.
void Redraw_Trace_Marks();
