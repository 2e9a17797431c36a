// The regeneration of the whole picture over the output areas and
// viewports, and the off-screen redraw that shows it in one copy.
#include "display/regeneration.h"

#include <algorithm>
#include <string>

#include "base/engine_reset.h"
#include "console/drawing_settings.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/point_operations.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/selection_state.h"
#include "database/culling_flags.h"
#include "display/capture_buffer.h"
#include "display/current_overlay.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/drawing_state_saves.h"
#include "display/entity_drawing.h"
#include "display/entity_ranges.h"
#include "display/view_commands.h"
#include "display/view_tables.h"
#include "display/view_transforms.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"
#include "display/zoom_area_state.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "graphics/axes_icon.h"
#include "graphics/colour_ramps.h"
#include "graphics/device_output.h"
#include "graphics/device_records.h"
#include "graphics/engine_hooks.h"
#include "graphics/expose.h"
#include "graphics/grid_state.h"
#include "graphics/input_state.h"
#include "graphics/interrupt_polling.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_bookkeeping.h"
#include "graphics/pen_state.h"
#include "graphics/redraw_timing.h"
#include "graphics/view_mode.h"
#include "graphics/view_window.h"
#include "links/drawing_name_slots.h"
#include "links/hot_link_mode.h"
#include "links/screen_transitions.h"
#include "output/print_output.h"
#include "output/print_view.h"
#include "solids/facet_cache.h"
#include "solids/hidden_line.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbol_services.h"

using namespace yv::regen;

YV_ENGINE_RECORD(Plot_Pass_Flags_Record, Plot_Pass_Flags);
YV_ENGINE_RECORD(Regeneration_State_Record, Regeneration_State);

