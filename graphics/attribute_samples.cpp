/*
 * Draws the samples shown in the cells of an option panel: line types, weights, pen colours,
 * symbols and terminators. Draw_Attribute_Sample turns the item index and position into a number
 * from 1 and a bottom-up row, then hands over to the drawing function for the kind. These
 * functions steer the styled line drawing through the shared Pen_State and Draw_Switches, so
 * values are saved before a sample and put back after it. Throughout, Pen_State.colourCode holds
 * the line type and lineStyleCode the weight code.
 */
#include "graphics/attribute_samples.h"

#include <algorithm>
#include <array>

#include "console/option_lists.h"
#include "console/output_areas.h"
#include "display/draw_switches.h"
#include "geometry/drawing_scale.h"
#include "graphics/device_primitives.h"
#include "graphics/drawing_mode.h"
#include "graphics/line_patterns.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/styled_drawing.h"
#include "graphics/terminators.h"
#include "graphics/world_coordinates.h"
#include "symbols/panel_symbol_cells.h"
#include "symbols/text_settings.h"

namespace {

namespace S = yv::samples;

// Strokes of the weight samples of list items 1 to 10 (one beyond them).
constexpr std::array<int, 10> kWeightStrokes = {1, 1, 1, 2, 3, 4, 6, 8, 12, 16};
constexpr int kThinCode = 1;
// Symbol cells narrower than this show symbols at the palette scale; in
// wider ones a symbol wider than 100 units is fitted to the cell.
constexpr int kNarrowSymbolPanel = 39;
constexpr double kLargeSymbol = 100.0;

// A view-plane line between two device points, drawn styled as if the
// entity lay wholly inside the view (a sample is never clipped).
void drawDeviceLine(int x1, int y1, int x2, int y2) {
  // The styled drawing takes world coordinates, so the device points are converted first; this is
  // what lets samples placed in device pixels use the normal patterns and weights.
  double wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0;
  Device_To_World(x1, y1, wx1, wy1);
  Device_To_World(x2, y2, wx2, wy2);
  const int visible = Draw_Switches.entityVisible;
  Draw_Switches.entityVisible = 1;
  Draw_Styled_Segment_2D(wx1, wy1, wx2, wy2);
  Draw_Switches.entityVisible = visible;
}

// A weight is shown as a stack of adjacent one-row lines. Items outside the stroke table get a
// single stroke, and so does the construction item, which has its own code.
void drawWeightSample(int item, int x, int row, int w, int h) {
  int strokes = 1;
  if (item == S::kConstructionItem) {
    Pen_State.lineStyleCode = yv::kConstructionCode;
  } else {
    Pen_State.lineStyleCode = kThinCode;
    if (item >= 1 && item <= static_cast<int>(kWeightStrokes.size()))
      strokes = kWeightStrokes[static_cast<std::size_t>(item - 1)];
  }
  // Centres the stack in the cell: item 7 has 6 strokes, so with h 20 it fills rows 7 to 12 above
  // row.
  const int first = row + (h - strokes) / 2;
  for (int k = 0; k < strokes; ++k) drawDeviceLine(x + 8, first + k, x + w - 10, first + k);
}

void drawTerminatorSample(int item, int x, int row, int w, int savedLineType) {
  const int lineRow = row + 12;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Device_To_World(x + 12, lineRow, x1, y1);
  Device_To_World(x + w - 8, lineRow, x2, y2);
  // The terminator itself is drawn with line type 0. The shaft after it takes the saved line type
  // unless that is a symbol type, in which case it stays at 0.
  Pen_State.colourCode = 0;
  Set_Special_Style(yv::kSpecialKeepThin);
  Set_Colour_Number(Pen_State.currentPen + 1);
  Draw_Terminator_Shape(item, x1, y1, x2, y2);
  if (savedLineType < yv::kFirstSymbolType) Pen_State.colourCode = savedLineType;
  Set_Drawing_Mode(0);
  drawDeviceLine(x + 12, lineRow, x + w - 8, lineRow);
}

}  // namespace

