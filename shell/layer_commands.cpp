/*
 * Changes the attributes of selected entities, moves them to the current layer or copies them
 * there. Each command opens a journal step, has the user select and confirm (a move can also take
 * the selection as it stands), then walks the entity numbers class by class and handles those that
 * pass the selection filter. Records go through the shared Current area: load, change the layer
 * word, put. Loading another entity of the same class in between would replace the record being
 * worked on. Lines use the current attribute pair instead.
 */
#include "shell/layer_commands.h"

#include <cstdlib>

#include "attributes/nga_copy.h"
#include "commands/move_copy.h"
#include "console/drawing_settings.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/selection_commands.h"
#include "database/style_words.h"
#include "database/work_arrays.h"
#include "display/entity_drawing.h"
#include "display/menu_view_commands.h"
#include "display/selection_options.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"
#include "symbols/symbol_services.h"

namespace {

// The move and copy loops run from kLine to kDimension, 2 to 7, so these numbers must stay
// consecutive; points stay outside the loops.
constexpr int kPoint = 1, kLine = 2, kCurve = 3, kCircle = 4, kSymbol = 5, kPlane = 6,
              kDimension = 7;
constexpr int kSymbolFilter = 75;
constexpr int kSelectionFlag = 0, kSelectionMode = -1, kSelectionFilter = 801;
constexpr int kGlobalChangeMessage = 1282, kMoveMessage = 739, kCopyMessage = 694;
constexpr int kLayerNameLength = 32;
// The copy routines' mode: the copy is the entity itself, on the same points.
constexpr int kSameTransform = 9;

// Symbols alone go to the filter under another number: class 5 is asked as 75, class 3 as 3.
int filterOf(int cls) { return cls == kSymbol ? kSymbolFilter : cls; }

// Every entity of the class that passes the selection filter.
template <typename Each>
void forSelected(int cls, Each each) {
  // Zero from Entity_Passes_Filter means the entity passes. The upper bound is read again at each
  // step, so entities added to the class by the callback can be visited as well.
  for (int n = Drawing_Counts.first(cls); n <= Drawing_Counts.highest(cls); ++n)
    if (Entity_Passes_Filter(filterOf(cls), n) == 0) each(n);
}

// The layer word in the current-record area of the class (lines: the
// current attribute pair).
int& layerWordOf(int cls) {
  // The result is a reference into Current, so a change through it alters the loaded record and
  // counts for the entity once that is put. It belongs to the entity loaded last.
  switch (cls) {
    case kCurve: return Current.curve.rec.w[yv::curve::kLayer];
    case kCircle: return Current.circle.rec.w[yv::circle::kLayer];
    case kSymbol: return Current.symbol.rec.w[yv::symbol::kLayer];
    case kPlane: return Current.plane.rec.w[yv::plane::kLayer];
    case kDimension: return Current.dimension.rec.w[yv::dimension::kLayer];
    default: return Current.attrLayerWord;
  }
}

void loadEntity(int cls, int n) {
  switch (cls) {
    case kCurve: Load_Curve(n); break;
    case kCircle: Load_Circle(n); break;
    case kSymbol: Load_Symbol(n); break;
    case kPlane: Load_Plane(n); break;
    case kDimension: Load_Dimension(n); break;
    default: break;
  }
}

void putEntity(int cls, int n) {
  switch (cls) {
    case kCurve: Put_Curve(n); break;
    case kCircle: Put_Circle(n); break;
    case kSymbol: Put_Symbol(n); break;
    case kPlane: Put_Plane(n); break;
    case kDimension: Put_Dimension(n); break;
    default: break;
  }
}

// Asks for the entities until the user confirms them: true with a
// selection made, false when it was empty or cancelled.
template <typename Ask>
bool selectConfirmed(int& state, Ask ask) {
  int again = 0;
  do {
    ask();
    int result = 0;
    // The caller needs state for End_Highlight. It starts from 0 on each round, since an answer of
    // 1 from Confirm_Selection repeats the whole question.
    state = 0;
    Begin_Selection(state, result, kSelectionFlag, kSelectionMode, kSelectionFilter);
    if (result != 1) return false;
    Confirm_Selection(1, again);
  } while (again == 1);
  return true;
}

void showWithLayerName(int message) {
  const std::string name = Layer_Table.currentName.str();
  Show_Message_Text(message, name, kLayerNameLength);
}

void copyLine(int n) {
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  if (p1 <= 0) return;
  int style = Get_Line_Attr(n);
  Remap_Attribute_Index(style, Attribute_Line_Type(Current.attrLayerWord));
  // p1 is above zero here, but p2 may carry a sign, which is dropped: points 12 and -15 give 12
  // and 15.
  const int points[2] = {std::abs(p1), std::abs(p2)};
  int copy = 0, status = 0;
  // The new line takes the original's layer word (line type) with the
  // current layer in it.
  Add_Line_Between_Points(points, style, 1, 0, 1, copy, status);
  if (status == 0 && copy > 0) Copy_Entity_NGA(kLine, n, copy);
}

void copyCircle(int n) {
  Load_Circle(n);
  int declined = 0, copy = 0;
  New_Circle_Numbers(1, declined, copy);
  if (declined != 0) return;
  // Changed only in the loaded record, which Put_Circle_J stores under the new number. The
  // original is not put back, so it keeps its layer.
  Set_Layer_Field(Current.circle.rec.w[yv::circle::kLayer], Current_Layer());
  Put_Circle_J(copy, 0);
  Copy_Entity_NGA(kCircle, n, copy);
}

void copyEntity(int cls, int n) {
  int copy = 0, status = 0;
  switch (cls) {
    case kLine: copyLine(n); break;
    case kCurve: Copy_Curve_Transformed(n, kSameTransform, copy, status); break;
    case kCircle: copyCircle(n); break;
    case kSymbol: {
      // Zero offsets do for symbols what kSameTransform does for curves, planes and dimensions:
      // the copy stays in place.
      const double offsets[3] = {0.0, 0.0, 0.0};
      Copy_Symbol_Transformed(-n, offsets, copy, 1);
      break;
    }
    case kPlane: Copy_Plane_Transformed(n, kSameTransform, copy, 0, status); break;
    case kDimension: Copy_Dimension_Transformed(n, kSameTransform, copy, status); break;
    default: break;
  }
}

}  // namespace

