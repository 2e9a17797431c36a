// The text line-type scene, drawn through the kernel's styled moves and
// draws (apart from the device fixture, whose records share names with the
// kernel's).
#include "graphics/tests/line_type_text_scene.h"

#include <cmath>

#include "graphics/line_patterns.h"
#include "graphics/pen_attributes.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/pattern_fixture.h"
#include "gui/line_style_loading.h"

namespace linegolden {

namespace {
constexpr double kPi = 3.141592653589793;

void polyline(std::initializer_list<std::pair<double, double>> points) {
  const auto* p = points.begin();
  Move_To_3D(p->first, p->second, 0.0);
  for (++p; p != points.end(); ++p) Draw_To_3D(p->first, p->second, 0.0);
}

void fittedCircle(double cx, double cy, double r) {
  Arc_Pattern_State = {};
  Arc_Pattern_State.arcNumber = yv::test::storeCircle(cx, cy, cx + r, cy);
  Set_Style_Override(1);
  constexpr int kChords = 72;
  Move_To_3D(cx + r, cy, 0.0);
  for (int i = 1; i <= kChords; ++i) {
    const double a = 2 * kPi * i / kChords;
    Draw_To_3D(cx + r * std::cos(a), cy + r * std::sin(a), 0.0);
  }
  Set_Style_Override(0);
  Arc_Pattern_State = {};
}
}  // namespace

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
  fittedCircle(380, 120, 80);
  Pen_State.colourCode = 0;
}

}  // namespace linegolden