void Draw_Attribute_Sample(int kind, int i, int x, int y, int w, int h, int flag) {
  // Kinds below this bound return before the output area, colour or drawing mode is touched.
  if (kind < S::kNothingBelow) return;
  const int item = i + 1;
  const int savedLineType = Pen_State.colourCode;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Get_Output_Area_Rect(x1, y1, x2, y2);
  Select_Output_Area(S::kPanelArea);
  Set_Colour_Number(-1);
  Set_Drawing_Mode(0);
  // Device rows count up from the bottom of the area, the item's y down.
  const int row = (y2 - y1) - y - h;
  // Each test accepts everything from its bound upwards, so the bounds must be tried from the
  // highest down; an earlier low bound would swallow the kinds above it.
  if (kind >= S::kFirstLineType)
    Draw_Line_Type_Sample(item, x + 2, row);
  else if (kind >= S::kFirstPenColour)
    Draw_Pen_Colour_Sample(item, x, row, w, h);
  else if (kind >= S::kFirstHatch)
    Draw_Hatch_Sample(item, x, row, w, h);
  else if (kind >= S::kFirstSymbol)
    Draw_Symbol_Sample(item, x, row, w, h, flag);
  else if (kind == S::kWeights)
    drawWeightSample(item, x, row, w, h);
  else if (kind == S::kTerminators || kind == S::kTerminatorsAlso)
    drawTerminatorSample(item, x, row, w, savedLineType);
  flush_polyline();
  Set_Area_Pen_Mode(0);
  Set_Drawing_Mode(0);
}

// Types 10 to 18 form three groups of three, drawn at full, half and quarter width. Within a group
// the first has S glyphs at both ends and a full line, the second a line over the middle half
// only, and the third no line at all.
void Draw_Line_Type_Sample(int t, int x, int y) {
  Set_Line_Type_Scale(Drawing_Scale_Common.drawingScale);
  Set_Colour_Number(Pen_State.currentPen + 1);
  const int penStep = Draw_Switches.penStep;
  Draw_Switches.penStep = 1;
  const OptionPanelState& panel = Option_Panel_State;
  // With a sampleItemWidth of 108, w is 80; type 17 cuts it to 20, and its line then starts a
  // quarter in and is 10 long, measured in device units.
  int w = panel.sampleItemWidth - 28;
  if (t >= 16 && t <= 18)
    w /= 4;
  else if (t >= 13 && t <= 15)
    w /= 2;
  int sx = x + 7, sy = y + (panel.sampleItemHeight - 8) / 2;
  const bool symbolType = t >= 10 && t <= 18;
  if (symbolType) {
    Pen_State.colourCode = 0;
    // The glyph is 12 high and drawn upwards from sy, while the line runs at sy itself.
    sy += 5;
    Draw_S_Glyph(sx, sy);
    Draw_S_Glyph(sx + w - 3, sy);
  } else {
    // Item numbers count from 1 and line type codes from 0.
    Pen_State.colourCode = t - 1;
  }
  if (t != 12 && t != 15 && t != 18) {
    double wx = 0, wy = 0, ex = 0, ey = 0;
    Device_To_World(sx, sy, wx, wy);
    Device_To_World(sx + w, sy, ex, ey);
    double length = ex - wx;
    // The middle half of the sample for the types that repeat a symbol
    // between dashes.
    if (t == 11 || t == 14 || t == 17) {
      wx += length / 4;
      length /= 2;
    }
    const int visible = Draw_Switches.entityVisible;
    Draw_Switches.entityVisible = 1;
    Draw_Styled_Segment_2D(wx, wy, wx + length, wy);
    Draw_Switches.entityVisible = visible;
  }
  Draw_Switches.penStep = penStep;
  // The line type goes back to the chosen one and the scale to baseScale, not to whatever held on
  // entry; the pen step and visibility do return to their earlier values.
  Pen_State.colourCode = Pen_State.chosenLineType;
  Set_Line_Type_Scale(Drawing_Scale_Common.baseScale);
}

