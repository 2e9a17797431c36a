// A slide picture drawn fitted into the view, and a picture's text shown
// as a link shows texts.
#include <string>

#include "base/fixed_text.h"
#include "graphics/world_coordinates.h"
#include "links/bitmap_symbols.h"
#include "links/link_targets.h"
#include "links/pictures.h"
#include "links/slide_pictures.h"
#include "links/slideshow_state.h"

namespace {
constexpr double kBesideText = 0.4;  // of the free width, left for the text page
constexpr int kFromFile = 1;
}  // namespace

void Show_Picture_Text(const std::string& textName) {
  const std::string name = yv::usedText(textName);
  if (name.empty()) return;
  Show_Text_Target(name);
}

void Show_Slide_Picture(const std::string& picture, int textFlag) {
  int w = 0, h = 0;
  Get_View_Rect(w, h);
  double left = 0, bottom = 0, right = 0, top = 0;
  Device_To_World(0, 0, left, bottom);
  Device_To_World(w, h, right, top);
  const double viewWidth = right - left, viewHeight = top - bottom;
  int pw = 0, ph = 0, status = 0;
  const std::string name = yv::usedText(picture);
  Load_Bitmap_File(name, pw, ph, status);
  // A picture that cannot be read was reported by the loader; there is
  // nothing to fit.
  if (status != yv::pictures::kLoaded || pw <= 0 || ph <= 0) return;
  double x = 0, y = 0, width = 0, height = 0;
  Fit_Slide_Picture(viewWidth, viewHeight, pw, ph, x, y, width, height);
  if (Slideshow_Player_Active() != 0 && textFlag != 0) x += kBesideText * (viewWidth - width);
  Draw_Bitmap_Symbol_File(name, left + x, bottom + y, width, height, pw, ph, kFromFile);
}
