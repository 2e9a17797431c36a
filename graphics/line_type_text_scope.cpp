/*
 * Switches drawing to plain strokes for one line-type text and puts the former state back when the
 * scope ends.
 */
#include "graphics/line_type_text_scope.h"

#include "attributes/truetype_mapping.h"
#include "database/pens.h"
#include "graphics/world_coordinates.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "symbols/text_pen_output.h"

Line_Type_Text_Scope::Line_Type_Text_Scope()
    : lineType_(Pen_State.colourCode),
      lineTypeText_(Text_Drawing_State.lineTypeText),
      suspended_(TrueType_Switch.saved == 0),
      penX_(View_Transform.lastWorld[0]),
      penY_(View_Transform.lastWorld[1]) {
  if (suspended_) TrueType_Display_Switch(yv::truetype::kSuspend);
  Text_Drawing_State.lineTypeText = 1;
  // With line type 0 the text's own strokes are drawn solid, not patterned in turn.
  Pen_State.colourCode = 0;
}

// The text settings return last, when settings_ is destroyed after this body.
Line_Type_Text_Scope::~Line_Type_Text_Scope() {
  Text_Drawing_State.lineTypeText = lineTypeText_;
  if (suspended_) TrueType_Display_Switch(yv::truetype::kRestore);
  Pen_State.colourCode = lineType_;
  // The pen first: applying it flushes the device's open polyline, which
  // the move back begins.
  Apply_Current_Pen();
  Move_To(penX_, penY_);
}
