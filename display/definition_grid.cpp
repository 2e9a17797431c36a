// The character view's dot grid and the marks of a character's metrics:
// origin, advance point and width line, over the grid of the font's
// height in cells.
#include <algorithm>
#include <string>

#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/utilities.h"
#include "display/stroke_definition.h"
#include "display/symbol_entity_drawing.h"
#include "graphics/device_primitives.h"
#include "graphics/kernel_aliases.h"
#include "graphics/kernel_device.h"
#include "graphics/point_markers.h"
#include "symbols/text_settings.h"

namespace {

constexpr int kPlainPen = 0, kRestoreStyle = -1, kDottedMode = 1;
constexpr int kColumnsMost = 66;
constexpr int kCrossEvery = 5, kCrossHalf = 2;
constexpr int kOriginHalf = 5, kAdvanceSide = 10;
constexpr int kCellsPerRow = 128, kBelowSecondHalf = 10000;
constexpr int kNameWords = 2, kNameLength = 8;

int scaled(int n) { return Scale_Device_Y(n); }

void line(int x1, int y1, int x2, int y2) { yv::kernelDevice().line(x1, y1, x2, y2); }

void frame(int x1, int y1, int x2, int y2) {
  line(x1, y1, x2, y1);
  line(x2, y1, x2, y2);
  line(x2, y2, x1, y2);
  line(x1, y2, x1, y1);
}

}  // namespace

// Expects the text window's margin and width to be set. On return the area's pen mode is solid and
// the line style restored, so a caller must choose its own style again.
void Draw_Definition_Grid(int fontHeight, int cellSize) {
  const int d = cellSize, h = fontHeight;
  const int m = Text_Settings.windowMargin, w = Text_Settings.windowWidth;
  Select_Output_Area(yv::stroke_definition::kMarkArea);
  Set_Area_Line_Width(1);
  Copy_Screen_Rect(yv::stroke_definition::kMarkArea, d, d + m, w, scaled((h + 5) * d));
  // The grid in the plain colour of the character's strokes, whatever pen
  // the screen was last drawn in.
  Set_Pen_Colour(kPlainPen);
  Set_Line_Style(kPlainPen);
  Set_Area_Pen_Mode(kDottedMode);
  // The grid stops at 66 cells or at the window's width, whichever is less: cells of 10 in a width
  // of 500 give right = 500 and columns 2 to 50.
  const int right = std::min(kColumnsMost * d, w);
  // The frame stands one cell outside the dots on each side: they start at column 2 and row 1, and
  // its lower edge is a cell past row h.
  frame(d, d + m, right + d, scaled(h * d) + 2 * d + m);
  Set_Area_Pen_Mode(yv::area::kSolid);
  for (int row = 1; row <= h; ++row) {
    const int y = scaled(row * d) + d + m;
    for (int column = 2; column * d <= right; ++column) {
      const int x = column * d;
      // Crosses replace dots at rows 1, 6, 11 and columns 2, 7, 12, so that cells can be counted
      // in fives.
      const bool cross = (row - 1) % kCrossEvery == 0 && (column - 2) % kCrossEvery == 0;
      if (cross) {
        line(x - kCrossHalf, y, x + kCrossHalf + 1, y);
        line(x, y - kCrossHalf, x, y + kCrossHalf + 1);
      } else {
        draw_pixel_dev(x, y);
      }
    }
  }
  Set_Line_Style(kRestoreStyle);
}

// The sign of advance selects one of two packings. When negative, its halves hold the advance and
// the width while secondAdvance holds the origin; otherwise its halves hold the origin and the
// width while secondAdvance holds the advance.
void Draw_Character_Marks(int advance, int secondAdvance, int fontHeight, int cellSize,
                          const int* nameWords, int noGrid) {
  const int d = cellSize, h = fontHeight, m = Text_Settings.windowMargin;
  if (nameWords != nullptr && (nameWords[0] != 0 || nameWords[1] != 0)) {
    std::string name;
    Words_To_Chars4(kNameWords, nameWords, name);
    Put_Message_Line(name, kNameLength);
  }
  Select_Output_Area(yv::stroke_definition::kMarkArea);
  if (noGrid == 0) Draw_Definition_Grid(h, d);
  // Set after the grid, which ends by restoring the line style.
  Set_Line_Style(kPlainPen);
  int x = 0, y = 0, width = 0;
  int low = 0, high = 0, secondLow = 0, secondHigh = 0;
  Split_Halves(secondAdvance, secondLow, secondHigh);
  if (advance < 0) {
    Split_Halves(-advance, low, high);
    width = Scale_Device_X(high, d);
    x = Scale_Device_X(secondLow, d);
    y = Scale_Device_X(secondHigh, d);
  } else {
    Split_Halves(advance, low, high);
    // The low half packs the origin as column * 128 + row: 1285 is column 10, row 5, which cells
    // of 8 turn into x = 80, y = 40.
    x = low / kCellsPerRow * d;
    y = low % kCellsPerRow * d;
    width = high * d;
  }
  // The same one-cell shift and margin as the grid's, so the origin cross falls on the grid's
  // positions.
  const int ox = x + d, oy = scaled(y) + d + m;
  line(ox - kOriginHalf, oy - kOriginHalf, ox + kOriginHalf + 1, oy + kOriginHalf + 1);
  line(ox - kOriginHalf, oy + kOriginHalf, ox + kOriginHalf + 1, oy - kOriginHalf - 1);
  // The advance point: where the next character's origin comes.
  bool advanced = false;
  int ax = ox, ay = oy;
  if (advance < 0 && low != 0) {
    advanced = true;
    // One number carries either direction: 300 moves the advance point across by 300 units, 10300
    // moves it along y by 300. Zero means no advance point.
    if (low < kBelowSecondHalf)
      ax += Scale_Device_X(low, d);
    else
      ay += scaled(Scale_Device_X(low - kBelowSecondHalf, d));
  } else if (advance >= 0 && secondAdvance != 0) {
    advanced = true;
    ax += secondLow * d;
    ay += scaled(secondHigh * d);
  }
  // With no advance the point would coincide with the origin, and no box is drawn.
  if (advanced) {
    const int half = kAdvanceSide / 2;
    frame(ax - half, ay - half, ax + half, ay + half);
    line(ax - half, ay - half, ax + half, ay + half);
    line(ax - half, ay + half, ax + half, ay - half);
  }
  Set_Area_Pen_Mode(kDottedMode);
  // The width is measured from the grid's left edge, not from the origin, and the line runs one
  // cell past row h to the frame's lower edge.
  line(width + d, d + m, width + d, scaled((h + 1) * d) + d + m);
  Set_Line_Style(kRestoreStyle);
  Set_Area_Pen_Mode(yv::area::kSolid);
}
