// The Draw menu's display group: redraw everything, with the range border
// and reference symbols read again, or one entity kind only; point markers,
// the hidden-line view, the shaded image, the axes, the composed drawing and
// the attribute display. The same group runs the output pass of a plot or
// print job (item 12): it switches the output on, chooses the picture, draws
// it once per page, ends a plot and gives the screen its picture back.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "attributes/attribute_display.h"
#include "attributes/session_flags.h"
#include "commands/command_end.h"
#include "console/drawing_counts.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/pen_settings.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/entity_class.h"
#include "database/held_drawings.h"
#include "database/int_stacks.h"
#include "database/records.h"
#include "display/curve_ranges.h"
#include "display/dimension_ranges.h"
#include "display/display_state.h"
#include "display/drawing_state_saves.h"
#include "display/entity_ranges.h"
#include "display/layer_redraw.h"
#include "display/menu_view_commands.h"
#include "display/regeneration.h"
#include "display/viewports.h"
#include "files/display_commands.h"
#include "files/display_group_state.h"
#include "files/drawing_load.h"
#include "files/pen_colours.h"
#include "files/viewer_handover.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "graphics/axes_icon.h"
#include "graphics/device_output.h"
#include "graphics/expose.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/redraw_timing.h"
#include "links/command_start.h"
#include "output/output_pass.h"
#include "output/print_job.h"
#include "output/print_output.h"
#include "output/print_view.h"
#include "solids/hidden_line.h"
#include "solids/model_output_3d.h"
#include "symbols/symbol_drawing.h"

