// Shared helpers of the control procedures.
#include "platform/controls/control_kit.h"

#include <algorithm>
#include <cctype>

#include "platform/window/clipboard.h"

namespace pl {

// Inverts every second pixel of the border by XOR, so drawing the same rectangle again over
// unchanged pixels restores them. No pixel may be flipped twice in one call: the columns leave out
// the top and bottom rows, and the guards stop a one-pixel-high or one-pixel-wide rectangle from
// undoing itself.
void drawFocusRect(Hdc dc, const Rect& r) {
  if (r.empty()) return;
  auto flip = [&](int x, int y) {
    const Colour c = getPixel(dc, x, y);
    if (c != invalidColour) setPixel(dc, x, y, c ^ 0x00FFFFFFu);
  };
  for (int x = r.left; x < r.right; x += 2) {
    flip(x, r.top);
    if (r.bottom - 1 > r.top) flip(x, r.bottom - 1);
  }
  for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
    flip(r.left, y);
    if (r.right - 1 > r.left) flip(r.right - 1, y);
  }
}

}  // namespace pl

namespace pl::controls {

void registerControl(const char* name, WindowProc proc, std::uint32_t classStyle, Colour background,
                     std::optional<CursorKind> cursor) {
  WindowClass wc;
  wc.name = name;
  wc.proc = proc;
  wc.style = classStyle;
  wc.background = background;
  if (cursor) wc.cursor = standardCursor(*cursor);
  registerClass(wc);
}

// Writes result only when it returns true. The handle is stored unchecked and never deleted here;
// fontOrDefault tests it at each use.
bool fontMessage(Window w, std::uint32_t m, WParam wp, LParam lp, Hfont& font, LResult& result) {
  if (m == ctl::getFont) {
    result = font;
    return true;
  }
  if (m != ctl::setFont) return false;
  font = static_cast<Hfont>(wp);
  if (lp) invalidateRect(w, nullptr, true);
  result = 0;
  return true;
}

// While dragging, whatever message is passed other than captureChanged counts as the release, so
// callers must pass only those two.
void endDrag(Window w, std::uint32_t m, LParam lp, bool& dragging) {
  if (!dragging) return;
  if (m == msg::captureChanged) {
    // A capture change that names this same window leaves the drag running.
    if (static_cast<Window>(lp) != w) dragging = false;
    return;
  }
  // Cleared before the capture is let go, so a captureChanged arriving during releaseCapture finds
  // no drag and returns at once.
  dragging = false;
  releaseCapture();
}

// f is not called when no context can be had, so callers must set a fallback beforehand, as
// fontLineHeight does with 13.
void withFontDc(Window w, Hfont font, const std::function<void(Hdc)>& f) {
  const Hdc dc = getDC(w);
  if (!dc) return;
  const Hgdiobj old = selectObject(dc, fontOrDefault(font));
  f(dc);
  // The font is deselected before the context goes back, leaving the context as it was found.
  selectObject(dc, old);
  releaseDC(w, dc);
}

int fontLineHeight(Window w, Hfont font) {
  int h = 13;
  withFontDc(w, font, [&](Hdc dc) { h = lineHeight(dc); });
  return h;
}

// A handle that no longer names a font falls back to the default too, not just 0.
Hfont fontOrDefault(Hfont f) {
  return f && objectKind(f) == ObjectKind::Font ? f : getStockObject(StockObject::DefaultGuiFont);
}

void notifyParent(Window w, int code) {
  const Window parent = parentOf(w);
  if (parent == kNoWindow) return;
  sendMessage(parent, msg::command, makeWParam(idOf(w), code), static_cast<LParam>(w));
}

// The defaults go in before the parent is asked, so colours the parent sets on dc win. An answer
// that is not a live brush gives the system brush. Callers can't tell whose brush they got, so
// they must not delete it.
Hbrush controlColours(Window w, Hdc dc, bool windowLike) {
  setTextColour(
      dc, getSysColour(isEnabled(w) ? (windowLike ? SysColour::WindowText : SysColour::ButtonText)
                                    : SysColour::GrayText));
  setBkColour(dc, getSysColour(windowLike ? SysColour::Window : SysColour::ButtonFace));
  const Window parent = parentOf(w);
  LResult r = 0;
  if (parent != kNoWindow)
    r = sendMessage(parent, msg::controlColour, static_cast<WParam>(dc), static_cast<LParam>(w));
  const Hbrush b = static_cast<Hbrush>(r);
  if (b && objectKind(b) == ObjectKind::Brush) return b;
  return getSysColourBrush(windowLike ? SysColour::Window : SysColour::ButtonFace);
}

std::optional<std::string> readClipboardText(Window w) {
  if (!openClipboard(w)) return std::nullopt;
  std::optional<std::string> t = clipboardText();
  closeClipboard();
  return t;
}

// The old contents are emptied before the new text is set, so false can also mean that the
// clipboard was cleared.
bool writeClipboardText(Window w, std::string_view text) {
  if (!openClipboard(w)) return false;
  emptyClipboard();
  const bool ok = setClipboardText(text);
  closeClipboard();
  return ok;
}

int textWidth(Hdc dc, std::string_view text) {
  Size s;
  if (text.empty() || !textExtent(dc, text, s)) return 0;
  return s.width;
}

int lineHeight(Hdc dc) {
  TextMetrics tm;
  return textMetrics(dc, tm) ? tm.height : 13;
}

std::string stripMnemonic(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skips the mark and copies what follows; a lone "&" at the end stays. "A && &B&" becomes "A &
    // B&".
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

char mnemonicOf(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    // Both characters of "&&" are stepped over, or the second would be taken for a mark: "A&&B&C"
    // gives 'c'.
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
  }
  return 0;
}

void drawTextIn(Hdc dc, const Rect& r, std::string_view text, unsigned how,
                const std::vector<int>& tabStops) {
  // Pieces: runs of text placed at x, with an underlined character.
  std::string shown;
  // An index into shown, not text, since the marks are dropped: "S&ave" gives "Save" and 1. Only
  // the first mark counts.
  int underline = -1;
  if (how & textAlign::mnemonic) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '&' && i + 1 < text.size()) {
        ++i;
        if (text[i] != '&' && underline < 0) underline = static_cast<int>(shown.size());
      }
      shown += text[i];
    }
  } else {
    shown = std::string(text);
  }
  const int h = lineHeight(dc);
  int y = r.top;
  if (how & textAlign::vcentre) y = r.top + (r.height() - h) / 2;
  const BkMode oldMode = setBkMode(dc, BkMode::Transparent);
  const unsigned oldAlign = setTextAlign(dc, align::Left | align::Top);
  // Text with tabs is laid out from the left edge; horizontal alignment and the underline apply
  // only in the other branch.
  if ((how & textAlign::expandTabs) && shown.find('\t') != std::string::npos) {
    TextMetrics tm;
    textMetrics(dc, tm);
    // At least 1, because it divides below.
    const int every = std::max(1, tm.aveCharWidth * 8);
    int x = r.left;
    std::size_t start = 0, tabIndex = 0;
    for (;;) {
      const std::size_t tab = shown.find('\t', start);
      const std::string_view piece = std::string_view(shown).substr(
          start, tab == std::string::npos ? std::string::npos : tab - start);
      extTextOut(dc, x, y, textOption::Clipped, &r, piece);
      x += textWidth(dc, piece);
      if (tab == std::string::npos) break;
      int next = 0;
      // Each tab uses up one stop, even a stop the text has already passed.
      if (tabIndex < tabStops.size()) next = r.left + tabStops[tabIndex++];
      // Moves on to the next multiple of the default step, always beyond x. With r.left 0, a step
      // of 48 and x at 50, a stop at 30 is rejected and next becomes 96; x at 48 also gives 96.
      if (next <= x) next = r.left + ((x - r.left) / every + 1) * every;
      x = next;
      start = tab + 1;
    }
  } else {
    const int w = textWidth(dc, shown);
    int x = r.left;
    if ((how & 3) == textAlign::centre)
      x = r.left + (r.width() - w) / 2;
    else if ((how & 3) == textAlign::right)
      x = r.right - w;
    extTextOut(dc, x, y, textOption::Clipped, &r, shown);
    if (underline >= 0) {
      const int ux = x + textWidth(dc, std::string_view(shown).substr(0, underline));
      const int uw = textWidth(dc, std::string_view(shown).substr(underline, 1));
      TextMetrics tm;
      textMetrics(dc, tm);
      // Cut to r by hand, as fillSolid, unlike the text call, gets no clipping rectangle.
      const Rect u = Rect{ux, y + tm.ascent + 1, ux + uw, y + tm.ascent + 2}.intersect(r);
      fillSolid(dc, u, textColour(dc));
    }
  }
  setTextAlign(dc, oldAlign);
  setBkMode(dc, oldMode);
}

