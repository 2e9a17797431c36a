// The selected entities drawn once more, as the drag of a move or copy
// captures them: from the selection list word by word, or class by class
// through the selection filter.
#include "commands/selection_drawing.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "console/typed_input.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_entries.h"
#include "database/selection_state.h"
#include "display/entity_drawing.h"

YV_ENGINE_RECORD(Selection_Drag_Record, Selection_Drag);

namespace {

constexpr int kSelectionQuestion = 745;
constexpr int kOwnColour = 0;
constexpr int kSymbolFilter = 75;  // the filter code that admits every symbol

// A class without a case draws nothing, so callers may pass any decoded class.
void drawEntity(int cls, int n) {
  int status = 0;
  switch (cls) {
    case yv::kLineClass: Redraw_Line(n); break;
    case yv::kCurveClass: Redraw_Curve(n, kOwnColour); break;
    case yv::kCircleClass: Redraw_Circle(n, 0); break;
    case yv::kSymbolClass: Draw_Symbol_Entity(n, kOwnColour); break;
    case yv::kPlaneClass: Draw_Plane_Entity(n, kOwnColour, status); break;
    case yv::kDimensionClass: Redraw_Dimension(n, kOwnColour); break;
    default: break;
  }
}

bool reducedLeavesOut(int cls) {
  return Selection_Drag.reduced != 0 &&
         (cls == yv::kSymbolClass || cls == yv::kPlaneClass || cls == yv::kDimensionClass);
}

}  // namespace

// The answer does not stop the drawing: the list is drawn either way, and the caller acts on
// result.
void Draw_Selection_List(int ask, int& result) {
  result = 0;
  if (ask == 1 && Ask_Yes_No(kSelectionQuestion, 1) < 1) result = 1;
  // The count is capped at the size of the store, so a larger count cannot lead the loop past its
  // end.
  const int count =
      std::min<int>(Selection_State.count, static_cast<int>(Selection_State.store.size()));
  for (int i = 0; i < count; ++i) {
    const int word = Selection_State.store[static_cast<std::size_t>(i)];
    // This stops the loop rather than skipping one entry, so entity words must come before the
    // first point entry.
    if (yv::isSelectionPointEntry(word)) break;
    int cls = 0, n = 0;
    yv::decodeEntityWord(word, cls, n);
    if (n > 0) drawEntity(cls, n);
  }
}

void Draw_Selected_For_Drag() {
  // With at least one list entry the class walk is not reached, so the reduced switch has no
  // effect on a listed selection.
  if (Selection_State.count >= 1) {
    int result = 0;
    Draw_Selection_List(0, result);
    return;
  }
  // The walk counts through the class codes, so a class is reached only if its code lies between
  // those of lines and dimensions.
  for (int cls = yv::kLineClass; cls <= yv::kDimensionClass; ++cls) {
    if (reducedLeavesOut(cls)) continue;
    const int filter = cls == yv::kSymbolClass ? kSymbolFilter : cls;
    const int last = Drawing_Counts.highest(cls);
    // Numbers start at 1 even if the stored first number is lower: first 0 and last 3 visits 1, 2
    // and 3, while last 0 visits none.
    for (int n = std::max(1, static_cast<int>(Drawing_Counts.first(cls))); n <= last; ++n)
      if (Entity_Passes_Filter(filter, n) == 0) drawEntity(cls, n);
  }
}
