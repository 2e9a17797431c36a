// Control properties that KIRN programs change in their dialogs.
#include "gui/control_properties.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/run_time_menus.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/controls.h"
#include "platform/fonts/font.h"
#include "platform/gdi/objects.h"
#include "platform/window/window.h"

namespace {

// Fonts made for programs, so that only those are ever deleted for them.
struct Kirn_Font_List {
  // Holds each nonzero handle kirnMakeFont produced, until kirnDeleteFont takes it out again.
  std::vector<GxObject> fonts;
};

// A missing table field and a field still holding 0 both come back as kNoWindow, so callers need
// only that one test.
pl::Window controlWindow(int row, int id) {
  GxHandle* field = dlgControlWindowField(row, id);
  return field && *field ? yv::toWindow(*field) : pl::kNoWindow;
}

// Invalidates the whole client area with erasing, then paints at once instead of waiting for the
// message loop.
void repaint(pl::Window w) {
  pl::invalidateRect(w, nullptr, true);
  pl::updateWindow(w);
}

// Sets the font without the immediate repaint, then updates the control.
void giveFont(int row, int id, GxObject font) {
  pl::Window w = controlWindow(row, id);
  if (w == pl::kNoWindow) return;
  pl::sendMessage(w, pl::ctl::setFont, font, 0);
  repaint(w);
}

// The style bits the control keeps when nothing else changes: frame, size,
// place and z-order stay as they are.
void restyle(int row, int id, unsigned set, unsigned clear, bool extended) {
  pl::Window w = controlWindow(row, id);
  if (w == pl::kNoWindow) return;
  // Set bits go in first and clear bits come out last, so a bit named in both ends up off: style
  // 5, set 2, clear 3 gives 7, then 4.
  if (extended)
    pl::setExStyle(w, (pl::exStyleOf(w) | set) & ~clear);
  else
    pl::setStyle(w, (pl::styleOf(w) | set) & ~clear);
  repaint(w);
}

}  // namespace
YV_ENGINE_RECORD(Kirn_Font_List, kirnFonts);

void kirnShowControl(int& row, int& id, int& flag) {
  pl::Window w = controlWindow(row, id);
  if (w == pl::kNoWindow) return;
  pl::showWindow(w, flag ? pl::sw::show : pl::sw::hide);
  if (flag) pl::updateWindow(w);
}

void kirnEnableControl(int& row, int& id, int& flag) {
  pl::Window w = controlWindow(row, id);
  if (w != pl::kNoWindow) pl::enableWindow(w, flag != 0);
}

void kirnSetControlFont(int& row, int& id, int& code) {
  switch (code) {
    case 1: giveFont(row, id, pl::getStockObject(pl::StockObject::DefaultGuiFont)); break;
    case 2: giveFont(row, id, dlgFonts.fixed); break;
    case 3: giveFont(row, id, dlgFonts.bold); break;
    default: break;
  }
}

void kirnSetControlExtraFont(int& row, int& id, int& n) {
  // The range test keeps a program's number inside the three-entry array; other values change
  // nothing.
  if (n >= 0 && n < 3) giveFont(row, id, dlgFonts.extra[n]);
}

void kirnSetControlColour(int& row, int& id, int& red, int& green, int& blue) {
  // The colour is stored before the window is looked up, so a field whose control has no window
  // yet still keeps it. Each part is cut to its low byte: red 300 counts as 44, and 255, 128, 0
  // gives 33023.
  int* colour = dlgControlColourField(row, id);
  if (!colour) return;
  *colour = (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
  pl::Window w = controlWindow(row, id);
  if (w != pl::kNoWindow) repaint(w);
}

void kirnChangeControlStyle(int& row, int& id, unsigned& set, unsigned& clear) {
  restyle(row, id, set, clear, false);
}

void kirnChangeControlExStyle(int& row, int& id, unsigned& set, unsigned& clear) {
  restyle(row, id, set, clear, true);
}

Kirn_Control_Look kirnControlLook(int row, int id) {
  Kirn_Control_Look look;
  pl::Window w = controlWindow(row, id);
  if (w == pl::kNoWindow) return look;
  look.shown = pl::isVisible(w);
  look.enabled = pl::isEnabled(w);
  look.font = static_cast<GxObject>(pl::sendMessage(w, pl::ctl::getFont, 0, 0));
  look.style = pl::styleOf(w);
  return look;
}

GxObject kirnDefaultGuiFont() { return pl::getStockObject(pl::StockObject::DefaultGuiFont); }

void dlgMakeFont(GxObject& font, int row, int height, int bold, int italic, int underline,
                 int strikeOut, const char* face) {
  int px = 0, py = 0, pw = 0, ph = 0;
  // Only the height is passed in, so ph alone matters afterwards: the height converted to pixels
  // by the row's scale.
  dlgScaleRect(row, 0, 0, 0, height, px, py, pw, ph);
  pl::LogFont lf;
  // A negative height asks for that character height rather than the taller cell height, as in the
  // Windows LOGFONT; 16 pixels become -16.
  lf.height = -ph;
  lf.weight = bold ? 700 : 400;
  lf.italic = italic != 0;
  lf.underline = underline != 0;
  lf.strikeOut = strikeOut != 0;
  lf.charSet = 1;
  lf.faceName = face ? face : "";
  font = pl::createFont(lf);
}

void kirnMakeFont(GxObject& font, int& row, int& height, int& bold, int& italic, int& underline,
                  int& strikeOut, const char* face, int& n) {
  // The cut text is a temporary that lives until this call ends, long enough for dlgMakeFont to
  // copy the face name.
  dlgMakeFont(font, row, height, bold, italic, underline, strikeOut, kirnCutText(face, n).c_str());
  // Fonts made through dlgMakeFont directly are not recorded, so kirnDeleteFont leaves them alone.
  if (font) kirnFonts.fonts.push_back(font);
}

void kirnDeleteFont(GxObject& font) {
  auto it = std::find(kirnFonts.fonts.begin(), kirnFonts.fonts.end(), font);
  if (it == kirnFonts.fonts.end()) return;
  // The entry goes along with the font, so a second call with the same handle finds nothing and
  // returns.
  kirnFonts.fonts.erase(it);
  pl::deleteObject(font);
}
