// The caps of a composite: lines across all its components, drawn solid in
// the cap attributes through the styled moves.
#include "graphics/composite_components.h"
#include "graphics/composite_line_types.h"
#include "graphics/pen_moves.h"
#include "graphics/styled_drawing.h"

void Cap_Across(double x, double y, double c, double s) {
  const Composite_State_Record& st = Composite_State;
  double outer[2], inner[2];
  yv::composite::across(x, y, st.largest, c, s, outer);
  yv::composite::across(x, y, st.smallest, c, s, inner);
  Cap_Attributes_On();
  Move_Styled_2D(outer[0], outer[1]);
  Draw_Styled_2D(inner[0], inner[1]);
  Cap_Attributes_Off();
  Move_To(x, y);
}

void Cap_Between(double x1, double y1, double x2, double y2) {
  Cap_Attributes_On();
  Move_Styled_2D(x1, y1);
  Draw_Styled_2D(x2, y2);
  Cap_Attributes_Off();
}
