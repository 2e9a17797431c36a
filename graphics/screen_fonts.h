#pragma once
// The display layer's screen fonts and text cells, the base layout of the
// fixed viewports, the clearing and interface brushes, the drawing colours of
// the settings, cursors, beeps, mouse settings and small state accessors.
#include <functional>
#include <string>
#include <vector>

void create_screen_fonts();
// Viewports 1 to 15 for the client size and the message-line columns.
void set_base_layout(int layout);
// 1 the large font's cell, else the small font's.
void select_panel_font(int n);
// A flag below 0 turns the canvas off (clearing brush in the background
// colour); otherwise the clearing brush takes the canvas colour.
void set_canvas_brush(int flag, int mode);
void recreate_brushes();
void set_drawing_colours();
// The first value is -1 when the settings were not read.
void get_system_text_colours(int& background, int& text, int& highlight);
void get_system_drawing_colours(int& foreground, int& drawingArea, int& foreground2);
void load_cursors();
void beep_default();
// 3 asks the system; 2 two-button mode; anything else becomes 3.
void set_mouse_button_count(int& n);
// Left the hundreds digit, middle the tens, right the units.
void set_mouse_button_codes(int n);
void get_pixel_aspect(int& x, int& y);
void get_drag_state(int& x, int& y, int& code);
void clear_drag_code();
int get_current_viewport();

namespace yv {
// A font the display layer asks for.
struct ScreenFontRequest {
  int height = 0, width = 0, weight = 0;
  bool fixedPitch = false;
  std::string face;
};
// The large font for a screen width.
ScreenFontRequest largeFontFor(int screenWidth);
// The small fonts tried in turn until capHeight answers 9 or less or the
// height is 6 or less; the last one is the one kept.
std::vector<ScreenFontRequest> smallFontAttempts(
    const std::function<int(const ScreenFontRequest&)>& capHeight);
// Characters of the message lines for a drawing-area width.
int messageColumns(int drawingWidth);
}  // namespace yv
