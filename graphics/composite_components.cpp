/*
 * Draws the components of a composite one after another, each as a line type of its own.
 * drawComponents prepares a component, asks the caller's pieceOf for its piece, sets its
 * attributes, lets runComponent draw it and reports the end through done. These steps share
 * Line_Type_Table, Dash_Position and Pen_State, so the selected record is swapped around them and
 * the caller's values are put back at the end.
 */
#include "graphics/composite_components.h"

#include <cmath>

#include "database/pens.h"
#include "geometry/drawing_scale.h"
#include "graphics/composite_line_types.h"
#include "graphics/composite_record_words.h"
#include "graphics/line_patterns.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/symbol_line_types.h"

namespace yv::composite {

namespace {

Dash_Position_Record& D() { return Dash_Position; }

// The composite's record as the table had it selected, put back when the
// components have drawn.
struct Composite_Record_Kept {
  Line_Type_Record record = Line_Type_Table.current;
  decltype(Line_Type_Table.currentName) name = Line_Type_Table.currentName;
  decltype(Line_Type_Table.currentText) text = Line_Type_Table.currentText;
  int cached = Line_Type_Table.cached;
  ~Composite_Record_Kept() {
    Line_Type_Table.current = record;
    Line_Type_Table.currentName = name;
    Line_Type_Table.currentText = text;
    Line_Type_Table.cached = cached;
  }
};

// Component k along its piece: its pattern, or a solid line for a
// component without a line type (unresolved, or the solid type).
void runComponent(int type, const Component_Piece& p, bool arcTexts) {
  Move_To(p.fromX, p.fromY);
  const double toX = p.fromX + p.dx, toY = p.fromY + p.dy;
  if (type <= 0) {
    Draw_Line_Segment(toX, toY);
    // drawComponents hands D().x and D().y to done, so the solid case has to set the end point
    // itself.
    D().x = toX;
    D().y = toY;
    return;
  }
  D().x = p.fromX;
  D().y = p.fromY;
  D().length = p.patternLength;
  D().position = p.position;
  Prepare_Dash_Table(type);
  const bool texts = Line_Type_Table.current.hasTexts();
  if (texts) {
    Set_Text_Direction_Along(toX, toY, p.fromX, p.fromY, p.dx, p.dy, p.length);
    if (arcTexts) Draw_Texts_Around_Arc();
  }
  Run_Pattern(p.dx / p.length, p.dy / p.length, p.length);
}

}  // namespace

double componentOffsetAcross(int k) {
  // Reads the record selected at the time of the call, which must be the composite's and not a
  // component's.
  return componentOffset(Line_Type_Table.current, k) * Drawing_Scale_Common.baseScale;
}

void drawComponents(const Component_Piece& main, Piece_Of pieceOf, Piece_Done done, bool arc) {
  Composite_State_Record& s = Composite_State;
  const Composite_Record_Kept kept;
  const int styleCode = Pen_State.lineStyleCode;
  const double penX = D().x, penY = D().y, position = D().position, P = D().length;
  const int m = componentCount(kept.record);
  const int lineType = Pen_State.colourCode;
  for (int k = 1; k <= m; ++k) {
    // Every component reads its record afresh.
    Line_Type_Table.current = kept.record;
    const int type = componentType(kept.record, k);
    Component_Piece piece;
    if (type > 0) {
      Prepare_Line_Type(type);
      if (Line_Type_Table.current.hasTexts()) Prepare_Line_Type_Texts();
      piece.patternLength = D().length;
    } else {
      Pen_State.colourCode = 0;
    }
    // pieceOf and Component_Attributes_On read the composite's words from Line_Type_Table.current,
    // so the prepared component is set aside and selected only for its run. It is still selected
    // when done is called.
    const Line_Type_Record component = Line_Type_Table.current;
    Line_Type_Table.current = kept.record;
    if (pieceOf(k, main, piece) && piece.length > 0.0) {
      // The attributes are the composite's words for the component.
      Component_Attributes_On(k);
      Line_Type_Table.current = component;
      runComponent(type, piece, arc && s.firstDrawn != 0);
      if (done) done(k, D().x, D().y, D().position);
      Line_Type_Table.current = kept.record;
      Component_Attributes_Off(k);
    }
    // The selected record was swapped by hand, so the next component must not rely on what the
    // table has cached.
    Line_Type_Table.cached = line_type::kReadAgain;
    D().x = penX;
    D().y = penY;
    D().position = position;
  }
  Pen_State.colourCode = lineType;
  Move_To(penX, penY);
  D().x = penX;
  D().y = penY;
  D().position = position;
  D().length = P;
  // Component_Attributes_Off puts back the pen but not the style code, so the code is restored
  // here, before Apply_Current_Pen puts it into effect.
  Pen_State.lineStyleCode = styleCode;
  Apply_Current_Pen();
  // Cleared after the loop, so that every component can lay its texts around the arc with the
  // first segment, and none with later ones.
  s.firstDrawn = 0;
}

}  // namespace yv::composite
