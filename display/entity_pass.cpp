// One entity pass of the regeneration: the entity ranges of the drawing in
// their fixed kind order, for one pen when drawing in pen order, once per
// layer pass; and the end of a pen-ordered regeneration.
#include "base/engine_reset.h"
#include "database/int_stacks.h"
#include "database/layer_order.h"
#include "database/layers.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "display/curve_ranges.h"
#include "display/dimension_ranges.h"
#include "display/entity_ranges.h"
#include "display/regeneration.h"
#include "files/drawing_mark.h"
#include "console/output_areas.h"
#include "exchange/export_pass.h"
#include "graphics/grid_state.h"
#include "graphics/input_state.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_bookkeeping.h"
#include "graphics/pen_state.h"
#include "graphics/view_window.h"
#include "links/bitmap_symbols.h"
#include "output/print_output.h"
#include "output/print_view.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbol_services.h"

using namespace yv::regen;

// Draws the drawing's entities in passes. Draw_Entity_Pass picks the pen for its call number, then
// runs layerPassBody once, or twice when layers are ordered, over the number ranges held in
// Drawing_Counts. In pen order the current pen travels in the marks record, and End_Pen_Order
// belongs after the last pen's pass, since it ends the ordering and frees the drawn marks.
// Draw_Entities_Since_Mark narrows the same ranges for one redraw. An interrupt cuts drawing
// short, but the saved state is still put back.
Pen_Order_Marks_Record& Pen_Order_Marks() { return Pen_Tables; }

namespace {

bool printing() { return Print_View_Common.printerOutput != 0; }

void progress(int percent) {
  if (printing()) Print_Line_Width(percent);
}

int first(int cls) { return Drawing_Counts.first(cls); }
int last(int cls) { return Drawing_Counts.highest(cls); }

// Pen of call k in pen order: 2, 3, ..., 64, then 1.
int penOfCall(int k) { return k >= kPens ? 1 : k + 1; }

// Whether call k draws; stores its pen in word 0.
bool takePen(int k, Pen_Order_Marks_Record& marks, int& penStarted) {
  // A negative singlePen means no pen order, so the call draws whatever k is and leaves the marks
  // alone.
  if (marks.singlePen < 0) return true;
  const int pen = penOfCall(k);
  // Marks are indexed from 0: k = 1 gives pen 2 and reads penElsewhere[1].
  const int mark = marks.penElsewhere[pen - 1];
  // Until a call has been accepted, a zero mark is enough; after that only pens with a negative
  // mark get a pass. The caller must keep penStarted between calls for this to work.
  if (penStarted != 0) {
    if (mark >= 0) return false;
  } else {
    if (mark > 0) return false;
    penStarted = 1;
  }
  marks.singlePen = pen;
  return true;
}

void symbolRange(int& interrupt) {
  Draw_Symbol_Range(first(yv::kSymbolClass), last(yv::kSymbolClass), interrupt);
}

// The body of one layer pass; interrupt non-zero where it stopped.
void layerPassBody(int k, int& interrupt) {
  Regeneration_State_Record& st = Regeneration_State;
  const bool expanding = Refsym_Level() != 0;
  const int s0 = first(yv::kSymbolClass), s1 = last(yv::kSymbolClass);
  // The two shortcuts apply only at Refsym_Level 0; a nested expansion goes through the full
  // sequence below.
  if (st.singleSymbol > 0 && !expanding) {
    Refresh_Bitmap_Symbols(st.singleSymbol, st.singleSymbol);
    Draw_Symbol_Range(st.singleSymbol, st.singleSymbol, interrupt);
    return;
  }
  if (st.symbolsOnly != 0 && !expanding) {
    Refresh_Bitmap_Symbols(s0, s1);
    symbolRange(interrupt);
    return;
  }
  // Symbols are drawn in two rounds, before and after the other kinds. Draw_Symbol_Range is not
  // passed the round, so symbolPass must be set before each call.
  st.symbolPass = kBoundedReferences;
  symbolRange(interrupt);
  if (interrupt != 0) return;
  // With openByLink set, planes, lines, circles and curves are left out; dimensions and both
  // symbol rounds still run.
  if (st.openByLink == 0) {
    Refresh_Bitmap_Symbols(s0, s1);
    Draw_Plane_Range(first(yv::kPlaneClass), last(yv::kPlaneClass), interrupt);
    if (interrupt != 0) return;
    progress(kProgressLines);
    Draw_Line_Range(first(yv::kLineClass), last(yv::kLineClass), k, interrupt);
    if (interrupt != 0) return;
    progress(kProgressCircles);
    Draw_Circle_Range(first(yv::kCircleClass), last(yv::kCircleClass), interrupt);
    if (interrupt != 0) return;
    progress(kProgressCurves);
    Draw_Curve_Range(first(yv::kCurveClass), last(yv::kCurveClass), interrupt);
    if (interrupt != 0) return;
  }
  progress(kProgressDimensions);
  Draw_Dimension(first(yv::kDimensionClass), last(yv::kDimensionClass), interrupt);
  if (interrupt != 0) return;
  progress(kProgressSymbols);
  st.symbolPass = kOtherSymbols;
  symbolRange(interrupt);
}

}  // namespace

