// The combo box class: an edit part (or the chosen item) over a list box
// window that is a child (simple) or a pop-up that drops down.
#include "platform/controls/combo_box.h"

#include <algorithm>
#include <functional>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_kit.h"
#include "platform/controls/edit.h"
#include "platform/controls/edit_buffer.h"
#include "platform/controls/list_box.h"
#include "platform/controls/list_box_link.h"

namespace pl {

namespace {

using namespace controls;

// Makes one control of two windows: the combo draws and edits the edit part, while a list box
// window holds the items, their data and the selection. Most cb:: requests pass through toList,
// and showCurrent brings the chosen item back into the edit buffer and window text. The list
// reports through msg::command, where a pick or a cancel leads to closeUp. dropDown and closeUp
// belong together: the first records the selection that the second may restore. The state is made
// in msg::create and kept until msg::finalDestroy, after the list itself has gone.
constexpr int kButtonWidth = 16;
// The id the list is created with; msg::command knows the list by its window handle instead.
constexpr int kListId = 1000;

struct ComboState {
  EditBuffer edit;
  Window list = kNoWindow;
  std::uint32_t kind = cbs::simple;
  bool dropped = false;
  // Selection when the list was opened, -1 for none: a cancel goes back to it, and a pick is
  // compared with it to see if anything changed.
  int selectionAtDrop = -1;
  // Kept at itemHeight + 6, the three pixels that textRect leaves above and below the text: 14
  // gives 20.
  int editHeight = 20;
  int itemHeight = 14;
  // Height of the dropped list alone. A simple combo box does not use it, as its list fills the
  // rest of the window.
  int listHeight = 100;
  bool syncing = false;
  bool selecting = false;
  // Marks the combo's own resize to its edit height, so msg::positionChanging does not take it for
  // a request about the list.
  bool fixingSize = false;
  Hfont font = 0;
};

StateTable<ComboState>& states() {
  static StateTable<ComboState> t;
  return t;
}

bool hasEdit(const ComboState& s) { return s.kind != cbs::dropDownList; }
bool ownerDrawn(Window w) { return styleOf(w) & (cbs::ownerDrawFixed | cbs::ownerDrawVariable); }

Rect editRect(Window w, const ComboState& s) {
  const Rect c = clientRect(w);
  return {0, 0, c.right, std::min(c.bottom, s.editHeight)};
}
// In a client area of 100 x 20 the button covers 82 to 98 across and 2 to 18 down.
Rect buttonRect(Window w, const ComboState& s) {
  const Rect e = editRect(w, s);
  return {e.right - 2 - kButtonWidth, e.top + 2, e.right - 2, e.bottom - 2};
}
// Shared by painting, scrolling and mouse hits, so they agree on where the text lies. In a width
// of 100 it ends at 81, just left of the drop button.
Rect textRect(Window w, const ComboState& s) {
  Rect e = editRect(w, s);
  e = {e.left + 3, e.top + 3, e.right - 3, e.bottom - 3};
  if (s.kind != cbs::simple) e.right -= kButtonWidth;
  return e;
}

LResult toList(ComboState& s, std::uint32_t m, WParam wp, LParam lp) {
  return sendMessage(s.list, m, wp, lp);
}

// The list is the one place the selection is kept; ask it each time rather than storing a copy
// that could fall behind.
int current(ComboState& s) { return static_cast<int>(toList(s, lb::getCurSel, 0, 0)); }

std::string itemText(ComboState& s, int i) {
  std::string t;
  // The list writes straight into the std::string whose address is passed. A negative index skips
  // the request and gives an empty string.
  if (i >= 0) toList(s, lb::getText, static_cast<WParam>(i), reinterpret_cast<LParam>(&t));
  return t;
}

void withDc(Window w, ComboState& s, const std::function<void(Hdc)>& f) {
  withFontDc(w, s.font, f);
}

// The window text follows the edit part.
void syncText(Window w, ComboState& s, const std::string& t) {
  // Setting the window text sends msg::setText back to comboProc; the flag makes that case return
  // at once, so the edit buffer keeps its caret and selection.
  s.syncing = true;
  setWindowText(w, t);
  s.syncing = false;
}

// The edit part shows the current item.
void showCurrent(Window w, ComboState& s) {
  // With no selection this is empty, so the edit part and the window text are cleared.
  const std::string t = itemText(s, current(s));
  if (hasEdit(s)) {
    s.edit.setText(t);
    // The whole text is selected, so the next character typed replaces it.
    s.edit.select(0, t.size());
  }
  syncText(w, s, t);
  invalidateRect(w, nullptr, true);
}

// Runs after a change by the user. The window text is brought up to date first, so a parent
// reading it on editUpdate or editChange sees the new text.
void editChanged(Window w, ComboState& s) {
  syncText(w, s, s.edit.text());
  withDc(w, s, [&](Hdc dc) { editScrollToCaret(dc, s.edit, textRect(w, s)); });
  notifyParent(w, cbn::editUpdate);
  invalidateRect(w, nullptr, true);
  notifyParent(w, cbn::editChange);
}

void placeList(Window w, ComboState& s) {
  const Rect c = clientRect(w);
  if (s.kind == cbs::simple) {
    // A child list is placed in the combo's own coordinates, below the edit part; the height stops
    // at 0 when the window is lower than that.
    moveWindow(s.list, 0, s.editHeight, c.right, std::max(0, c.bottom - s.editHeight));
    return;
  }
  // The pop-up is placed in screen coordinates. It is at least one item and two border pixels
  // high, and is moved without being activated.
  const Point at = clientToScreen(w, {0, s.editHeight});
  setWindowPosition(s.list, kTopMost, at.x, at.y, c.right, std::max(s.itemHeight + 2, s.listHeight),
                    swp::noActivate);
}

// With keep the list's selection stands, otherwise the one from the opening returns: opened on 2
// and moved to 5, a cancel shows 2 again.
void closeUp(Window w, ComboState& s, bool keep) {
  if (!s.dropped) return;
  // Cleared before the capture is released and the list hidden, so a message from either that
  // leads back here returns at once and the parent is not told twice.
  s.dropped = false;
  if (captureWindow() == s.list) releaseCapture();
  showWindow(s.list, sw::hide);
  if (!keep && current(s) != s.selectionAtDrop) {
    toList(s, lb::setCurSel, static_cast<WParam>(s.selectionAtDrop), 0);
    showCurrent(w, s);
  }
  invalidateRect(w, nullptr, true);
  notifyParent(w, cbn::closeUp);
  notifyParent(w, keep ? cbn::selEndOk : cbn::selEndCancel);
}

void dropDown(Window w, ComboState& s) {
  if (s.dropped || s.kind == cbs::simple) return;
  // Sent before the selection is read and the list placed, so the parent can still fill or change
  // the list in its handler.
  notifyParent(w, cbn::dropDown);
  s.selectionAtDrop = current(s);
  placeList(w, s);
  showWindow(s.list, sw::noActivate);
  s.dropped = true;
  if (s.selectionAtDrop >= 0) toList(s, lb::setCurSel, static_cast<WParam>(s.selectionAtDrop), 0);
  // The open list gets the mouse; closeUp gives it up again.
  setCapture(s.list);
  invalidateRect(w, nullptr, true);
}

void paintCombo(Window w, ComboState& s, Hdc dc) {
  const Hgdiobj oldFont = selectObject(dc, fontOrDefault(s.font));
  const bool focused = focusWindow() == w;
  const Hbrush back = controlColours(w, dc, true);
  const Colour text = textColour(dc);
  const Rect c = clientRect(w);
  fillSolid(dc, c, faceColour());
  const Rect e = editRect(w, s);
  fillRect(dc, e, back);
  drawEdge(dc, e, false);
  if (s.kind != cbs::simple) {
    const Rect b = buttonRect(w, s);
    fillSolid(dc, b, faceColour());
    if (s.dropped)
      drawFrame(dc, b, shadowColour());
    else
      drawEdge(dc, b, true);
    drawArrow(dc, b, Arrow::down,
              getSysColour(isEnabled(w) ? SysColour::ButtonText : SysColour::GrayText));
  }
  const Rect t = textRect(w, s);
  // The parent draws the face only where there is no edit part; an owner-drawn combo with one
  // still shows its edit text here.
  if (ownerDrawn(w) && !hasEdit(s)) {
    DrawItem di;
    di.controlType = odt::comboBox;
    di.controlId = idOf(w);
    di.itemId = current(s);
    di.action = oda::drawEntire;
    di.state = ods::comboBoxEdit | (focused && !s.dropped ? ods::selected | ods::focus : 0u) |
               (isEnabled(w) ? 0u : ods::disabled);
    di.item = w;
    di.dc = dc;
    di.rect = t;
    // With nothing selected the item id is -1 and there is no item data to ask for.
    if (di.itemId >= 0)
      di.itemData = static_cast<std::uintptr_t>(
          toList(s, lb::getItemData, static_cast<WParam>(di.itemId), 0));
    sendMessage(parentOf(w), msg::drawItem, static_cast<WParam>(idOf(w)),
                reinterpret_cast<LParam>(&di));
  } else if (hasEdit(s)) {
    paintEditText(dc, s.edit, {t.left + 1, t.top, t.right, t.bottom}, 0, focused, focused, text,
                  bkColour(dc));
  } else {
    // The face is highlighted only while the list is closed, so an open list alone shows the
    // highlight.
    if (focused && !s.dropped) {
      fillSolid(dc, t, getSysColour(SysColour::Highlight));
      setTextColour(dc, getSysColour(SysColour::HighlightText));
    }
    drawTextIn(dc, {t.left + 2, t.top, t.right, t.bottom}, itemText(s, current(s)),
               textAlign::vcentre);
    if (focused && !s.dropped) drawFocusRect(dc, t);
  }
  selectObject(dc, oldFont);
}

void keyDown(Window w, ComboState& s, int k, LParam lp) {
  const bool alt = static_cast<std::uint32_t>(lp) & keyword::altDown;
  // Function keys have consecutive codes, so F1 + 3 is F4. F4, Alt+Down and Alt+Up open the list,
  // or close it and keep the choice.
  if (k == key::f1 + 3 || (alt && (k == key::down || k == key::up))) {
    if (s.dropped)
      closeUp(w, s, true);
    else
      dropDown(w, s);
    return;
  }
  switch (k) {
    case key::up:
    case key::down:
    case key::pageUp:
    case key::pageDown:
      // With an edit part and the list closed, the page keys do nothing, while Up and Down still
      // step through the items.
      if (!s.dropped && s.kind != cbs::dropDownList && (k == key::pageUp || k == key::pageDown))
        return;
      // The list moves its own selection; its lbn::selChange, handled under msg::command, is what
      // refreshes the edit part.
      toList(s, msg::keyDown, static_cast<WParam>(k), lp);
      return;
    case key::home:
    case key::end:
      // Without an edit part Home and End go to the list; with one they fall out of this switch
      // and move the caret below.
      if (!hasEdit(s)) {
        toList(s, msg::keyDown, static_cast<WParam>(k), lp);
        return;
      }
      break;
    case key::enter:
      // The line reached with the keys is taken as a click on it would be:
      // told once the list is closed.
      if (s.dropped) {
        // Compared before closing, because closeUp notifies the parent, whose code could move the
        // selection.
        const bool changed = current(s) != s.selectionAtDrop;
        closeUp(w, s, true);
        if (changed) notifyParent(w, cbn::selChange);
      }
      return;
    case key::escape:
      if (s.dropped) closeUp(w, s, false);
      return;
    default: break;
  }
  if (!hasEdit(s)) return;
  const bool shift = isKeyDown(key::shift), ctrl = isKeyDown(key::control);
  EditBuffer& b = s.edit;
  // The keys below only choose a target position; the single moveCaret after the switch applies
  // it, and Shift extends the selection.
  std::size_t to = b.caret();
  switch (k) {
    case key::left: to = ctrl ? b.wordLeft(to) : b.prevPos(to); break;
    case key::right: to = ctrl ? b.wordRight(to) : b.nextPos(to); break;
    case key::home: to = 0; break;
    case key::end: to = b.text().size(); break;
    case key::del:
      // editChanged already scrolls and repaints, so this returns directly; when nothing was
      // deleted the parent hears nothing.
      if (b.deleteForward()) editChanged(w, s);
      return;
    default: return;
  }
  b.moveCaret(to, shift);
  withDc(w, s, [&](Hdc dc) { editScrollToCaret(dc, b, textRect(w, s)); });
  invalidateRect(w, nullptr, true);
}

void character(Window w, ComboState& s, unsigned ch) {
  // Enter, Escape and Tab are dealt with as keys. As characters they must reach neither the edit
  // text nor the list.
  if (ch == '\r' || ch == 27 || ch == '\t') return;
  if (!hasEdit(s)) {
    toList(s, msg::character, ch, 0);
    return;
  }
  EditBuffer& b = s.edit;
  bool limited = false;
  // Control characters: 1 is Ctrl+A, 3 Ctrl+C, 22 Ctrl+V, 24 Ctrl+X and 8 Backspace. The clip::
  // messages reuse 3, 22 and 24.
  switch (ch) {
    case 1:
      b.select(0, b.text().size());
      invalidateRect(w, nullptr, true);
      return;
    case 3:
      if (b.hasSelection()) writeClipboardText(w, b.selectedText());
      return;
    case 22:
      if (auto t = readClipboardText(w); t && b.replaceSelection(*t, false, limited))
        editChanged(w, s);
      return;
    case 24:
      // The text is removed only once the clipboard has taken it, so a failed write loses nothing.
      if (b.hasSelection() && writeClipboardText(w, b.selectedText())) {
        if (b.replaceSelection("", false, limited)) editChanged(w, s);
      }
      return;
    case 8:
      if (b.backspace()) editChanged(w, s);
      return;
    default:
      // The buffer gets a single byte per character, so codes above 255 are dropped along with the
      // remaining control codes.
      if (ch < 32 || ch > 255) return;
      const char c = static_cast<char>(ch);
      if (b.replaceSelection(std::string_view(&c, 1), true, limited)) editChanged(w, s);
  }
}

LResult comboProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  ComboState* s = states().find(w);
  // Before msg::create and after msg::finalDestroy there is no state. Past this line only
  // msg::create may see a null s, so the other cases use it untested.
  if (!s && m != msg::create) return defaultWindowProc(w, m, wp, lp);
  switch (m) {
    case msg::create: {
      ComboState& n = states().make(w);
      const auto* cp = reinterpret_cast<const CreateParams*>(lp);
      n.kind = styleOf(w) & cbs::kindMask;
      if (n.kind == 0) n.kind = cbs::simple;
      n.itemHeight = fontLineHeight(w, 0) + 1;
      // The height is filled in beforehand, so a parent that ignores the message leaves the
      // default. The item id -1 stands for the edit part, and the result is held to at least 1.
      if (ownerDrawn(w)) {
        MeasureItem mi;
        mi.controlType = odt::comboBox;
        mi.controlId = idOf(w);
        mi.itemId = -1;
        mi.itemHeight = n.itemHeight;
        sendMessage(parentOf(w), msg::measureItem, static_cast<WParam>(idOf(w)),
                    reinterpret_cast<LParam>(&mi));
        n.itemHeight = std::max(1, mi.itemHeight);
      }
      n.editHeight = n.itemHeight + 6;
      std::uint32_t listStyle = lbs::notify | ws::verticalScroll | ws::border;
      const std::uint32_t st = styleOf(w);
      if (st & cbs::ownerDrawFixed) listStyle |= lbs::ownerDrawFixed;
      if (st & cbs::ownerDrawVariable) listStyle |= lbs::ownerDrawVariable;
      if (st & cbs::hasStrings) listStyle |= lbs::hasStrings;
      if (st & cbs::sort) listStyle |= lbs::sort;
      CreateParams lp2;
      // A simple list is a visible child of the combo. A dropped one is a pop-up belonging to the
      // top-level window, since a child would be cut off at the combo's edge.
      lp2.className = n.kind == cbs::simple ? controlClass::listBox : controlClass::comboList;
      lp2.style = listStyle | (n.kind == cbs::simple ? ws::child | ws::visible : ws::popup);
      lp2.exStyle = n.kind == cbs::simple ? 0 : wsx::topMost;
      lp2.parent = n.kind == cbs::simple ? w : topLevelOf(w);
      lp2.x = 0;
      lp2.y = n.editHeight;
      lp2.width = cp ? std::max(1, cp->width) : 100;
      // A provisional height; placeList sets the real one, here for a simple combo and in dropDown
      // for the others.
      lp2.height = 50;
      lp2.id = kListId;
      n.list = createWindow(lp2);
      if (n.list == kNoWindow) return -1;
      // Must come before the list is used: it ties the list to this combo and says whether it is
      // the kind that drops down.
      linkListToCombo(n.list, w, n.kind != cbs::simple);
      if (n.kind != cbs::simple) {
        // The height asked for at creation covers edit part and open list: 120 with an edit part
        // of 20 leaves 100 for the list. The window is then shrunk to the edit part alone.
        n.listHeight = cp ? std::max(n.itemHeight + 2, cp->height - n.editHeight) : 100;
        const Rect r = windowRect(w);
        n.fixingSize = true;
        setWindowPosition(w, kNoWindow, 0, 0, r.width(), n.editHeight,
                          swp::noMove | swp::noZOrder | swp::noActivate);
        n.fixingSize = false;
      } else {
        placeList(w, n);
      }
      // The text given at creation becomes the first content of the edit part.
      n.edit.setText(windowText(w));
      return 0;
    }
    case msg::destroy:
      // A pop-up list belongs to the top-level window and may already have gone with it, hence the
      // isWindow test.
      if (s->list != kNoWindow && isWindow(s->list)) destroyWindow(s->list);
      s->list = kNoWindow;
      return 0;
    case msg::finalDestroy: states().erase(w); return 0;
    case msg::positionChanging: {
      // A drop-down combo box is as high as its edit part; a new height
      // asked for is the height of the dropped list.
      auto* pos = reinterpret_cast<WindowPosition*>(lp);
      if (pos && s->kind != cbs::simple && !(pos->flags & swp::noSize) && !s->fixingSize) {
        // A request for 150 with an edit part of 20 gives the list 130 and the window 20. A height
        // no greater than the edit part leaves the list height as it was.
        if (pos->height > s->editHeight) s->listHeight = pos->height - s->editHeight;
        pos->height = s->editHeight;
      }
      return defaultWindowProc(w, m, wp, lp);
    }
    case msg::size:
      // Only a simple list follows a resize at once; a dropped list is placed when it opens.
      if (s->kind == cbs::simple && s->list != kNoWindow) placeList(w, *s);
      invalidateRect(w, nullptr, true);
      return 0;
    case msg::paint: return paintWith(w, [&](Hdc dc) { paintCombo(w, *s, dc); });
    case msg::eraseBackground: return 1;
    case msg::setText: {
      if (s->syncing) return 0;
      const std::string t = lp ? reinterpret_cast<const char*>(lp) : "";
      if (hasEdit(*s)) {
        s->edit.setText(t);
        invalidateRect(w, nullptr, true);
      } else {
        // Without an edit part, text can only choose an item that matches it in full. showCurrent
        // then writes back what the list really has selected.
        const LResult i = toList(*s, lb::findStringExact, static_cast<WParam>(-1),
                                 reinterpret_cast<LParam>(t.c_str()));
        toList(*s, lb::setCurSel, static_cast<WParam>(i), 0);
        showCurrent(w, *s);
      }
      return 1;
    }
    case msg::enable:
      invalidateRect(w, nullptr, true);
      // The list is a window of its own, so it has to be enabled and disabled together with the
      // combo.
      if (s->list != kNoWindow) enableWindow(s->list, wp != 0);
      return 0;
    case ctl::setFont:
      s->font = static_cast<Hfont>(wp);
      toList(*s, ctl::setFont, wp, lp);
      if (lp) invalidateRect(w, nullptr, true);
      return 0;
    case ctl::getFont: return s->font;
    case ctl::getDialogCode:
      // While the list is down, Enter and Escape close it rather than the dialog.
      return dlgc::wantArrows | dlgc::wantChars | (hasEdit(*s) ? dlgc::hasSetSel : 0u) |
             (s->dropped ? dlgc::wantAllKeys : 0u);
    case msg::setFocus:
      if (hasEdit(*s)) s->edit.select(0, s->edit.text().size());
      invalidateRect(w, nullptr, true);
      notifyParent(w, cbn::setFocus);
      return 0;
    case msg::killFocus:
      // Losing the focus counts as a cancel, and the parent hears of the closing before it hears
      // cbn::killFocus.
      if (s->dropped) closeUp(w, *s, false);
      invalidateRect(w, nullptr, true);
      notifyParent(w, cbn::killFocus);
      return 0;
    case msg::keyDown:
    case msg::sysKeyDown:
      keyDown(w, *s, static_cast<int>(wp), lp);
      // Alt+Down and Alt+Up end here; other system keys still go to the default procedure after
      // keyDown has seen them.
      return m == msg::sysKeyDown &&
                     !(static_cast<int>(wp) == key::down || static_cast<int>(wp) == key::up)
                 ? defaultWindowProc(w, m, wp, lp)
                 : 0;
    case msg::character: character(w, *s, static_cast<unsigned>(wp)); return 0;
    case msg::leftDown:
    case msg::leftDouble: {
      if (focusWindow() != w) setFocus(w);
      const Point p = pointOf(lp);
      const bool onButton = s->kind != cbs::simple && buttonRect(w, *s).contains(p.x, p.y);
      // A drop-down list opens from a click anywhere on its face, a combo with an edit part only
      // from its arrow button.
      if (s->kind == cbs::dropDownList || onButton) {
        if (s->dropped)
          closeUp(w, *s, true);
        else
          dropDown(w, *s);
        return 0;
      }
      if (hasEdit(*s) && editRect(w, *s).contains(p.x, p.y)) {
        std::size_t pos = 0;
        const Rect t = textRect(w, *s);
        withDc(w, *s, [&](Hdc dc) {
          // The rectangle has the same one-pixel inset as in paintCombo, so the position found
          // matches the letters drawn.
          pos = editPosAt(dc, s->edit, {t.left + 1, t.top, t.right, t.bottom}, 0, p);
        });
        s->edit.moveCaret(pos, (wp & mk::shift) != 0);
        s->selecting = true;
        setCapture(w);
        invalidateRect(w, nullptr, true);
      }
      return 0;
    }
    case msg::mouseMove:
      if (s->selecting) {
        std::size_t pos = 0;
        const Rect t = textRect(w, *s);
        withDc(w, *s, [&](Hdc dc) {
          pos = editPosAt(dc, s->edit, {t.left + 1, t.top, t.right, t.bottom}, 0, pointOf(lp));
        });
        // Always extends, so the selection runs from where the press put the caret to the pointer.
        s->edit.moveCaret(pos, true);
        invalidateRect(w, nullptr, true);
      }
      return 0;
    case msg::leftUp:
    case msg::captureChanged: endDrag(w, m, lp, s->selecting); return 0;
    case msg::mouseWheel:
      if (focusWindow() == w && !s->dropped) {
        // Less than a full notch divides to 0 and does nothing; several notches in one message
        // still move by one item.
        const int notches = static_cast<std::int16_t>(hiWord(wp)) / kWheelDelta;
        if (notches) toList(*s, msg::keyDown, notches > 0 ? key::up : key::down, 0);
        return 0;
      }
      return defaultWindowProc(w, m, wp, lp);
    case msg::command:
      if (static_cast<Window>(lp) == s->list) {
        switch (static_cast<std::int16_t>(hiWord(wp))) {
          case lbn::selChange:
            // The edit part and window text are updated first, so the parent's selChange handler
            // reads the new item.
            showCurrent(w, *s);
            notifyParent(w, cbn::selChange);
            break;
          case lbn::doubleClicked: notifyParent(w, cbn::doubleClicked); break;
          case lbn::errSpace: notifyParent(w, cbn::errSpace); break;
          case kComboListPicked: {
            // A pick with the mouse is told once the list is closed.
            const bool changed = current(*s) != s->selectionAtDrop;
            showCurrent(w, *s);
            closeUp(w, *s, true);
            if (changed) notifyParent(w, cbn::selChange);
            break;
          }
          // The list was left without a pick, so the earlier selection comes back.
          case kComboListCancelled: closeUp(w, *s, false); break;
          default: break;
        }
        return 0;
      }
      return defaultWindowProc(w, m, wp, lp);
    case msg::measureItem:
    // The list sends its owner-draw messages to the combo, which hands them on unchanged, as the
    // real parent does the measuring and drawing.
    case msg::drawItem: return sendMessage(parentOf(w), m, wp, lp);

    case cb::getEditSel:
      return static_cast<LResult>(
          makeLong(static_cast<int>(s->edit.selStart()), static_cast<int>(s->edit.selEnd())));
    case cb::setEditSel: {
      if (!hasEdit(*s)) return cb::err;
      const int a = signedLo(static_cast<std::uintptr_t>(lp)),
                z = signedHi(static_cast<std::uintptr_t>(lp));
      // A negative start drops the selection and leaves the caret; a negative end means the end of
      // the text, so 0 and -1 select everything.
      if (a < 0)
        s->edit.select(s->edit.caret(), s->edit.caret());
      else
        s->edit.select(static_cast<std::size_t>(a),
                       z < 0 ? s->edit.text().size() : static_cast<std::size_t>(z));
      invalidateRect(w, nullptr, true);
      return 1;
    }
    case cb::limitText: s->edit.limit = static_cast<std::size_t>(wp); return 1;
    case cb::addString: return toList(*s, lb::addString, wp, lp);
    case cb::insertString: return toList(*s, lb::insertString, wp, lp);
    case cb::deleteString: return toList(*s, lb::deleteString, wp, lp);
    case cb::getCount: return toList(*s, lb::getCount, 0, 0);
    case cb::getCurSel: return current(*s);
    case cb::getLBText: return toList(*s, lb::getText, wp, lp);
    case cb::getLBTextLength: return toList(*s, lb::getTextLength, wp, 0);
    case cb::resetContent:
      toList(*s, lb::resetContent, 0, 0);
      // Without an edit part the face shows the selected item, so it has to be refreshed when the
      // items go.
      if (!hasEdit(*s)) showCurrent(w, *s);
      return 0;
    case cb::findString: return toList(*s, lb::findString, wp, lp);
    case cb::findStringExact: return toList(*s, lb::findStringExact, wp, lp);
    case cb::selectString: {
      const LResult i = toList(*s, lb::findString, wp, lp);
      // When nothing is found, selection and text stay as they were and the negative result is
      // returned.
      if (i >= 0) {
        toList(*s, lb::setCurSel, static_cast<WParam>(i), 0);
        showCurrent(w, *s);
      }
      return i;
    }
    case cb::setCurSel: {
      const LResult r = toList(*s, lb::setCurSel, wp, 0);
      // Runs whatever the list answered, so the edit part shows the selection the list ended up
      // with.
      showCurrent(w, *s);
      return r;
    }
    case cb::showDropDown:
      // Closing by request keeps the current selection, unlike Escape.
      if (wp)
        dropDown(w, *s);
      else
        closeUp(w, *s, true);
      return 1;
    case cb::getDroppedState: return s->dropped ? 1 : 0;
    case cb::getItemData: return toList(*s, lb::getItemData, wp, 0);
    case cb::setItemData: return toList(*s, lb::setItemData, wp, lp);
    case cb::getDroppedControlRect:
      if (lp) {
        // Screen coordinates of edit part and list together, even while the list is closed:
        // heights of 20 and 100 give a rectangle 120 high.
        const Rect r = windowRect(w);
        *reinterpret_cast<Rect*>(lp) = {r.left, r.top, r.right,
                                        r.top + s->editHeight + s->listHeight};
      }
      return 1;
    case cb::setItemHeight:
      // A negative index means the edit part, any other the list's lines. A height of 16 makes the
      // edit part 22; the window is then resized, or a simple list moved to start below it.
      if (static_cast<std::intptr_t>(wp) < 0) {
        s->itemHeight = std::max(1, static_cast<int>(lp));
        s->editHeight = s->itemHeight + 6;
        if (s->kind != cbs::simple) {
          const Rect r = windowRect(w);
          s->fixingSize = true;
          setWindowPosition(w, kNoWindow, 0, 0, r.width(), s->editHeight,
                            swp::noMove | swp::noZOrder | swp::noActivate);
          s->fixingSize = false;
        } else {
          placeList(w, *s);
        }
        invalidateRect(w, nullptr, true);
        return 0;
      }
      return toList(*s, lb::setItemHeight, wp, lp);
    case cb::getItemHeight:
      return static_cast<std::intptr_t>(wp) < 0 ? s->itemHeight
                                                : toList(*s, lb::getItemHeight, wp, 0);
    case cb::getTopIndex: return toList(*s, lb::getTopIndex, 0, 0);
    case cb::setTopIndex: return toList(*s, lb::setTopIndex, wp, 0);
    case cb::setHorizontalExtent: return toList(*s, lb::setHorizontalExtent, wp, 0);
    // The clipboard messages go through the same code as Ctrl+C, Ctrl+V and Ctrl+X, so both notify
    // the parent alike.
    case clip::copy: character(w, *s, 3); return 0;
    case clip::paste: character(w, *s, 22); return 0;
    case clip::cut: character(w, *s, 24); return 0;
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

}  // namespace

// Gives kNoWindow for a window that has no combo state; the combo still owns the list and destroys
// it.
Window comboListWindow(Window combo) {
  ComboState* s = states().find(combo);
  return s ? s->list : kNoWindow;
}

namespace controls {
void registerComboBoxClass() {
  registerControl(controlClass::comboBox, comboProc, cs::doubleClicks, faceColour());
}
}  // namespace controls

}  // namespace pl
