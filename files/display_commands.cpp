// The Draw menu's display group: redraw everything, with the range border
// and reference symbols read again, or one entity kind only; the axes.
#include <string>

#include "base/pending.h"
#include "commands/command_end.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/held_drawings.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "display/curve_ranges.h"
#include "display/display_state.h"
#include "display/entity_ranges.h"
#include "display/layer_redraw.h"
#include "display/menu_view_commands.h"
#include "display/viewports.h"
#include "files/display_commands.h"
#include "graphics/axes_icon.h"
#include "graphics/device_output.h"
#include "graphics/expose.h"
#include "graphics/pen_state.h"
#include "graphics/redraw_timing.h"
#include "links/command_start.h"
#include "output/print_output.h"
#include "output/print_view.h"
#include "solids/hidden_line.h"
#include "symbols/symbol_drawing.h"

namespace {

using namespace yv::display_group;

constexpr int kRedrawAll = 1, kLinesOnly = 3, kCurvesOnly = 4, kCirclesOnly = 5, kSurfacesOnly = 6,
              kSymbolsOnly = 7, kFirstKindItem = 3, kLastKindItem = 8, kHiddenLineView = 10,
              kLastItem = 13;
constexpr int kHiddenLineNameLength = 256;
constexpr int kPlainRedraw = 1;
constexpr int kFirstViewportArea = 12;

bool severalViewports() { return Count_Active_Viewports() >= 2; }

// Items 3 to 8 and the border redraw work in one viewport the user picks;
// false when the pick was cancelled.
bool pickOneViewport() {
  int status = 1;
  Pick_Viewport(status);
  if (status > 2) return false;
  Limit_To_Current_Viewport(0);
  return true;
}

void redrawTimed() {
  int mode = 0;
  redraw_timed(mode);
}

// Item 1: everything again; any sub-option but 1 also reads the reference
// symbols' drawings again and draws the range border.
// Both regenerate every layer; with one view the border redraw names each
// symbol file it reads.
void redrawAll(int variant) {
  Display_State.lineTypeWarning = 1;
  if (variant == kPlainRedraw) {
    Layer_Redraw_Table.mode = yv::layer_redraw::kEveryLayer;
    redrawTimed();
    if (Print_View_Common.printerOutput != 0) end_print_output();
    return;
  }
  Release_Held_Drawing(0);
  Layer_Redraw_Table.mode = yv::layer_redraw::kEveryLayer;
  if (severalViewports()) {
    if (!pickOneViewport()) return;
    redrawTimed();
    Draw_Range_Border();
    return;
  }
  Display_State.symbolFileReport = 1;
  redrawTimed();
  Draw_Range_Border();
  Display_State.symbolFileReport = 0;
}

void drawLines() {
  int status = 0;
  const int first = Drawing_Counts.first(yv::kLineClass);
  const int last = Drawing_Counts.highest(yv::kLineClass);
  Draw_Line_Range(first, last, 1, status);
  Clear_Line_Drawn_Marks(first, last);
}

void drawCurves() {
  int status = 0;
  Draw_Curve_Range(Drawing_Counts.first(yv::kCurveClass), Drawing_Counts.highest(yv::kCurveClass),
                   status);
}

void drawCircles() {
  int status = 0;
  const int first = Drawing_Counts.first(yv::kCircleClass);
  const int last = Drawing_Counts.highest(yv::kCircleClass);
  Draw_Circle_Range(first, last, status);
  Clear_Circle_Drawn_Marks(first, last);
}

void drawSymbols() {
  int interrupt = 0;
  Draw_Symbol_Range(Drawing_Counts.first(yv::kSymbolClass),
                    Drawing_Counts.highest(yv::kSymbolClass), interrupt);
}

void drawPlanes() {
  int status = 0;
  Draw_Plane_Range(Drawing_Counts.first(yv::kPlaneClass), Drawing_Counts.highest(yv::kPlaneClass),
                   status);
}

// Item 10: the hidden-line view of the drawing, in one picked viewport when
// there are several.
void hiddenLineView(int variant) {
  if (severalViewports() && !pickOneViewport()) return;
  int stop = 0;
  Hidden_Line_Removal(variant, 0, std::string(kHiddenLineNameLength, ' '), stop);
}

void notAvailable(int item, int variant) {
  YV_PENDING();
  const std::string text = "Draw: display command " + std::to_string(item) + "," +
                           std::to_string(variant) + " is not available yet.";
  Put_Message_Line(text, static_cast<int>(text.size()));
}

void finish() {
  Restore_Attributes();
  set_screen_save(0);
  Enable_All_Viewports();
  End_Entity_Command();
  toolbox_hiding_mode(0);
}

}  // namespace

void Display_Command_Group(int& item, int& variant) {
  int start = 0;
  Begin_Command(start);
  if (item < 1 || item > kLastItem) item = kRedrawAll;
  toolbox_hiding_mode(item == kAxesAndDrawing ? 1 : 0);
  if (severalViewports()) {
    Select_Output_Area(kFirstViewportArea);
    Enable_All_Viewports();
  } else {
    Select_Output_Area(1);
  }
  if (item >= kFirstKindItem && item <= kLastKindItem && severalViewports() && !pickOneViewport()) {
    finish();
    return;
  }
  switch (item) {
    case kRedrawAll: redrawAll(variant); break;
    case kLinesOnly: drawLines(); break;
    case kCurvesOnly: drawCurves(); break;
    case kCirclesOnly: drawCircles(); break;
    case kSymbolsOnly: drawSymbols(); break;
    case kSurfacesOnly: drawPlanes(); break;
    case kHiddenLineView: hiddenLineView(variant); break;
    case kAxesAndDrawing: {
      int mode = 1;
      Draw_Axes_Icon(mode);
      break;
    }
    default: notAvailable(item, variant); break;
  }
  flushg();
  finish();
}
