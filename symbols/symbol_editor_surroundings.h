#pragma once
// What a run of the symbol editor changes around it and puts back when it
// ends: the output area, the pick mode, the device pen's drawing mode, dash
// style and line width, and the user's pen and line style, which
// the strokes of the grid and the cell switch as they are drawn.

namespace yv::symbol_editor {
struct Surroundings {
  int area = 0;
  int pickMode = 0;
  int drawingMode = 0;  // normal, erase or exclusive-or
  int dashStyle = 0, lineWidth = 1;
  int penStyle = 0, currentPen = 0, lineType = 0;  // the user's, in the pen state
  bool operator==(const Surroundings&) const = default;
};
// The surroundings as they stand now.
Surroundings currentSurroundings();
// The user's attributes made current again, then the device and the areas
// as they were.
void restoreSurroundings(const Surroundings& before);
}  // namespace yv::symbol_editor
