// The text line-type scene, drawn through the kernel's styled moves and
// draws (apart from the device fixture, whose records share names with the
// kernel's).
#include "graphics/tests/line_type_text_scene.h"

#include "graphics/line_patterns.h"
#include "graphics/pen_attributes.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/kernel_strokes.h"
#include "gui/line_style_loading.h"

namespace linegolden {

int loadLineStyle(const std::string& path, const std::string& style) {
  int result = 0;
  lnsLoadStyleByName(path, style, result);
  return result > 0 ? result : 0;
}

void drawTextLineType(int lineType) {
  Pen_State.colourCode = lineType;
  Pen_State.preparedLineType = 0;
  polyline({{20, 200}, {220, 200}, {280, 110}});
  Pen_State.colourCode = lineType;
  Set_Style_Override(1);
  polyline({{20, 90}, {140, 90}, {140, 20}, {260, 20}});
  Set_Style_Override(0);
  Pen_State.colourCode = lineType;
  chordArc(380, 120, 80, 0.0, 0.0, 72, true);
  Pen_State.colourCode = 0;
}

}  // namespace linegolden
