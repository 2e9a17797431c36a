// What the control procedures share: per-window state, fonts, colours
// asked of the parent, notifications, and the few shapes of the plain look.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/fonts/font.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/draw.h"
#include "platform/window/cursor.h"

namespace pl::controls {

// State of each window of one control class, freed when the window goes.
template <class State>
class StateTable {
 public:
  State* find(Window w) {
    auto it = states_.find(w);
    return it == states_.end() ? nullptr : it->second.get();
  }
  State& make(Window w) {
    auto& p = states_[w];
    p = std::make_unique<State>();
    return *p;
  }
  void erase(Window w) { states_.erase(w); }
  // A fresh state on msg::create, none after msg::finalDestroy; true for those two.
  bool lifecycle(Window w, std::uint32_t message) {
    if (message == msg::create)
      make(w);
    else if (message == msg::finalDestroy)
      erase(w);
    else
      return false;
    return true;
  }

 private:
  std::map<Window, std::unique_ptr<State>> states_;
};

// The colours of the plain look.
inline Colour faceColour() { return getSysColour(SysColour::ButtonFace); }
inline Colour shadowColour() { return getSysColour(SysColour::ButtonShadow); }
inline Colour lightColour() { return getSysColour(SysColour::ButtonHighlight); }
inline Colour darkColour() { return getSysColour(SysColour::DarkShadow3D); }

inline Point pointOf(LParam lp) {
  return {signedLo(static_cast<std::uintptr_t>(lp)), signedHi(static_cast<std::uintptr_t>(lp))};
}
inline LParam lparamOf(Point p) { return makeLParam(p.x, p.y); }

// Registers a control class with the look's defaults.
void registerControl(const char* name, WindowProc proc, std::uint32_t classStyle, Colour background,
                     std::optional<CursorKind> cursor = CursorKind::arrow);

// Paints through f(dc) between beginPaint and endPaint; the result of a paint.
template <class Paint>
LResult paintWith(Window w, Paint f) {
  PaintInfo p = beginPaint(w);
  f(p.dc);
  endPaint(w, p);
  return 0;
}

// ctl::setFont and ctl::getFont for a control that keeps its font in font;
// false for other messages.
bool fontMessage(Window w, std::uint32_t m, WParam wp, LParam lp, Hfont& font, LResult& result);

// The end of a mouse drag that holds the capture: the button's release
// (the capture is let go) or the capture taken away.
void endDrag(Window w, std::uint32_t m, LParam lp, bool& dragging);

// Runs f with a context of the window that has the font (or the default
// GUI font) selected.
void withFontDc(Window w, Hfont font, const std::function<void(Hdc)>& f);
// The line height of the font (or the default GUI font) on the window.
int fontLineHeight(Window w, Hfont font);

// The font a control draws with: its own, or the default GUI font.
Hfont fontOrDefault(Hfont f);
// Sends msg::command (id, code) to the parent.
void notifyParent(Window w, int code);
// Sets the default text and background colours for the kind (window-like:
// edit boxes and lists; else button face) on the context, asks the parent
// and returns the brush to fill the background with (never 0).
Hbrush controlColours(Window w, Hdc dc, bool windowLike);

// Text alignment inside a rectangle.
namespace textAlign {
inline constexpr unsigned left = 0, centre = 1, right = 2, vcentre = 4, mnemonic = 8,
                          expandTabs = 16;
}
// Draws one line clipped to r in the context's colours (transparent);
// mnemonic: "&x" underlines x and "&&" shows one "&". Tab stops in pixels
// from r.left (empty: every 8 average characters) when expandTabs.
void drawTextIn(Hdc dc, const Rect& r, std::string_view text, unsigned how,
                const std::vector<int>& tabStops = {});
int textWidth(Hdc dc, std::string_view text);
int lineHeight(Hdc dc);
// Text without mnemonic marks.
std::string stripMnemonic(std::string_view text);
// Lower-case letter after the first single "&"; 0 for none.
char mnemonicOf(std::string_view text);

// The clipboard's text, opened and closed for the window.
std::optional<std::string> readClipboardText(Window w);
bool writeClipboardText(Window w, std::string_view text);

// Edges: a sunken or raised frame of two pixels, or one line of a colour.
void drawEdge(Hdc dc, const Rect& r, bool raised);
void drawFrame(Hdc dc, const Rect& r, Colour c);
void fillSolid(Hdc dc, const Rect& r, Colour c);
// The client rectangle less the edge the style asks for (ws::border,
// wsx::clientEdge), after drawing that edge when dc is not 0.
Rect innerArea(Window w, Hdc dc);

// A small triangle arrow pointing up, down, left or right centred in r.
enum class Arrow { up, down, left, right };
void drawArrow(Hdc dc, const Rect& r, Arrow a, Colour c);

}  // namespace pl::controls