namespace {

constexpr int kNameSlotKeep = 11, kNameSlotRestore = 12;
constexpr int kHiddenLineScreen = 11;
constexpr int kNoRecordedLayer = -99999;
constexpr int kRampsOff = -999;
constexpr int kSlideStepStart = 2;
constexpr int kInverseMarkers = 2;  // pen colour of the point markers

yv::Entity_Pass_Observer g_observer = nullptr;
YV_ENGINE_RESET_HOOK([] { g_observer = nullptr; });

// Pending window messages and the cursor hook, between drawing steps.
void handlePendingEvents() {
  int noWait = 1;
  pump_message(noWait);
  Cursor_Refresh_Hook();
}

// The view window of the current area shows nothing: the view's x range is
// empty or inverted.
bool viewWindowEmpty() {
  const View_Window_Record& w = View_Window_State;
  return !(w.worldXMax > w.worldXMin) || !(w.worldYMax > w.worldYMin);
}

bool perspectiveView() { return yv::viewIsPerspective(); }

int viewportCount() { return Count_Active_Viewports(); }

// Whether area a of the range is drawn (current the area that was current).
bool areaTaken(int a, int current) {
  if (a < kFirstViewportArea || current == kOffscreenArea) return true;
  const int v = a - yv::kViewportWindowBase;
  const Regeneration_State_Record& st = Regeneration_State;
  if (v < 1 || v > 4 || Viewport_Layout.onFlags[v] < 1) return false;
  if (st.singleViewport > 0 && st.singleViewport != v) return false;
  const int alone = yv::viewportZoomedAlone();
  if (alone > 0 && alone != v) return false;
  return true;
}

// The culling switches from the view, refined from the model extents.
void cullFromView(bool interrupted) {
  const int all = Regeneration_State.sheetFrame != 0 ? 0 : Regeneration_State.viewDrawAll;
  Set_Culling_Mode(all, all, all);
  if (!interrupted) Set_Culling_Flags();
}

void clearDrawnMarks() {
  Clear_Line_Drawn_Marks(Drawing_Counts.first(yv::kLineClass),
                         Drawing_Counts.highest(yv::kLineClass));
  Clear_Circle_Drawn_Marks(Drawing_Counts.first(yv::kCircleClass),
                           Drawing_Counts.highest(yv::kCircleClass));
}

// The entity passes of one output area: the plotter passes, each in pen
// order or in one pass. Returns the interrupt word.
int drawAreaPasses(int mode) {
  Plot_Pass_Flags_Record& plot = Plot_Pass_Flags;
  const bool fast = Drawing_Scale_Common.fastDraw != 0;
  int passes = 1;
  if (plot.perPenPasses != 0 && fast) {
    passes = plot.penCount < 1 ? 1 : plot.penCount > kPens ? kPens : plot.penCount;
    for (int p = 1; p <= passes; ++p) plot.needed[p] = 0;
  }
  Pen_Order_Marks_Record& marks = Pen_Order_Marks();
  for (int pass = 1; pass <= passes; ++pass) {
    plot.currentPass = pass;
    if (plot.penOrder != 0 && fast) marks.singlePen = 1;
    if (marks.singlePen > 0 || mode > 0) clearDrawnMarks();
    int penStarted = 0;
    if (pass >= 2 && plot.needed[pass] == 0) continue;
    for (int k = 1; k <= kPens; ++k) {
      Reset_Transforms();
      int interrupt = 0;
      Draw_Entity_Pass(k, marks, interrupt, penStarted);
      if (interrupt != 0) return interrupt;
      if (marks.singlePen < 0) return 0;
    }
  }
  return 0;
}

// The point markers of the whole point range in each viewport of the layout.
void redrawLayoutViewports(int mode) {
  Redraw_Viewports(Drawing_Counts.first(yv::kPointClass), Drawing_Counts.highest(yv::kPointClass),
                   mode);
}

// The entity passes and the closing steps of one area.
void drawArea(int area, int mode) {
  Regeneration_State_Record& st = Regeneration_State;
  if (mode >= 0) {
    cullFromView(false);
    Set_Pen_Colour(0);
    Mark_Reference_Points(0);
    Set_Pen_Switch(1);
  }
  st.area = area;
  const int interrupt = drawAreaPasses(mode);
  if (interrupt != 0) st.interruptResult = interrupt;
  if (interrupt == 0 && st.entityLabels != 0) Draw_Attribute_Labels();
  End_Pen_Order();
  if (mode >= 0 && interrupt == 0) {
    cullFromView(false);
    if (st.layoutActive != 0) redrawLayoutViewports(kFull);
    Show_Current_Overlay(1);
  }
  if (Grid_State.mode > 0) Draw_Grid(yv::grid::kXorDefault);
}

// Step 4: the hidden-line picture replaces the entity passes. True when it
// was produced.
bool hiddenLinePicture(int mode) {
  if (Hidden_Line_Output_Ready() == 0) return false;
  if (mode != kFull && Drawing_Scale_Common.fastDraw == 0) return false;
  int changed = 0;
  Take_Facet_Change_Flag(changed);
  if (changed == 0) {
    int stop = 0;
    Hidden_Line_Removal(kHiddenLineScreen, 0, std::string(256, ' '), stop);
    return true;
  }
  Reset_3D_Facet_Cache();
  return false;
}

// Steps 5 to 9: the areas of the range with their passes.
void drawAreas(int mode) {
  double enlarged = 0.0;
  bool sizeReplaced = false;
  if (mode == kFull) {
    int icon = kFull;
    Draw_Axes_Icon(icon);
    Drawing_Scale_Common_Record& scale = Drawing_Scale_Common;
    if (scale.sizeFactorCopy != 0.0 && Output_Area_State.captureFlag != 0) {
      enlarged = scale.sizeFactor;
      scale.sizeFactor = scale.sizeFactorCopy;
      sizeReplaced = true;
    }
  }
  const int keptLineType = Pen_State.colourCode;
  const int keptPenColour = Get_Pen_Colour();
  Set_Colour_Code(0);
  Rubber_Band_Off();

  const int current = Get_Output_Area();
  const int n = viewportCount();
  int firstArea = kDrawingArea, lastArea = kDrawingArea;
  if (n >= 2 && current != kOffscreenArea) {
    // Every viewport of the layout; those that are off are passed over.
    firstArea = kFirstViewportArea;
    lastArea = yv::kViewportWindowBase + std::min(std::max(Viewport_Layout.count, n), 4);
  }
  Viewport_Output_State.drawingTarget = 1;

  int status = 0;
  // The page is begun by the first drawing of a print.
  if (Print_View_Common.printingActive != 0) begin_print_output(status);
  if (status == 0) {
    for (int a = firstArea; a <= lastArea; ++a) {
      if (!areaTaken(a, current)) continue;
      if (current != kOffscreenArea) Select_Output_Area(a);
      if (viewWindowEmpty() && mode >= 0 && !perspectiveView()) continue;
      drawArea(a, mode);
    }
  }

  if (Get_Output_Area() != current) Select_Output_Area(current);
  Viewport_Output_State.drawingTarget = n;
  // Markers that are shown stay shown: once over every viewport, inverse,
  // so that the next toggle takes them off again.
  if (Pen_State.pointMarkers != 0 && mode >= 0 && Regeneration_State.interruptResult == 0)
    Redraw_Viewports(Drawing_Counts.first(yv::kPointClass), Drawing_Counts.highest(yv::kPointClass),
                     kInverseMarkers);
  Set_Colour_Code(0);
  Clear_Special_Style();
  if (sizeReplaced) Drawing_Scale_Common.sizeFactor = enlarged;
  Set_Pen_Colour(keptPenColour);
  Set_Colour_Code(keptLineType);
  Capture_Buffer.dragImageArea = yv::capture::kNone;
}

}  // namespace