void fillSolid(Hdc dc, const Rect& r, Colour c) {
  if (r.empty()) return;
  const Hbrush b = createSolidBrush(c);
  fillRect(dc, r, b);
  deleteObject(b);
}

void drawFrame(Hdc dc, const Rect& r, Colour c) {
  if (r.empty()) return;
  const Hbrush b = createSolidBrush(c);
  frameRect(dc, r, b);
  deleteObject(b);
}

void drawEdge(Hdc dc, const Rect& r, bool raised) {
  if (r.width() < 2 || r.height() < 2) return;
  const Colour outerTL = raised ? lightColour() : shadowColour();
  const Colour outerBR = raised ? darkColour() : lightColour();
  const Colour innerTL = raised ? getSysColour(SysColour::Light3D) : darkColour();
  const Colour innerBR = raised ? shadowColour() : getSysColour(SysColour::Light3D);
  // The bottom and right strips run full length, so the top-right and bottom-left corners take br.
  auto box = [&](Rect b, Colour tl, Colour br) {
    fillSolid(dc, {b.left, b.top, b.right - 1, b.top + 1}, tl);
    fillSolid(dc, {b.left, b.top, b.left + 1, b.bottom - 1}, tl);
    fillSolid(dc, {b.left, b.bottom - 1, b.right, b.bottom}, br);
    fillSolid(dc, {b.right - 1, b.top, b.right, b.bottom}, br);
  };
  box(r, outerTL, outerBR);
  // From 4 pixels a side, the inner box still has the 2 by 2 it needs.
  if (r.width() > 3 && r.height() > 3)
    box({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, innerTL, innerBR);
}

// The client edge wins when both styles are set. Passing dc 0 measures without drawing, so layout
// and painting agree on the same area. A window smaller than its edges yields right below left.
Rect innerArea(Window w, Hdc dc) {
  Rect r = clientRect(w);
  if (exStyleOf(w) & wsx::clientEdge) {
    if (dc) drawEdge(dc, r, false);
    return {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
  }
  if (styleOf(w) & ws::border) {
    if (dc) drawFrame(dc, r, getSysColour(SysColour::WindowFrame));
    return {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  return r;
}

void drawArrow(Hdc dc, const Rect& r, Arrow a, Colour c) {
  // A quarter of the shorter side, never below 1, so a tiny rectangle still shows a dot.
  const int size = std::max(1, std::min(r.width(), r.height()) / 4);
  const int cx = r.left + r.width() / 2, cy = r.top + r.height() / 2;
  for (int i = 0; i < size; ++i) {
    switch (a) {
      case Arrow::up:
        // Row i is 2i + 1 pixels wide, starting at the tip. In a 16 by 16 rectangle at 0, size is
        // 4 and rows 6 to 9 are 1, 3, 5 and 7 wide.
        fillSolid(dc, {cx - i, cy - size / 2 + i, cx + i + 1, cy - size / 2 + i + 1}, c);
        break;
      case Arrow::down:
        // Counts upward from the tip at the bottom: the same rectangle fills rows 10 to 7.
        fillSolid(dc, {cx - i, cy + size / 2 - i, cx + i + 1, cy + size / 2 - i + 1}, c);
        break;
      case Arrow::left:
        fillSolid(dc, {cx - size / 2 + i, cy - i, cx - size / 2 + i + 1, cy + i + 1}, c);
        break;
      case Arrow::right:
        fillSolid(dc, {cx + size / 2 - i, cy - i, cx + size / 2 - i + 1, cy + i + 1}, c);
        break;
    }
  }
}

}  // namespace pl::controls