void Global_Change_Attributes() {
  Journal_Step(0);
  int state = 0, code = -1;
  int again = 0;
  do {
    Window_Message(kGlobalChangeMessage);
    code = -1;
    int second = 0, cancelled = 0;
    Selection_Options_Prompt_Any(code, second, cancelled);
    if (cancelled != 0) return;
    int result = 0;
    state = 0;
    Begin_Selection(state, result, kSelectionFlag, kSelectionMode, kSelectionFilter);
    if (result != 1) {
      End_Highlight(state);
      Redraw_Picture();
      return;
    }
    Confirm_Selection(1, again);
  } while (again == 1);
  Apply_Text_Style();
  for (int cls : {kLine, kCurve, kCircle, kSymbol, kPlane})
    forSelected(cls, [&](int n) { Apply_Attributes_To_Entity(cls, n, code); });
  // Changed dimensions take the current pen, not the dimension pen; the
  // dimension pen setting itself is left as it was.
  const int dimensionPen = Dimension_Pen();
  Set_Dimension_Pen(Pen_State.currentPen);
  forSelected(kDimension, [&](int n) { Apply_Attributes_To_Entity(kDimension, n, code); });
  Set_Dimension_Pen(dimensionPen);
  End_Highlight(state);
  Redraw_Picture();
}

void Move_To_Current_Layer(int useSelection) {
  Journal_Step(0);
  int state = 0;
  // A nonzero useSelection leaves out the prompt and the confirmation: whatever passes the filter
  // now is moved.
  if (useSelection != 0) {
    Set_Highlight_Suppressed(1);
  } else if (!selectConfirmed(state, [] { showWithLayerName(kMoveMessage); })) {
    End_Highlight(state);
    return;
  }
  Restore_Attributes();
  const int layer = Current_Layer();
  for (int cls = kLine; cls <= kDimension; ++cls) {
    forSelected(cls, [&](int n) {
      if (cls == kLine) {
        // Read first, since this brings the line's layer word into Current.attrLayerWord.
        // Set_Line_Attr then writes the line's attributes with the style it had.
        const int style = Get_Line_Attr(n);
        Set_Entity_Layer_Journalled(cls, n, Current.attrLayerWord, layer);
        Set_Line_Attr(n, style);
      } else {
        loadEntity(cls, n);
        Set_Entity_Layer_Journalled(cls, n, layerWordOf(cls), layer);
        putEntity(cls, n);
      }
    });
  }
  End_Highlight(state);
}

void Copy_To_Current_Layer() {
  Journal_Step(0);
  int state = 0;
  if (!selectConfirmed(state, [] { showWithLayerName(kCopyMessage); })) {
    Redraw_Picture();
    return;
  }
  Restore_Attributes();
  // The copies use the same points as the entities they copy.
  for (int p = Drawing_Counts.first(kPoint); p <= Drawing_Counts.highest(kPoint); ++p)
    Set_Work_Int_1(p, p);
  const int layer = Current_Layer();
  for (int cls = kLine; cls <= kDimension; ++cls) {
    forSelected(cls, [&](int n) {
      if (cls == kLine) {
        // Called for its effect on Current.attrLayerWord, which layerWordOf gives for lines; the
        // style it returns is not needed here.
        Get_Line_Attr(n);
      } else {
        loadEntity(cls, n);
      }
      // Entities already on the current layer are left out. This also keeps the loop from running
      // on: new copies on that layer, reached as the number range grows, are not copied again.
      if (Layer_Of_Word(layerWordOf(cls)) != layer) copyEntity(cls, n);
    });
  }
  Redraw_Picture();
}