void yv::observeEntityPasses(Entity_Pass_Observer observer) { g_observer = observer; }
void yv::noteEntityPass(int pen) {
  if (g_observer != nullptr) g_observer(Regeneration_State.area, pen);
}

bool yv::pictureRedrawAllowed() {
  return Redraw_Link_State.redrawGuard == 0 && Regeneration_State.linkLoad == 0;
}

void Redraw_Picture() {
  Regeneration_State_Record& st = Regeneration_State;
  int& running = Redraw_Link_State.redrawGuard;
  if (!yv::pictureRedrawAllowed()) return;
  running = 1;
  Screen_Save.pageCleared = 0;
  if (viewportCount() >= 2) {
    Regenerate_Display(kFull);
    running = 0;
    return;
  }
  const int kept = Get_Output_Area();
  st.windowSaved = 0;
  int off = 1;
  Set_Interrupt_Off(off);
  Select_Output_Area(kOffscreenArea);
  Clear_Output_Area(kOffscreenArea);
  st.offscreenDrawing = 1;
  if (Link_Or_Show_Mode() == 0) {
    Presentation_State.lastLinkTransition = 0;
    Presentation_State.transitionOverride = yv::transition::kNoTransition;
  }
  Compute_View_Window();
  int mode = kFull;
  redraw_timed(mode);
  st.windowSaved = 1;
  Get_View_Window_Corners(st.lastWindow[0], st.lastWindow[1], st.lastWindow[2], st.lastWindow[3]);
  st.offscreenDrawing = 0;
  flushg();
  Show_With_Transition(0);
  yv::redrawShownSelectionFence();
  flushg();
  Select_Output_Area(kept);
  int on = 0;
  Set_Interrupt_Off(on);
  running = 0;
}

void Redraw_Display(int mode) {
  redraw_hook();
  Regenerate_Display(mode);
}

void Regenerate_Display(int mode) {
  Regeneration_State_Record& st = Regeneration_State;
  if (st.openByLink == 1 && (st.zoomLimits != 0 || st.paperSpace != 0)) return;

  Screen_Save.pageCleared = 0;
  Save_Draw_Attributes();
  Display_State.symbolDrawMode = 0;
  int entries = 0;
  set_colour_ramps(kRampsOff, 0, entries);
  Restart_Dash();
  Display_State.lastLayerRecorded = kNoRecordedLayer;
  flushg();
  Reset_Transforms();
  handlePendingEvents();

  // The message deferral and the kept drawing name are undone only when
  // they were made, so a window that is not ready restores no stale name.
  const bool kept = Point_Switches.bulkLoad == 0 && Device_State.initialised != 0;
  if (Device_State.initialised != 0) {
    st.interruptResult = 0;
    bool hidden = false;
    if (kept) {
      Keep_Drawing_Name(kNameSlotKeep);
      Defer_Messages(1);
      View_Mode.override[0] = View_Mode.override[1] = 0;
      hidden = hiddenLinePicture(mode);
    }
    if (!hidden) drawAreas(mode);
  }

  Restore_Draw_Attributes();
  flushg();
  int step = 0;
  Slideshow_Delay(kSlideStepStart, step);
  if (Refsym_Level() == 0) {
    Apply_Text_Style();
    yv::macroWord(yv::kMacroHandCursor) = 0;
    Draw_Viewport_Frames();
  }
  if (kept) {
    Defer_Messages(0);
    Keep_Drawing_Name(kNameSlotRestore);
  }
}

void Regenerate_With_Viewports(int mode) {
  Regenerate_Display(mode);
  if (Regeneration_State.layoutViewports != 0) redrawLayoutViewports(mode);
}
