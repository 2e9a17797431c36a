/*
 * Fills a box in three steps: kept options, corners, then the cell count when the width is fixed.
 * A cancel can leave the box partly filled, so its contents count only when Ask_Definition_Box
 * returns true.
 */
#include "symbols/definition_box.h"

#include <algorithm>

#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "display/zoom_pan.h"
#include "symbols/definition_options.h"

namespace {
constexpr int kOriginMessage = 428, kCornerMessage = 427, kCellsMessage = 964;
constexpr int kCancelledFrom = 3, kMostCellsPerRow = 8, kFewestCells = 2;

bool pick(int message, double& x, double& y) {
  Prompt_Message(message);
  int number = 0, status = 0;
  double z = 0.0;
  Get_Point(number, x, y, z, status);
  return status < kCancelledFrom;
}

// The stored window of the drawing: its lower left corner is the origin,
// its upper right the opposite corner.
bool fromStoredWindow(Definition_Box& box) {
  return yv::storedWindow(box.x1, box.y1, box.x2, box.y2);
}
}  // namespace

bool Ask_Definition_Box(Definition_Box& box) {
  const Definition_Options_Record& o = Definition_Options;
  box.gridRows = o.gridRows;
  box.maxWidthCells = o.maxWidthCells;
  box.fixedWidth = o.fixedWidth;
  // The picks are the fallback both when the option is off and when no stored window is found.
  if (!(o.storedWindow && fromStoredWindow(box))) {
    if (!pick(kOriginMessage, box.x1, box.y1)) return false;
    if (!pick(kCornerMessage, box.x2, box.y2)) return false;
  }
  if (box.fixedWidth) {
    int status = 0, cells = 0;
    // The limit follows the rows: 5 rows allow 8 * 5 = 40 cells, so a kept width of 61 is passed
    // on as 40.
    const int most = kMostCellsPerRow * box.gridRows;
    Ask_Int(kCellsMessage, std::min(box.maxWidthCells, most), cells, kFewestCells, most, status);
    if (status != 0) return false;
    box.widthCells = cells;
  }
  return true;
}
