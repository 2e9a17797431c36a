#pragma once
// The changes of the Modify dialog's entries to a plane's outline words:
// each asks for what it needs (points, circles, curves, planes, symbols)
// and builds the new word list.
#include <vector>

#include "solids/outline_edits.h"

namespace yv::plane_modify {
// The dialog's entries.
enum Entry : int {
  kInsertPoints = 1,
  kEdgeToArc,
  kEdgeAlongCurve,
  kHoleOfPoints,
  kRewrite,
  kCircleHoles,
  kPlaneHoles,
  kSymbolFrames,
  kFrameFactor,
  kSymbolBoxes,
  kRemovePoint,
  kArcToEdge,
  kCurveToEdge,
  kEntries = kCurveToEdge
};

// kChanged: the words are to be written back; kUnchanged: the outline
// stays as it was; kNextPlane: back to the plane pick; kEnd: the command
// ends.
enum class Outcome { kChanged, kUnchanged, kNextPlane, kEnd };

struct Edit {
  int plane = 0;
  int entry = 0;
  int a = 0, b = 0;  // the picked outline points (b = a for one)
  outline_edit::Words words;
  std::vector<int> planesToDelete;  // picked planes added as holes, to delete after
};

// The entries' point picks: A and B on the outline (message 172 and the
// pick again when one is not on it); false when the user cancelled.
bool pickOutlinePoints(Edit& e);
// The change of the entry (after its points were picked).
Outcome changeOutline(Edit& e);
// Entries 8 and 10: the frames (or boxes) of picked symbols as holes.
Outcome addSymbolFrames(Edit& e, bool fromBox);
}  // namespace yv::plane_modify
