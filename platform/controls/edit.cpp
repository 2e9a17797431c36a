// The edit box class: keys, characters, mouse selection, clipboard, the
// messages of edit boxes and their notifications.
#include "platform/controls/edit.h"

#include <algorithm>
#include <functional>

#include "platform/controls/control_classes.h"
#include "platform/controls/control_kit.h"
#include "platform/controls/edit_buffer.h"

namespace pl {

namespace {

using namespace controls;

// Turns window messages into edits of an EditBuffer and tells the parent about them. editProc
// looks up the window's EditState, made at msg::create and erased at msg::finalDestroy, and hands
// keys, characters, mouse and clipboard work to the helpers. Edits end in changed, which copies
// the buffer to the window text, scrolls and notifies; moves of the caret or selection end in
// selectionMoved, which scrolls and repaints. A text set from outside replaces the buffer's text
// instead. The buffer's style flags are copies of the window's style bits, renewed by applyStyle.
struct EditState {
  EditBuffer b;
  Hfont font = 0;
  bool syncing = false;    // our own setWindowText
  bool selecting = false;  // the mouse drags a selection
  // Set by em::setPasswordChar. From then on applyStyle leaves passwordChar alone, even if the
  // character given was 0.
  bool explicitPassword = false;
};

StateTable<EditState>& states() {
  static StateTable<EditState> t;
  return t;
}

// Upper case wins if both case bits are set, and the password style has no effect on a multi-line
// box.
void applyStyle(Window w, EditState& s) {
  const std::uint32_t st = styleOf(w);
  s.b.multiLine = st & es::multiLine;
  s.b.readOnly = st & es::readOnly;
  s.b.digitsOnly = st & es::number;
  s.b.letterCase = (st & es::upperCase) ? 1 : (st & es::lowerCase) ? -1 : 0;
  if (!s.explicitPassword) s.b.passwordChar = (st & es::password) && !s.b.multiLine ? '*' : 0;
}

unsigned alignmentOf(Window w) { return styleOf(w) & 3; }

// Painting, caret placing and mouse hits share this rectangle. Using another one in any of them
// would put clicks beside the characters drawn.
Rect textArea(Window w) {
  const Rect r = innerArea(w, 0);
  return {r.left + 2, r.top + 1, r.right - 2, r.bottom - 1};
}

// Widths and line heights depend on the font, so measuring outside a paint must use the box's own
// font to agree with paintEdit.
void withDc(Window w, EditState& s, const std::function<void(Hdc)>& f) { withFontDc(w, s.font, f); }

void scrollToCaret(Window w, EditState& s) {
  bool moved = false;
  withDc(w, s, [&](Hdc dc) { moved = editScrollToCaret(dc, s.b, textArea(w)); });
  if (moved) notifyParent(w, s.b.multiLine ? en::vScroll : en::hScroll);
}

// After a change of the text: the window text follows, the view shows the
// caret, the parent hears of it.
void changed(Window w, EditState& s) {
  // setWindowText comes back to editProc as msg::setText. Without the flag that would reload the
  // buffer, which resets the caret and drops the undo step just recorded.
  s.syncing = true;
  setWindowText(w, s.b.text());
  s.syncing = false;
  scrollToCaret(w, s);
  notifyParent(w, en::update);
  invalidateRect(w, nullptr, true);
  notifyParent(w, en::change);
}

void selectionMoved(Window w, EditState& s) {
  scrollToCaret(w, s);
  invalidateRect(w, nullptr, true);
}

// An empty t deletes the selection. typed separates keyboard input from pasted or programmed text,
// which the buffer filters differently.
void insertText(Window w, EditState& s, std::string_view t, bool typed) {
  bool limited = false;
  if (s.b.replaceSelection(t, typed, limited)) changed(w, s);
  // Independent of the result above: with a limit of 5, pasting "defg" after "abc" adds "de" and
  // sends both en::change and en::maxText, while typing into a full box sends en::maxText alone.
  if (limited) notifyParent(w, en::maxText);
}

void copySelection(Window w, EditState& s) {
  // The real text behind password characters must not reach the clipboard.
  if (!s.b.hasSelection() || s.b.passwordChar) return;
  writeClipboardText(w, s.b.selectedText());
}

void cutSelection(Window w, EditState& s) {
  if (s.b.readOnly || !s.b.hasSelection()) return;
  copySelection(w, s);
  insertText(w, s, "", false);
}

void paste(Window w, EditState& s) {
  if (s.b.readOnly) return;
  if (auto t = readClipboardText(w)) insertText(w, s, *t, false);
}

// The caret one line up or down at the same x.
std::size_t verticalMove(Window w, EditState& s, int lines) {
  std::size_t to = s.b.caret();
  withDc(w, s, [&](Hdc dc) {
    const Rect area = textArea(w);
    const Rect c = editCaretRect(dc, s.b, area, alignmentOf(w));
    const int h = std::max(1, lineHeight(dc));
    const int line = std::clamp(s.b.lineOf(s.b.caret()) + lines, 0, s.b.lineCount() - 1);
    to = editPosAt(dc, s.b, area, alignmentOf(w), {c.left, area.top + (line - s.b.firstLine) * h});
  });
  return to;
}

// Counts whole lines, so a height of 50 with lines of 16 gives 3. The minimum of 1 keeps Page Up
// and Page Down moving in a very low box.
int visibleLines(Window w, EditState& s) {
  int n = 1;
  withDc(w, s,
         [&](Hdc dc) { n = std::max(1, textArea(w).height() / std::max(1, lineHeight(dc))); });
  return n;
}

void keyDown(Window w, EditState& s, int k) {
  const bool shift = isKeyDown(key::shift), ctrl = isKeyDown(key::control);
  EditBuffer& b = s.b;
  std::size_t to = b.caret();
  bool move = true;
  switch (k) {
    case key::left:
      // A plain arrow key with a selection collapses it to the edge on that side and does not step
      // further. With Ctrl or Shift the move starts from the caret.
      if (!shift && b.hasSelection() && !ctrl)
        to = b.selStart();
      else
        to = ctrl ? b.wordLeft(b.caret()) : b.prevPos(b.caret());
      break;
    case key::right:
      if (!shift && b.hasSelection() && !ctrl)
        to = b.selEnd();
      else
        to = ctrl ? b.wordRight(b.caret()) : b.nextPos(b.caret());
      break;
    case key::home: to = ctrl ? 0 : b.lineStart(b.lineOf(b.caret())); break;
    case key::end: to = ctrl ? b.text().size() : b.lineEnd(b.lineOf(b.caret())); break;
    case key::up:
    case key::down:
      if (!b.multiLine) return;
      to = verticalMove(w, s, k == key::up ? -1 : 1);
      break;
    case key::pageUp:
    case key::pageDown:
      if (!b.multiLine) return;
      to = verticalMove(w, s, (k == key::pageUp ? -1 : 1) * visibleLines(w, s));
      break;
    case key::del:
      // Delete and Insert act on the text or clipboard. Their helpers scroll and notify where
      // needed, so the caret move at the end must be skipped.
      move = false;
      if (shift)
        cutSelection(w, s);
      else if (!b.readOnly && b.deleteForward())
        changed(w, s);
      break;
    case key::insert:
      move = false;
      if (ctrl)
        copySelection(w, s);
      else if (shift)
        paste(w, s);
      break;
    default: return;
  }
  if (move) {
    // With Shift the anchor stays and the selection grows or shrinks; without it anchor and caret
    // both land on the new position.
    b.moveCaret(to, shift);
    selectionMoved(w, s);
  }
}

void character(Window w, EditState& s, unsigned ch) {
  EditBuffer& b = s.b;
  // Ctrl with a letter arrives as the letter's place in the alphabet: C is 3, V is 22, X is 24, Z
  // is 26. These cases must come before the check for codes below 32, which drops the remaining
  // control codes.
  switch (ch) {
    case 1:
      b.select(0, b.text().size());
      selectionMoved(w, s);
      return;                             // Ctrl+A
    case 3: copySelection(w, s); return;  // Ctrl+C
    case 22: paste(w, s); return;         // Ctrl+V
    case 24: cutSelection(w, s); return;  // Ctrl+X
    case 26:                              // Ctrl+Z
      if (!b.readOnly && b.undo()) changed(w, s);
      return;
    case 8:
      if (!b.readOnly && b.backspace()) changed(w, s);
      return;
    case '\r':
      // The line break goes in as one "\r\n" string, so it is a single undo step and the buffer's
      // filter sees the pair together.
      if (b.multiLine && !b.readOnly) insertText(w, s, "\r\n", true);
      return;
    case '\t':
      if (b.multiLine && !b.readOnly) insertText(w, s, "\t", true);
      return;
    default:
      if (ch < 32 || ch > 255 || b.readOnly) return;
      const char c = static_cast<char>(ch);
      insertText(w, s, std::string_view(&c, 1), true);
  }
}

void paintEdit(Window w, EditState& s, Hdc dc) {
  const Hgdiobj old = selectObject(dc, fontOrDefault(s.font));
  const bool plain = isEnabled(w) && !s.b.readOnly;
  const Hbrush back = controlColours(w, dc, plain);
  const Rect inner = innerArea(w, dc);
  fillRect(dc, inner, back);
  const bool focused = focusWindow() == w;
  // Without the focus, the selection stays visible only with es::noHideSel. The caret depends on
  // the focus alone.
  paintEditText(dc, s.b, textArea(w), alignmentOf(w), focused,
                focused || (styleOf(w) & es::noHideSel), textColour(dc), bkColour(dc));
  selectObject(dc, old);
}

LResult editProc(Window w, std::uint32_t m, WParam wp, LParam lp) {
  EditState* s = states().find(w);
  // Messages before msg::create or after msg::finalDestroy find no state and get the default
  // handling, so the cases below may use s freely, except msg::create, which makes it.
  if (!s && m != msg::create) return defaultWindowProc(w, m, wp, lp);
  if (LResult r = 0; s && fontMessage(w, m, wp, lp, s->font, r)) return r;
  switch (m) {
    case msg::create: {
      EditState& n = states().make(w);
      applyStyle(w, n);
      n.b.setText(windowText(w));
      return 0;
    }
    case msg::finalDestroy: states().erase(w); return 0;
    // The style bits may have changed since the last message, so they are read again before
    // painting, as before keys, characters and new text.
    case msg::paint: applyStyle(w, *s); return paintWith(w, [&](Hdc dc) { paintEdit(w, *s, dc); });
    // paintEdit fills the whole inner area itself, so nothing is erased beforehand.
    case msg::eraseBackground: return 1;
    case msg::setText:
      // This is the echo of changed, and the buffer already holds the text.
      if (s->syncing) return 0;
      applyStyle(w, *s);
      s->b.setText(lp ? reinterpret_cast<const char*>(lp) : "");
      // EditBuffer::setText leaves the flag as it was, so it is cleared here: a text set by the
      // program does not count as modified.
      s->b.modified = false;
      scrollToCaret(w, *s);
      invalidateRect(w, nullptr, true);
      notifyParent(w, en::update);
      notifyParent(w, en::change);
      return 1;
    case msg::enable: invalidateRect(w, nullptr, true); return 0;
    case msg::size:
      scrollToCaret(w, *s);
      invalidateRect(w, nullptr, true);
      return 0;
    case ctl::getDialogCode: {
      unsigned code = dlgc::wantChars | dlgc::wantArrows | dlgc::hasSetSel;
      // Enter and Escape are claimed from the dialog only when both styles are set. Otherwise
      // Enter stays with the dialog.
      if ((styleOf(w) & es::multiLine) && (styleOf(w) & es::wantReturn)) code |= dlgc::wantAllKeys;
      return code;
    }
    case msg::setFocus:
      invalidateRect(w, nullptr, true);
      notifyParent(w, en::setFocus);
      return 0;
    case msg::killFocus:
      // The flag is cleared before the capture is released, so a message that the release causes
      // finds no drag in progress.
      if (s->selecting) {
        s->selecting = false;
        releaseCapture();
      }
      invalidateRect(w, nullptr, true);
      notifyParent(w, en::killFocus);
      return 0;
    case msg::keyDown:
      applyStyle(w, *s);
      keyDown(w, *s, static_cast<int>(wp));
      return 0;
    case msg::character:
      applyStyle(w, *s);
      character(w, *s, static_cast<unsigned>(wp));
      return 0;
    case msg::leftDown:
    case msg::leftDouble: {
      if (focusWindow() != w) setFocus(w);
      std::size_t pos = 0;
      withDc(w, *s,
             [&](Hdc dc) { pos = editPosAt(dc, s->b, textArea(w), alignmentOf(w), pointOf(lp)); });
      if (m == msg::leftDouble) {
        // The pos + 1 makes wordLeft start inside the word that was hit. In "ab cd" with pos 3,
        // wordLeft(4) gives 3, where wordLeft(3) would go back to 0. wordRight also takes the
        // spaces after the word, so a hit on "ab" selects "ab ".
        s->b.select(s->b.wordLeft(std::min(pos + 1, s->b.text().size())), s->b.wordRight(pos));
      } else {
        s->b.moveCaret(pos, (wp & mk::shift) != 0);
        s->selecting = true;
        // With the capture held, the drag goes on when the mouse leaves the box.
        setCapture(w);
      }
      selectionMoved(w, *s);
      return 0;
    }
    case msg::mouseMove:
      if (s->selecting) {
        std::size_t pos = 0;
        withDc(w, *s, [&](Hdc dc) {
          pos = editPosAt(dc, s->b, textArea(w), alignmentOf(w), pointOf(lp));
        });
        // Small moves within one character change nothing, so they cause no scrolling or repaint.
        if (pos != s->b.caret()) {
          s->b.moveCaret(pos, true);
          selectionMoved(w, *s);
        }
      }
      return 0;
    case msg::leftUp:
    case msg::captureChanged: endDrag(w, m, lp, s->selecting); return 0;
    case msg::mouseWheel:
      if (s->b.multiLine) {
        // The high word is signed. One notch forward gives 1 and scrolls by -3 lines, towards the
        // start; less than a full notch gives 0.
        const int notches = static_cast<std::int16_t>(hiWord(wp)) / kWheelDelta;
        sendMessage(w, em::lineScroll, 0, -3 * notches);
        return 0;
      }
      return defaultWindowProc(w, m, wp, lp);
    case em::getSel: {
      const int a = static_cast<int>(s->b.selStart()), z = static_cast<int>(s->b.selEnd());
      if (wp) *reinterpret_cast<int*>(wp) = a;
      if (lp) *reinterpret_cast<int*>(lp) = z;
      return static_cast<LResult>(makeLong(a, z));
    }
    case em::setSel: {
      const auto start = static_cast<std::intptr_t>(wp);
      const auto end = static_cast<std::intptr_t>(lp);
      const std::size_t size = s->b.text().size();
      // A negative start drops the selection but keeps the caret where it is. Other values may
      // exceed the text, as select clamps them.
      if (start < 0)
        s->b.select(s->b.caret(), s->b.caret());
      else
        s->b.select(static_cast<std::size_t>(start),
                    end < 0 ? size : static_cast<std::size_t>(end));
      selectionMoved(w, *s);
      return 1;
    }
    case em::replaceSel:
      applyStyle(w, *s);
      insertText(w, *s, lp ? reinterpret_cast<const char*>(lp) : "", false);
      // The edit itself always records an undo step, so a caller that did not ask for an undoable
      // change has it thrown away afterwards.
      if (!wp) s->b.forgetUndo();
      return 0;
    case em::getModify: return s->b.modified ? 1 : 0;
    case em::setModify: s->b.modified = wp != 0; return 0;
    case em::getLineCount: return s->b.lineCount();
    case em::lineIndex: {
      const int line =
          static_cast<std::intptr_t>(wp) < 0 ? s->b.lineOf(s->b.caret()) : static_cast<int>(wp);
      // A line past the end answers -1, while a negative one has already been replaced by the
      // caret's line.
      if (line >= s->b.lineCount()) return -1;
      return static_cast<LResult>(s->b.lineStart(line));
    }
    case em::lineLength: {
      const auto at = static_cast<std::intptr_t>(wp);
      const int line = s->b.lineOf(at < 0 ? s->b.caret() : static_cast<std::size_t>(at));
      return static_cast<LResult>(s->b.lineEnd(line) - s->b.lineStart(line));
    }
    case em::lineFromChar: {
      const auto at = static_cast<std::intptr_t>(wp);
      return s->b.lineOf(at < 0 ? s->b.caret() : static_cast<std::size_t>(at));
    }
    case em::getLine: {
      const int line = static_cast<int>(wp);
      if (line < 0 || line >= s->b.lineCount()) return 0;
      const std::string t = s->b.lineText(line);
      if (lp) *reinterpret_cast<std::string*>(lp) = t;
      return static_cast<LResult>(t.size());
    }
    // Text already longer than the new limit is kept; the limit counts at the next insertion.
    case em::limitText: s->b.limit = static_cast<std::size_t>(wp); return 0;
    case em::getLimitText: return static_cast<LResult>(s->b.limit ? s->b.limit : 0x7FFFFFFE);
    case em::canUndo: return s->b.canUndo() ? 1 : 0;
    case em::undo:
    case clip::undo:
      if (s->b.undo()) {
        changed(w, *s);
        return 1;
      }
      return 0;
    case em::emptyUndoBuffer: s->b.forgetUndo(); return 0;
    case em::setReadOnly:
      // The style bit must change first, because applyStyle derives the buffer's flag from it.
      setStyle(w, wp ? styleOf(w) | es::readOnly : styleOf(w) & ~es::readOnly);
      applyStyle(w, *s);
      invalidateRect(w, nullptr, true);
      return 1;
    case em::setPasswordChar:
      s->explicitPassword = true;
      s->b.passwordChar = static_cast<char>(wp);
      invalidateRect(w, nullptr, true);
      return 0;
    case em::getFirstVisibleLine: return s->b.multiLine ? s->b.firstLine : 0;
    case em::lineScroll:
      if (s->b.multiLine) {
        const int lines = static_cast<int>(lp);
        // Scrolling can go on until the last line is at the top. The caret does not move, so it
        // may end up out of view.
        s->b.firstLine = std::clamp(s->b.firstLine + lines, 0, std::max(0, s->b.lineCount() - 1));
        invalidateRect(w, nullptr, true);
      }
      return 1;
    case em::scroll: {
      if (!s->b.multiLine) return 0;
      const int page = visibleLines(w, *s);
      const int delta = wp == sb::lineUp     ? -1
                        : wp == sb::lineDown ? 1
                        : wp == sb::pageUp   ? -page
                        : wp == sb::pageDown ? page
                                             : 0;
      // The result holds the lines really moved, not those asked for. With 10 lines, firstLine 8
      // and a page of 5, the clamp stops at 9 and the low word is 1.
      const int before = s->b.firstLine;
      sendMessage(w, em::lineScroll, 0, delta);
      return static_cast<LResult>(makeLong(s->b.firstLine - before, 1));
    }
    case em::scrollCaret:
      scrollToCaret(w, *s);
      invalidateRect(w, nullptr, true);
      return 1;
    case em::charFromPos: {
      std::size_t pos = 0;
      withDc(w, *s,
             [&](Hdc dc) { pos = editPosAt(dc, s->b, textArea(w), alignmentOf(w), pointOf(lp)); });
      return static_cast<LResult>(pos);
    }
    case clip::cut: cutSelection(w, *s); return 0;
    case clip::copy: copySelection(w, *s); return 0;
    case clip::paste: paste(w, *s); return 0;
    case clip::clear:
      // With nothing selected, replaceSelection reports no change, so the parent is not told of
      // one.
      if (!s->b.readOnly) insertText(w, *s, "", false);
      return 0;
    default: return defaultWindowProc(w, m, wp, lp);
  }
}

}  // namespace

namespace controls {
void registerEditClass() {
  // The double-click class style is what brings msg::leftDouble to editProc, where it selects a
  // word.
  registerControl(controlClass::edit, editProc, cs::doubleClicks, getSysColour(SysColour::Window),
                  CursorKind::ibeam);
}
}  // namespace controls

}  // namespace pl