void Draw_Entity_Pass(int k, Pen_Order_Marks_Record& marks, int& interrupt, int& penStarted) {
  interrupt = 0;
  // Returns before anything is pushed, so a skipped pen has nothing to undo.
  if (!takePen(k, marks, penStarted)) return;
  yv::noteEntityPass(marks.singlePen);
  if (printing()) {
    Print_Pen_Widths();
    Print_Line_Width(kProgressStart);
  }
  Regeneration_State_Record& st = Regeneration_State;
  // The order here must match the restoring below. Nothing may return between push and pop, or an
  // enclosing pass would pop these values as its own.
  const int saved[] = {Layer_Table.pass, st.passBounds[0], st.passBounds[1],
                       Drawing_Counts.first(yv::kSymbolClass),
                       Drawing_Counts.highest(yv::kSymbolClass)};
  Push_Ints(saved, 5);

  if (st.drawingLoad != 0) {
    Layer_Table.pass = 0;
    layerPassBody(k, interrupt);
  } else if (Any_Layer_Ordered() != 0 && Refsym_Level() == 0) {
    // An interrupt in pass 1 prevents pass 2.
    for (int pass = 1; pass <= 2 && interrupt == 0; ++pass) {
      Layer_Table.pass = pass;
      layerPassBody(k, interrupt);
    }
  } else {
    // Layer_Table.pass keeps the value it had on entry.
    layerPassBody(k, interrupt);
  }

  st.symbolPass = kSymbolPassOff;
  int restored[5];
  Pop_Ints(restored, 5);
  Layer_Table.pass = restored[0];
  st.passBounds[0] = restored[1];
  st.passBounds[1] = restored[2];
  Drawing_Counts.first(yv::kSymbolClass) = restored[3];
  Drawing_Counts.highest(yv::kSymbolClass) = restored[4];
  progress(kProgressDone);
  Set_Colour_Code(0);
  Clear_Special_Style();
}

void End_Pen_Order() {
  Pen_Order_Marks_Record& marks = Pen_Order_Marks();
  // Taken by reference, so the pending marks are changed in the table itself.
  for (int& mark : marks.penElsewhere)
    if (mark == kPending) mark = 0;
  // Must be tested before singlePen is reset below. Chained lines and arcs carry a negative word
  // once drawn, and the range drawers skip those, so marks left behind would hide them from the
  // next regeneration.
  if (marks.singlePen > 0) {
    Clear_Line_Drawn_Marks(Drawing_Counts.first(yv::kLineClass),
                           Drawing_Counts.highest(yv::kLineClass));
    Clear_Circle_Drawn_Marks(Drawing_Counts.first(yv::kCircleClass),
                             Drawing_Counts.highest(yv::kCircleClass));
  }
  Set_Pen_Switch(0);
  Restore_Attributes();
  marks.singlePen = kNoPenOrder;
}

void Draw_Entities_Since_Mark() {
  int noWait = 1;
  pump_message(noWait);
  Cursor_Refresh_Hook();
  int firsts[yv::kClassCount];
  for (int c = 1; c <= yv::kClassCount; ++c) firsts[c - 1] = Drawing_Counts.first(c);
  Push_Ints(firsts, yv::kClassCount);
  const Drawing_Mark_Record& mark = Last_Drawing_Mark();
  // If the mark holds 120 for a class, its range now starts at 121. With nothing added since,
  // first exceeds highest and the range is empty.
  for (int c = 1; c <= yv::kClassCount; ++c) Drawing_Counts.first(c) = mark.highest[c] + 1;
  Compute_View_Window();
  if (Grid_State.mode > 0) Draw_Grid(yv::grid::kXorDefault);
  if (Export_Drawing_Active() != 0)
    Export_Drawing_Pass();
  else
    Regenerate_Display(kKeepMarks);
  // The full ranges must come back, or later redraws would omit the older entities.
  Pop_Ints(firsts, yv::kClassCount);
  for (int c = 1; c <= yv::kClassCount; ++c) Drawing_Counts.first(c) = firsts[c - 1];
}