namespace {

using namespace yv::display_group;

constexpr int kRedrawAll = 1, kPoints = 2, kLinesOnly = 3, kCurvesOnly = 4, kCirclesOnly = 5,
              kSurfacesOnly = 6, kSymbolsOnly = 7, kDimensionsOnly = 8, kAttributes = 9,
              kHiddenLineView = 10, kShadedView = 11, kOutputPass = 12, kLastItem = 13;
constexpr int kPlainRedraw = 1, kSolidPoints = 2, kDrawingVariant = 1, kViewerVariant = 33,
              kFreshShading = 4, kShadeWithoutPrompt = 5;
constexpr int kSolidMarkers = 0, kInverseMarkers = 2;
constexpr int kHiddenLineNameLength = 256;
constexpr int kFirstViewportArea = 12;
constexpr int kShadingWhilePlotting = 2340, kHiddenLineWhilePlotting = 2341,
              kHiddenLineWhilePlottingLines = 3, kNextKindQuestion = 804;
constexpr int kSuspendForQuestion = 3;
constexpr int kNormalPicture = 1, kHiddenLinePicture = 2, kShadedPicture = 3;
// The range box: the drawing's model extents, two 3D corners in twelve
// words of the counts block.
constexpr int kRangeBoxWord = yv::counts::kRealBase + 2 * yv::counts::kRealModelExtents,
              kRangeBoxWords = 12;

// What the finish does to the screen picture after an output pass.
enum Restore_Action { kRestoreNothing = -1, kRedrawZoomed = 0, kShadeAgain = 1 };

// The words of one call of the group.
struct Group_Run {
  int restore = kRestoreNothing;
  int pensSwitched = 0;
  int stop = 0;
  int savedTrueType = 0;
  int savedItem = 0, savedVariant = 0;
};

// Where a pass of the loop goes next.
enum class Next { finish, again };
enum class Output { partial, complete };

Print_View_Common_Record& printView() { return Print_View_Common; }
bool printingActive() { return Print_View_Common.printingActive != 0; }
bool penPlotRuns() { return Drawing_Scale_Common.fastDraw != 0; }
bool severalViewports() { return Count_Active_Viewports() >= 2; }

// Items 3 to 8, the border redraw and the 3D views work in one viewport the
// user picks; false when the pick was cancelled.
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
// symbols' drawings again and draws the range border. Both regenerate every
// layer; with one view the border redraw names each symbol file it reads.
// False when the viewport pick was cancelled.
bool redrawAll(int variant) {
  if (variant == kPlainRedraw) {
    Layer_Redraw_Table.mode = yv::layer_redraw::kEveryLayer;
    Display_State.lineTypeWarning = 1;
    redrawTimed();
    if (printingActive() && printView().pagesLeft < 2) end_print_output();
    return true;
  }
  Release_Held_Drawing(0);
  Layer_Redraw_Table.mode = yv::layer_redraw::kEveryLayer;
  if (severalViewports()) {
    if (!pickOneViewport()) return false;
    redrawTimed();
    Show_Drawing_Extents();
    return true;
  }
  Display_State.symbolFileReport = 1;
  redrawTimed();
  Show_Drawing_Extents();
  Display_State.symbolFileReport = 0;
  return true;
}

// Item 2: the crosses of the points in every viewport; the toggle also
// switches the point markers on or off.
void drawPoints(int variant) {
  int colour = kSolidMarkers;
  if (variant != kSolidPoints) {
    colour = kInverseMarkers;
    Pen_State.pointMarkers = Pen_State.pointMarkers != 0 ? 0 : 1;
  }
  Redraw_Viewports(Drawing_Counts.first(yv::kPointClass), Drawing_Counts.highest(yv::kPointClass),
                   colour);
}

int firstOf(int cls) { return Drawing_Counts.first(cls); }
int lastOf(int cls) { return Drawing_Counts.highest(cls); }

// Items 3 to 8: one entity kind over its whole number range.
void drawOneKind(int item, int variant) {
  int status = 0;
  switch (item) {
    case kLinesOnly: {
      // A negative last number walks the range downwards whatever the
      // drawing order: any sub-option but the menu's draws that way.
      const int last = lastOf(yv::kLineClass);
      Draw_Line_Range(firstOf(yv::kLineClass), variant == 1 ? last : -last, 1, status);
      Clear_Line_Drawn_Marks(firstOf(yv::kLineClass), last);
      break;
    }
    case kCurvesOnly:
      Draw_Curve_Range(firstOf(yv::kCurveClass), lastOf(yv::kCurveClass), status);
      break;
    case kCirclesOnly:
      Draw_Circle_Range(firstOf(yv::kCircleClass), lastOf(yv::kCircleClass), status);
      Clear_Circle_Drawn_Marks(firstOf(yv::kCircleClass), lastOf(yv::kCircleClass));
      break;
    case kSurfacesOnly:
      Draw_Plane_Range(firstOf(yv::kPlaneClass), lastOf(yv::kPlaneClass), status);
      if (variant != 1) Set_Capture_Mode(0, 0.0, 0.0, 0.0);
      break;
    case kSymbolsOnly:
      Regeneration_State.symbolPass = yv::regen::kSymbolPassOff;
      Draw_Symbol_Range(firstOf(yv::kSymbolClass), lastOf(yv::kSymbolClass), status);
      break;
    case kDimensionsOnly:
      Draw_Dimension(firstOf(yv::kDimensionClass), lastOf(yv::kDimensionClass), status);
      break;
    default: break;
  }
}

// The 3D views are drawn while nothing is output or while printing; a pen
// plot cannot take them.
bool viewCanBeOutput() { return printingActive() || printView().outputPass == 0; }

// Item 10: the hidden-line view. The hidden-line removal may widen the
// range box for its own picture; the drawing's box is kept around it.
void hiddenLineView(int variant, Group_Run& run) {
  if (viewCanBeOutput()) {
    int* box = &Drawing_Counts.w[kRangeBoxWord];
    Push_Ints(box, kRangeBoxWords);
    Hidden_Line_Removal(variant, 0, std::string(kHiddenLineNameLength, ' '), run.stop);
    Pop_Ints(box, kRangeBoxWords);
  } else {
    beep();
    Show_Message_Lines(kHiddenLineWhilePlottingLines, kHiddenLineWhilePlotting, 0);
  }
  Last_Picture_Shaded.shaded = 0;
}

// The model handed to the 3D viewer (33), or only written (-33).
void showOnViewer(int variant) {
  Hand_Model_To_Viewer(variant);
  Last_Picture_Shaded.shaded = 1;
}

// Item 11: the shaded image (3, 4 after marking the facets stale, 5 without
// the file prompt) or the hand-over to the viewer.
void shadedView(int variant) {
  if (!viewCanBeOutput()) {
    beep();
    Show_Message_Lines(1, kShadingWhilePlotting, 0);
    return;
  }
  if (std::abs(variant) != kViewerVariant) {
    int status = 0;
    Model_Output_3D(variant, 0, status);
    Last_Picture_Shaded.shaded = 1;
  } else {
    showOnViewer(variant);
  }
  Set_Pick_Prompt(0);
}

// Item 13, sub-option 1: the composed drawing; a pen plot places the
// plotter's text block first.
void drawComposition() {
  Print_View_Common_Record& p = printView();
  if (penPlotRuns() && Plot_Text_Lines.active != 0) {
    for (int n = 1; n <= Plot_Text_Lines.count; ++n) Plot_Text_Line(n);
    Refresh_Reference_Symbols();
  } else {
    if (p.printPrepared != 0 && p.outputPass != 0) p.printingActive = 1;
    Refresh_Reference_Symbols();
    p.printItem = 0;
    if (printingActive()) end_print_output();
    if (p.printStartItem == kAxesAndDrawing && Is_Drawing_Empty() != 0) Refresh_Reference_Symbols();
    p.printStartItem = 0;
  }
  Pen_State.pointMarkers = 0;
}

// Item 13, any other sub-option: every viewport is cleared, framed and shows
// the axes at the model origin.
void drawAxes() {
  int mode = 1;
  Draw_Axes_Icon(mode);
}

// The pass of a pen plot is over: fast drawing and the waiting job end. The
// plot itself ends with its road, after the last strip's pass.
void endPlot() {
  Set_Fast_Draw(0);
  outputPendingWord() = 0;
  Drawing_Scale_Common.fastDraw = 0;
}

// The picture that the output pass draws next: the composed drawing, the
// kind the user picks for a 3D view, else the whole drawing.
Next chooseNextPicture(int& item, int& variant, Group_Run& run) {
  if (run.stop != 0) return Next::finish;
  Print_View_Common_Record& p = printView();
  int next = kRedrawAll;
  if (Is_Drawing_Loaded() != 0) {
    next = kAxesAndDrawing;
  } else if (Is_3D_Active() != 0) {
    // The question is shown on the screen, not sent to the printer.
    const int printing = p.printingActive;
    if (printing != 0) {
      Suspend_Macro_Input(kSuspendForQuestion);
      p.printingActive = 0;
    }
    run.restore = Last_Picture_Shaded.shaded;
    int choice = kNormalPicture, status = 0;
    Choose_Output_Picture(choice, status);
    if (printing != 0) {
      p.printingActive = printing;
      Suspend_Macro_Input(0);
    }
    if (status > 2) {
      p.printingActive = 0;
      return Next::finish;
    }
    next = choice == kHiddenLinePicture ? kHiddenLineView
           : choice == kShadedPicture   ? kShadedView
                                        : kRedrawAll;
  }
  Output_Width_Scale = Drawing_Scale_Common.baseScale / Drawing_Scale_Common.drawingScale;
  item = next;
  p.printItem = next;
  variant = next == kShadedView ? kFreshShading : 1;
  return Next::again;
}

// After a picture: nothing more unless a pen plot runs; after one entity
// kind the user may plot the next picture, else the plot ends.
Next plotStep(Output output, int& item, int& variant, Group_Run& run) {
  if (!penPlotRuns()) return Next::finish;
  if (output == Output::partial) {
    if (Ask_Yes_No(kNextKindQuestion, 1) == 1) {
      Set_Plot_Sheet_Mode(1);
      Restore_Attributes();
      Enable_All_Viewports();
      return chooseNextPicture(item, variant, run);
    }
    Clear_Circle_Drawn_Marks(firstOf(yv::kCircleClass), lastOf(yv::kCircleClass));
  }
  endPlot();
  return Next::finish;
}

// After item 1: the next page of a multi-page print repeats the item.
Next pageStep(int& item, int& variant, Group_Run& run) {
  Print_View_Common_Record& p = printView();
  if (printingActive() && p.pagesLeft >= 2) {
    Print_Restore_View();
    --p.pagesLeft;
    // The count comes from the print layer: never read outside the stack.
    p.pageWord = p.pageStack[std::clamp(p.pagesLeft, 1, yv::kPageStackSize) - 1];
    item = run.savedItem;
    variant = run.savedVariant;
    int one = 1;
    Print_Set_View(one);
    return Next::again;
  }
  Last_Picture_Shaded.shaded = 0;
  return plotStep(Output::complete, item, variant, run);
}

// Item 12: the output pass begins: fast drawing for a pen plot, printing
// and the print colours for a print.
Next beginOutputPass(int& item, int& variant, Group_Run& run) {
  Print_View_Common_Record& p = printView();
  Check_Output_Pending(run.stop);
  Pen_State.pointMarkers = 0;
  p.outputPass = 1;
  if (p.printPrepared != 0)
    p.printingActive = 1;
  else
    Session_Flags.trueTypeDisplay = 0;  // a plot draws texts as strokes
  if (printingActive()) {
    run.pensSwitched = 1;
    Set_Print_Pen_Colours(1);
  }
  return chooseNextPicture(item, variant, run);
}

void selectOutputAreas() {
  if (severalViewports()) {
    Select_Output_Area(kFirstViewportArea);
    Enable_All_Viewports();
  } else {
    Select_Output_Area(1);
  }
}

bool picksViewport(int item) {
  return item == kHiddenLineView || item == kShadedView ||
         (item >= kLinesOnly && item <= kDimensionsOnly);
}

// One pass of the loop for the item.
Next runItem(int& item, int& variant, Group_Run& run) {
  toolbox_hiding_mode(printView().printItem == kAxesAndDrawing ? 1 : 0);
  selectOutputAreas();
  const int kind = item < 1 || item > kLastItem ? kRedrawAll : item;
  if (picksViewport(kind) && severalViewports() && !pickOneViewport()) return Next::finish;
  switch (kind) {
    case kRedrawAll:
      if (!redrawAll(variant)) return Next::finish;
      return pageStep(item, variant, run);
    case kPoints: drawPoints(variant); return Next::finish;
    case kAttributes: Attach_NGA_Command(1, variant); return Next::finish;
    case kHiddenLineView: hiddenLineView(variant, run); return Next::finish;
    case kShadedView: shadedView(variant); return Next::finish;
    case kOutputPass: return beginOutputPass(item, variant, run);
    case kAxesAndDrawing:
      if (variant != kDrawingVariant) {
        drawAxes();
        return Next::finish;
      }
      drawComposition();
      return plotStep(Output::complete, item, variant, run);
    default:
      drawOneKind(kind, variant);
      Last_Picture_Shaded.shaded = 0;
      return plotStep(Output::partial, item, variant, run);
  }
}

// Every way out: the screen state back, and after an output pass the
// screen's own picture again.
void finish(const Group_Run& run) {
  flushg();
  Restore_Attributes();
  set_screen_save(0);
  Enable_All_Viewports();
  End_Entity_Command();
  Session_Flags.trueTypeDisplay = run.savedTrueType;
  Output_Width_Scale = 1.0;
  if (run.pensSwitched != 0) Set_Print_Pen_Colours(0);
  toolbox_hiding_mode(0);
  if (run.restore == kShadeAgain) {
    int status = 0;
    Model_Output_3D(kShadeWithoutPrompt, 0, status);
  } else if (run.restore == kRedrawZoomed) {
    Redraw_Zoom_Extents();
  }
}

}  // namespace

void Display_Command_Group(int& item, int& variant) {
  int start = 0;
  Begin_Command(start);
  Group_Run run;
  run.savedTrueType = Session_Flags.trueTypeDisplay;
  printView().outputPass = 0;
  printView().printItem = item;
  for (;;) {
    run.savedItem = item;
    run.savedVariant = variant;
    if (runItem(item, variant, run) == Next::finish) break;
  }
  finish(run);
}
