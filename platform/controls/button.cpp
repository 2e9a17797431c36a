// The button class: clicks by mouse and Space, check and radio states,
// automatic kinds, the default-button look, owner drawing.
#include "platform/controls/button.h"

#include <algorithm>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_kit.h"

namespace pl {

namespace {

using namespace controls;

// Runs each button window from a small state record plus the window's style. buttonProc takes the
// messages: mouse and Space cases move the pushed look, and a completed press ends in clickAction,
// which updates automatic kinds and then tells the parent. The setters only record a change and
// ask for a repaint; paintButton draws later from the state and style as they then stand. The kind
// is read from the style afresh each time, so bm::setStyle can turn one kind into another.
struct ButtonState {
  int check = bst::unchecked;
  // While the mouse is captured this also records whether the pointer is over the button, which
  // msg::leftUp reads to decide if the press counts as a click.
  bool pushed = false;
  bool tracking = false;  // the mouse went down on it and is captured
  // Set by the first Space key-down, so key repeat does nothing more and a key-up counts only if
  // the press began here.
  bool spaceDown = false;
  Hfont font = 0;
  Hbitmap image = 0;
};

// One table shared by all buttons and built on first use. A window without an entry is found as
// null, so callers test the result.
StateTable<ButtonState>& states() {
  static StateTable<ButtonState> t;
  return t;
}

// Kinds are numbers, not flags: autoRadioButton (9) shares bits with pushButton's neighbours, so
// the masked value must be compared whole.
std::uint32_t kindOf(Window w) { return styleOf(w) & bs::kindMask; }

bool isCheckKind(std::uint32_t k) {
  return k == bs::checkBox || k == bs::autoCheckBox || k == bs::threeState ||
         k == bs::autoThreeState;
}
bool isRadioKind(std::uint32_t k) { return k == bs::radioButton || k == bs::autoRadioButton; }

// The siblings of a control's group in creation order: from the last
// sibling at or before it with ws::group up to the next one with it.
std::vector<Window> groupOf(Window w) {
  // The list includes w itself. Sorting by handle stands for creation order, so the group depends
  // on handles growing as windows are made.
  std::vector<Window> all = childrenOf(parentOf(w));
  std::sort(all.begin(), all.end());
  const auto at = std::find(all.begin(), all.end(), w);
  if (at == all.end()) return {w};
  // With handles 10 (ws::group), 11, 12 and 13 (ws::group) and w = 12, first walks back to 10 and
  // last stops at 13, giving 10, 11, 12.
  auto first = at;
  while (first != all.begin() && !(styleOf(*first) & ws::group)) --first;
  // The search starts after w, so a ws::group on w itself opens its group and does not end it.
  auto last = at + 1;
  while (last != all.end() && !(styleOf(*last) & ws::group)) ++last;
  return {first, last};
}

// Tells the parent nothing, so bm::setCheck stays silent; only clickAction notifies.
void setCheckState(Window w, ButtonState& s, int check) {
  if (s.check == check) return;
  s.check = check;
  invalidateRect(w, nullptr, true);
}

// What a click does: automatic kinds change their state, then the parent
// hears of it.
void clickAction(Window w) {
  ButtonState* s = states().find(w);
  if (!s) return;
  // Plain check boxes and radio buttons match no branch below: their parent must set the check
  // itself on bn::clicked. The automatic three-state kind steps 0, 1, 2 and back to 0.
  const std::uint32_t k = kindOf(w);
  if (k == bs::autoCheckBox)
    setCheckState(w, *s, s->check == bst::checked ? 0 : bst::checked);
  else if (k == bs::autoThreeState)
    setCheckState(w, *s, (s->check + 1) % 3);
  else if (k == bs::autoRadioButton) {
    // Other automatic radio buttons of the group are cleared by message, so each changes its own
    // state and repaints. Other controls in the group are passed over.
    for (Window o : groupOf(w))
      if (o != w && classNameOf(o) == controlClass::button && kindOf(o) == bs::autoRadioButton)
        sendMessage(o, bm::setCheck, bst::unchecked, 0);
    setCheckState(w, *s, bst::checked);
  }
  // Sent after the state change, so a parent that asks for bm::getCheck in its handler gets the
  // new value.
  notifyParent(w, bn::clicked);
}

void setPushed(Window w, ButtonState& s, bool pushed) {
  if (s.pushed == pushed) return;
  s.pushed = pushed;
  invalidateRect(w, nullptr, true);
}

void drawCheckMark(Hdc dc, const Rect& box, Colour c) {
  // A tick of three-pixel-thick strokes.
  const int x0 = box.left + 3, y0 = box.top + 5;
  // For a box at 0,0 the columns start at x = 3: tops go 5, 6, 7 for the short stroke, then 6, 5,
  // 4, 3 for the long one.
  for (int i = 0; i < 7; ++i) {
    const int x = x0 + i;
    const int y = i < 3 ? y0 + i : y0 + 4 - i;
    fillSolid(dc, {x, y, x + 1, y + 3}, c);
  }
}

void paintButton(Window w, Hdc dc) {
  ButtonState* s = states().find(w);
  if (!s) return;
  const std::uint32_t style = styleOf(w);
  const std::uint32_t k = style & bs::kindMask;
  const Rect all = clientRect(w);
  const bool focused = focusWindow() == w;
  const bool enabled = isEnabled(w);
  const std::string text = windowText(w);

  // The parent draws the whole button. The DrawItem lives on this stack frame, so its pointer
  // holds only during the sendMessage call.
  if (k == bs::ownerDraw) {
    DrawItem di;
    di.controlType = odt::button;
    di.controlId = idOf(w);
    di.itemId = 0;
    di.action = oda::drawEntire;
    di.state = (s->pushed ? ods::selected : 0u) | (focused ? ods::focus : 0u) |
               (enabled ? 0u : ods::disabled);
    di.item = w;
    di.dc = dc;
    di.rect = all;
    sendMessage(parentOf(w), msg::drawItem, static_cast<WParam>(idOf(w)),
                reinterpret_cast<LParam>(&di));
    return;
  }

  // Put back at the end of the function; the owner-drawn path has already returned and never
  // changes the font.
  const Hgdiobj oldFont = selectObject(dc, fontOrDefault(s->font));
  const Hbrush back = controlColours(w, dc, false);
  const bool pushLook = k == bs::pushButton || k == bs::defPushButton ||
                        ((isCheckKind(k) || isRadioKind(k)) && (style & bs::pushLike));
  if (pushLook) {
    fillSolid(dc, all, faceColour());
    Rect r = all;
    const bool isDefault = k == bs::defPushButton;
    // The dark frame takes one pixel on each side, so edge, text and focus rectangle all work from
    // the smaller rectangle.
    if (isDefault) {
      drawFrame(dc, r, darkColour());
      r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    // A push-like check or radio button stays down while it has a check. Real push buttons are
    // left out because bm::setCheck can store a check on them too.
    const bool down = s->pushed || (!(k == bs::pushButton || k == bs::defPushButton) && s->check);
    if (down) {
      drawFrame(dc, r, shadowColour());
    } else {
      drawEdge(dc, r, true);
    }
    Rect textArea = r;
    if (down) textArea = textArea.offset(1, 1);
    if ((style & bs::bitmap) && s->image) {
      Size bs;
      const SurfacePtr img = bitmapSurface(s->image);
      if (img && bitmapSize(s->image, bs)) {
        // An image larger than the area gets a negative offset, for example 40 wide in 30 starts 5
        // to the left; the contains test below cuts off what sticks out.
        const int x0 = textArea.left + (textArea.width() - bs.width) / 2;
        const int y0 = textArea.top + (textArea.height() - bs.height) / 2;
        for (int y = 0; y < bs.height; ++y)
          for (int x = 0; x < bs.width; ++x)
            if (textArea.contains(x0 + x, y0 + y))
              setPixel(dc, x0 + x, y0 + y, colourOf(img->pixel(x, y)));
      }
    } else {
      drawTextIn(dc, textArea, text, textAlign::centre | textAlign::vcentre | textAlign::mnemonic);
    }
    if (focused) drawFocusRect(dc, {r.left + 3, r.top + 3, r.right - 3, r.bottom - 3});
  } else if (k == bs::groupBox) {
    fillRect(dc, all, back);
    const int h = lineHeight(dc);
    // The frame's top line runs through the middle of the title, at 7 for a line height of 14. The
    // minimum keeps it inside a very low box.
    const int lineY = std::min(all.bottom - 2, h / 2);
    const Rect frame{all.left, lineY, all.right, all.bottom};
    drawFrame(dc, frame, shadowColour());
    drawFrame(dc, frame.offset(1, 1), lightColour());
    const std::string shown = stripMnemonic(text);
    if (!shown.empty()) {
      const int tw = textWidth(dc, shown);
      // Clears the frame behind the title. A title 40 wide clears 8 to 52 and is drawn from 10,
      // leaving two pixels at either end.
      const Rect tr{all.left + 8, all.top, std::min(all.right, all.left + 12 + tw), all.top + h};
      fillRect(dc, tr, back);
      drawTextIn(dc, {tr.left + 2, tr.top, tr.right, tr.bottom}, text, textAlign::mnemonic);
    }
  } else {
    fillRect(dc, all, back);
    constexpr int box = 13;
    const bool markRight = style & bs::leftText;
    const int by = all.top + (all.height() - box) / 2;
    const int bx = markRight ? all.right - box : all.left;
    const Rect b{bx, by, bx + box, by + box};
    const Colour markColour = getSysColour(enabled ? SysColour::WindowText : SysColour::GrayText);
    if (isRadioKind(k)) {
      const Hbrush fill =
          createSolidBrush(s->pushed ? faceColour() : getSysColour(SysColour::Window));
      const Hpen pen = createPen(PenStyle::Solid, 1, shadowColour());
      // The old brush and pen are kept so they can be selected again before the new ones are
      // deleted; a drawing object must not be deleted while a dc still uses it.
      const Hgdiobj ob = selectObject(dc, fill), op = selectObject(dc, pen);
      ellipse(dc, b.left, b.top, b.right - 1, b.bottom - 1);
      selectObject(dc, ob);
      selectObject(dc, op);
      deleteObject(fill);
      deleteObject(pen);
      if (s->check) {
        const Hbrush dot = createSolidBrush(markColour);
        const Hpen dotPen = createPen(PenStyle::Solid, 1, markColour);
        const Hgdiobj ob2 = selectObject(dc, dot), op2 = selectObject(dc, dotPen);
        // The circle spans 0 to 12 of the 13-pixel box and the dot 4 to 8, so both share a centre.
        ellipse(dc, b.left + 4, b.top + 4, b.right - 5, b.bottom - 5);
        selectObject(dc, ob2);
        selectObject(dc, op2);
        deleteObject(dot);
        deleteObject(dotPen);
      }
    } else {
      const bool grey = s->check == bst::indeterminate || s->pushed;
      fillSolid(dc, b, grey ? faceColour() : getSysColour(SysColour::Window));
      drawEdge(dc, b, false);
      if (s->check)
        drawCheckMark(dc, b, s->check == bst::indeterminate ? shadowColour() : markColour);
    }
    const Rect tr = markRight ? Rect{all.left, all.top, bx - 4, all.bottom}
                              : Rect{bx + box + 4, all.top, all.right, all.bottom};
    // bs::centre is the left and right bits together, so the masked value is compared whole;
    // testing the right bit alone would also match centred text. No bits means left.
    const unsigned horiz = (style & bs::centre) == bs::centre  ? textAlign::centre
                           : (style & bs::centre) == bs::right ? textAlign::right
                                                               : textAlign::left;
    drawTextIn(dc, tr, text, horiz | textAlign::vcentre | textAlign::mnemonic);
    // The focus rectangle hugs the label, so its left edge is worked out again from the alignment.
    // It is cut to the client area when the label is too wide.
    if (focused && !text.empty()) {
      const int tw = textWidth(dc, stripMnemonic(text));
      const int th = lineHeight(dc);
      int tx = tr.left;
      if (horiz == textAlign::centre)
        tx = tr.left + (tr.width() - tw) / 2;
      else if (horiz == textAlign::right)
        tx = tr.right - tw;
      const int ty = tr.top + (tr.height() - th) / 2;
      drawFocusRect(dc, Rect{tx - 1, ty, tx + tw + 1, ty + th}.intersect(all));
    }
  }
  selectObject(dc, oldFont);
}

// An owner-drawn button answers as an ordinary push button and a group box as static text; check
// boxes get the bare button code.
unsigned dialogCode(Window w) {
  const std::uint32_t k = kindOf(w);
  if (k == bs::defPushButton) return dlgc::button | dlgc::defPushButton;
  if (k == bs::pushButton || k == bs::ownerDraw) return dlgc::button | dlgc::undefPushButton;
  if (isRadioKind(k)) return dlgc::button | dlgc::radioButton;
  if (k == bs::groupBox) return dlgc::staticText;
  return dlgc::button;
}

LResult buttonProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  ButtonState* s = states().find(w);
  if (LResult r = 0; s && fontMessage(w, m, wp, lp, s->font, r)) return r;
  if (states().lifecycle(w, m)) return 0;
  switch (m) {
    case msg::paint: return paintWith(w, [&](Hdc dc) { paintButton(w, dc); });
    // Every path of paintButton that draws here fills the whole client area first, so a separate
    // erase is not needed.
    case msg::eraseBackground: return 1;
    case msg::setText:
    case msg::enable: invalidateRect(w, nullptr, true); return defaultWindowProc(w, m, wp, lp);
    case ctl::getDialogCode: return dialogCode(w);
    case bm::getCheck: return s ? s->check : 0;
    case bm::setCheck:
      if (s) {
        int c = static_cast<int>(wp);
        const std::uint32_t k = kindOf(w);
        // A kind with only two states takes a request for indeterminate as checked.
        if (c == bst::indeterminate && k != bs::threeState && k != bs::autoThreeState)
          c = bst::checked;
        setCheckState(w, *s, std::clamp(c, 0, 2));
      }
      return 0;
    case bm::getState:
      // Check, pushed and focus use separate bits: a checked, pressed button with the focus gives
      // 1 + 4 + 8 = 13.
      return s ? s->check | (s->pushed ? bst::pushed : 0) | (focusWindow() == w ? bst::focus : 0)
               : 0;
    case bm::setState:
      if (s) setPushed(w, *s, wp != 0);
      return 0;
    case bm::setStyle:
      // Only the low word, with the kind and the bs:: flags, is replaced; the window styles in the
      // high word stay.
      setStyle(w, (styleOf(w) & 0xFFFF0000u) | static_cast<std::uint32_t>(wp & 0xFFFF));
      if (lp) invalidateRect(w, nullptr, true);
      return 0;
    case bm::click:
      if (isEnabled(w)) clickAction(w);
      return 0;
    case bm::getImage: return s ? s->image : 0;
    case bm::setImage: {
      if (!s) return 0;
      // The previous handle goes back to the sender and is not deleted here, so the bitmaps stay
      // the sender's to free.
      const Hbitmap old = s->image;
      s->image = static_cast<Hbitmap>(lp);
      invalidateRect(w, nullptr, true);
      return old;
    }
    case msg::setFocus:
      invalidateRect(w, nullptr, true);
      if (styleOf(w) & bs::notify) notifyParent(w, bn::setFocus);
      return 0;
    case msg::killFocus:
      if (s) {
        // Losing the focus abandons a press half made: the later key-up or button-up finds its
        // flag cleared and does not click.
        s->spaceDown = false;
        if (s->tracking) {
          s->tracking = false;
          releaseCapture();
        }
        s->pushed = false;
      }
      invalidateRect(w, nullptr, true);
      if (styleOf(w) & bs::notify) notifyParent(w, bn::killFocus);
      return 0;
    case msg::leftDouble:
      // These buttons report a double click as such. Others fall through to the press below, so
      // two quick clicks count as two.
      if ((styleOf(w) & bs::notify) || isRadioKind(kindOf(w)) || kindOf(w) == bs::ownerDraw) {
        notifyParent(w, bn::doubleClicked);
        return 0;
      }
      [[fallthrough]];
    case msg::leftDown:
      if (!s || kindOf(w) == bs::groupBox) return 0;
      if (focusWindow() != w) setFocus(w);
      setCapture(w);
      s->tracking = true;
      setPushed(w, *s, true);
      return 0;
    case msg::mouseMove:
      // Capture brings in moves from outside the window too: dragging off lifts the button,
      // dragging back pushes it again.
      if (s && s->tracking) setPushed(w, *s, clientRect(w).contains(pointOf(lp).x, pointOf(lp).y));
      return 0;
    case msg::leftUp:
      if (s && s->tracking) {
        // Tracking ends before the capture is released, so msg::captureChanged finds nothing to
        // cancel. The pushed flag is saved before it is cleared, and clickAction comes last
        // because it runs the parent's code.
        s->tracking = false;
        const bool inside = s->pushed;
        setPushed(w, *s, false);
        releaseCapture();
        if (inside) clickAction(w);
      }
      return 0;
    case msg::captureChanged:
      // Another window took the mouse, so the press is dropped without a click.
      if (s && s->tracking && static_cast<Window>(lp) != w) {
        s->tracking = false;
        setPushed(w, *s, false);
      }
      return 0;
    case msg::keyDown:
      if (s && static_cast<int>(wp) == key::space && !s->spaceDown) {
        s->spaceDown = true;
        setPushed(w, *s, true);
      }
      return 0;
    case msg::keyUp:
      if (s && static_cast<int>(wp) == key::space && s->spaceDown) {
        s->spaceDown = false;
        setPushed(w, *s, false);
        clickAction(w);
      }
      return 0;
    case msg::character: return 0;
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

}  // namespace

namespace controls {
void registerButtonClass() {
  registerControl(controlClass::button, buttonProc, cs::doubleClicks, faceColour());
}
}  // namespace controls

}  // namespace pl
