// The clearing brush, the five interface brushes and the drawing colours of
// the [system colours] settings.
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/screen_fonts.h"
#include "gui/system_colours.h"
#include "platform/gdi/objects.h"

namespace {

constexpr int kNotRead = -1;
// The interface brushes in their order (background, white, text, highlight,
// shadow) as places among the frame colours (background, white, shadow,
// highlight, text).
constexpr int kBrushFrameColour[5] = {0, 1, 4, 3, 2};

void replace(std::uint32_t& brush, pl::Colour c) {
  if (brush != 0) pl::deleteObject(brush);
  brush = pl::createSolidBrush(c);
}

}  // namespace

namespace yv::device {
// Makes the five interface brushes from the frame colours.
void makeFrameBrushes() {
  for (int k = 0; k < 5; ++k)
    replace(Screen_Setup.frameBrush[k], Colour_List.frameColours[kBrushFrameColour[k]]);
}
}  // namespace yv::device

void get_system_text_colours(int& background, int& text, int& highlight) {
  background = System_Colours.readFlag == kNotRead ? kNotRead : System_Colours.background;
  text = System_Colours.text;
  highlight = System_Colours.highlight;
}

void get_system_drawing_colours(int& foreground, int& drawingArea, int& foreground2) {
  foreground = System_Colours.readFlag == kNotRead ? kNotRead : System_Colours.foreground;
  drawingArea = System_Colours.drawingArea;
  foreground2 = System_Colours.foreground;
}

void set_drawing_colours() {
  Screen_Setup_Record& s = Screen_Setup;
  int foreground = 0, area = 0, second = 0;
  get_system_drawing_colours(foreground, area, second);
  if (foreground == kNotRead) {
    s.foreground = s.foreground2 = yv::kWhiteCode;
    s.drawingArea = 0;
    s.foregroundReplaced = 0;
    return;
  }
  s.foreground2 = second;
  s.foreground = foreground == 0 ? 1 : foreground;
  s.drawingArea = area;
  s.foregroundReplaced = s.foreground != s.foreground2 ? 1 : 0;
}

void set_canvas_brush(int flag, int mode) {
  Screen_Setup_Record& s = Screen_Setup;
  if (flag < 0) {
    s.canvasOn = 0;
    s.canvasMode = 0;
  } else {
    s.canvasOn = 1;
    s.canvasMode = mode;
  }
  replace(s.clearingBrush, yv::device::entryColour(s.canvasOn != 0 ? 3 : 0));
}

void recreate_brushes() {
  set_drawing_colours();
  build_colour_list();
  replace(Screen_Setup.clearingBrush, yv::device::entryColour(0));
  Screen_Setup.patternForeground = 0;
  Screen_Setup.patternBackground = pl::rgb(255, 255, 255);
  yv::device::makeFrameBrushes();
}