void Draw_Symbol_Sample(int item, int x, int y, int w, int h, int flag) {
  const OptionPanelState& panel = Option_Panel_State;
  // The larger of panel cell and given size counts, so itemHeight is never below h.
  const int itemWidth = std::max(panel.cellWidth, w), itemHeight = std::max(panel.cellHeight, h);
  double scale = Text_Settings.paletteScale;
  if (itemWidth > kNarrowSymbolPanel) {
    // The lower limit of 1 keeps the divisor positive in cells 4 or less high.
    scale = h * Text_Settings.paletteScale / std::max(itemHeight - 4, 1);
    double width = 0, height = 0;
    Panel_Symbol_Extent(item, width, height);
    // The tighter direction decides. A 200 by 100 symbol in a 92 by 62 cell without the flag gives
    // min(80 * 100 / 200, 50 * 100 / 100) = 40. A positive flag keeps 12 more units of height
    // free.
    if (width > kLargeSymbol && height > 0)
      scale = std::min((itemWidth - 12) * kLargeSymbol / width,
                       (itemHeight - (flag > 0 ? 24 : 12)) * kLargeSymbol / height);
  }
  Draw_Panel_Symbol(item, scale, x, y, w, h);
}

// A swatch of pen item: five solid rows across the item's middle.
void Draw_Pen_Colour_Sample(int item, int x, int y, int w, int h) {
  constexpr int kRows = 5;
  const int style = Pen_State.lineStyleCode, lineType = Pen_State.colourCode;
  Pen_State.lineStyleCode = 0;
  Pen_State.colourCode = 0;
  Set_Colour_Number(item);
  // With h 25 the swatch covers rows 10 to 14 above y. Weight and line type are 0 meanwhile, so
  // that the current style cannot break up the rows.
  const int first = y + (h - kRows) / 2;
  for (int k = 0; k < kRows; ++k) drawDeviceLine(x + 8, first + k, x + w - 10, first + k);
  Pen_State.lineStyleCode = style;
  Pen_State.colourCode = lineType;
}

// Shows a line type as a band of five rows, row + 3 to row + 7. Starting the pattern again on each
// row lines the dashes up vertically; carried over, they would shift from row to row.
void Draw_Style_Sample(int style, int x1, int row, int x2) {
  constexpr int kFirstRow = 3, kLastRow = 7;
  const int lineType = Pen_State.colourCode, weight = Pen_State.lineStyleCode;
  const int penStep = Draw_Switches.penStep;
  Draw_Switches.penStep = 1;
  Set_Line_Type_Scale(Drawing_Scale_Common.drawingScale);
  Pen_State.lineStyleCode = 0;
  for (int r = row + kFirstRow; r <= row + kLastRow; ++r) {
    Prepare_Line_Type(style);  // each row starts the pattern afresh
    drawDeviceLine(x1, r, x2, r);
  }
  // Comes before the scale, pen step and pen codes are put back, so the band is finished under its
  // own settings.
  flush_polyline();
  Set_Line_Type_Scale(Drawing_Scale_Common.baseScale);
  Draw_Switches.penStep = penStep;
  Pen_State.colourCode = lineType;
  Pen_State.preparedLineType = 0;  // the next line prepares its own pattern
  Pen_State.lineStyleCode = weight;
}

// Traces an S 6 wide and 12 high as one polyline from its lower left end, with (x, y) as the lower
// left corner of its box.
void Draw_S_Glyph(int x, int y) {
  static constexpr int kPoints[][2] = {{0, 3}, {0, 2}, {2, 0},  {4, 0},  {6, 2},  {6, 4},  {4, 6},
                                       {2, 6}, {0, 8}, {0, 10}, {2, 12}, {4, 12}, {6, 10}, {6, 8}};
  move_dev(x + kPoints[0][0], y + kPoints[0][1]);
  for (std::size_t k = 1; k < std::size(kPoints); ++k)
    draw_dev(x + kPoints[k][0], y + kPoints[k][1]);
  flush_polyline();
}
