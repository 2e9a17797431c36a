// Text editing without a window, and drawing the text of an edit box.
#include "platform/controls/edit_buffer.h"

#include <algorithm>
#include <cctype>

#include "platform/controls/control_kit.h"

namespace pl::controls {

// Keeps the text, selection and single undo step of an edit box, and measures and paints that
// text. Positions are byte indices into text_, and the selection runs between anchor_ and caret_
// in either order. Edits go through replaceSelection or the two delete methods, which call
// remember before they change anything. Line methods work out the line starts afresh from text_,
// and the drawing functions build on them with shownLine and lineX, so painted text, caret and
// mouse hits agree. setText takes its text unfiltered and leaves modified and limit alone.
void EditBuffer::setText(std::string_view t) {
  text_ = std::string(t);
  anchor_ = caret_ = 0;
  firstLine = 0;
  xScroll = 0;
  canUndo_ = false;
}

void EditBuffer::select(std::size_t anchor, std::size_t caret) {
  // Clamps to the text and steps back out of a line break: in "a\r\nb", position 2 becomes 1.
  auto fix = [&](std::size_t p) {
    p = std::min(p, text_.size());
    // Never between "\r" and "\n".
    if (p > 0 && p < text_.size() && text_[p - 1] == '\r' && text_[p] == '\n') --p;
    return p;
  };
  anchor_ = fix(anchor);
  caret_ = fix(caret);
}

void EditBuffer::moveCaret(std::size_t to, bool extend) { select(extend ? anchor_ : to, to); }

// Holds one step only, so it must run just before a change; a call without a following change
// would lose the older step.
void EditBuffer::remember() {
  undoText_ = text_;
  undoAnchor_ = anchor_;
  undoCaret_ = caret_;
  canUndo_ = true;
}

// Brings new text into the form the box allows. In a multi-line box, "a\nb" and "a\rb" both become
// "a\r\nb", and an existing "\r\n" passes unchanged.
std::string EditBuffer::filtered(std::string_view s, bool typed) const {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (!multiLine && (c == '\r' || c == '\n')) {
      if (!typed) break;  // a pasted text stops at its first line break
      continue;
    }
    // A "\n" without its "\r" gets one here; the "\n" itself is added at the end of the loop.
    if (multiLine && c == '\n' && (i == 0 || s[i - 1] != '\r')) out += '\r';
    // The digit filter applies to typed characters. Pasted or programmed text passes with its
    // other characters.
    if (digitsOnly && typed && !std::isdigit(static_cast<unsigned char>(c))) continue;
    if (letterCase > 0) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (letterCase < 0) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (multiLine && c == '\r' && (i + 1 >= s.size() || s[i + 1] != '\n')) {
      out += "\r\n";
      continue;
    }
    out += c;
  }
  return out;
}

// Returns whether the text changed, and sets limited if some of s was cut off. With limit 5 and
// "bc" selected in "abcd", kept is 2, so "wxyz" is cut to "wxy" and the text becomes "awxyd" with
// the caret at 4.
bool EditBuffer::replaceSelection(std::string_view s, bool typed, bool& limited) {
  limited = false;
  std::string add = filtered(s, typed);
  const std::size_t from = selStart(), to = selEnd();
  const std::size_t kept = text_.size() - (to - from);
  if (limit && kept + add.size() > limit) {
    // kept can already exceed a limit that was lowered later. The test avoids an unsigned
    // wrap-around in limit - kept.
    add.resize(kept >= limit ? 0 : limit - kept);
    limited = true;
  }
  // Leaving before remember keeps the previous undo step when there is nothing to do.
  if (add.empty() && from == to) return false;
  remember();
  text_.replace(from, to - from, add);
  anchor_ = caret_ = from + add.size();
  modified = true;
  return true;
}

bool EditBuffer::backspace() {
  if (hasSelection()) {
    bool limited;
    return replaceSelection("", false, limited);
  }
  if (caret_ == 0) return false;
  // prevPos steps over "\r\n" as one, so a line break disappears whole.
  const std::size_t from = prevPos(caret_);
  remember();
  text_.erase(from, caret_ - from);
  anchor_ = caret_ = from;
  modified = true;
  return true;
}

bool EditBuffer::deleteForward() {
  if (hasSelection()) {
    bool limited;
    return replaceSelection("", false, limited);
  }
  if (caret_ >= text_.size()) return false;
  const std::size_t to = nextPos(caret_);
  remember();
  // Anchor and caret are equal here and the text before them is untouched, so neither needs to
  // move.
  text_.erase(caret_, to - caret_);
  modified = true;
  return true;
}

// Swapping instead of copying makes a second undo bring the change back.
bool EditBuffer::undo() {
  if (!canUndo_) return false;
  std::swap(text_, undoText_);
  std::swap(anchor_, undoAnchor_);
  std::swap(caret_, undoCaret_);
  modified = true;
  return true;
}

// There is at least one entry, even for an empty text. "ab\r\ncd" gives {0, 4}, and a text that
// ends in "\n" has an empty last line.
std::vector<std::size_t> EditBuffer::lineStarts() const {
  std::vector<std::size_t> starts{0};
  if (!multiLine) return starts;
  for (std::size_t i = 0; i < text_.size(); ++i)
    if (text_[i] == '\n') starts.push_back(i + 1);
  return starts;
}

int EditBuffer::lineOf(std::size_t pos) const {
  const auto starts = lineStarts();
  const auto it = std::upper_bound(starts.begin(), starts.end(), pos);
  return static_cast<int>(it - starts.begin()) - 1;
}

std::size_t EditBuffer::lineStart(int line) const {
  const auto starts = lineStarts();
  if (line < 0) return 0;
  if (line >= static_cast<int>(starts.size())) return starts.back();
  return starts[line];
}

std::size_t EditBuffer::lineEnd(int line) const {
  const auto starts = lineStarts();
  if (line < 0) line = 0;
  if (line + 1 >= static_cast<int>(starts.size())) return text_.size();
  std::size_t end = starts[line + 1] - 1;  // at the "\n"
  if (end > starts[line] && text_[end - 1] == '\r') --end;
  return end;
}

std::string EditBuffer::lineText(int line) const {
  const std::size_t s = lineStart(line);
  return text_.substr(s, lineEnd(line) - s);
}

std::string EditBuffer::shownLine(int line) const {
  std::string t = lineText(line);
  // One password character stands for each byte, so offsets into the shown line equal offsets into
  // the real one.
  if (passwordChar) std::fill(t.begin(), t.end(), passwordChar);
  return t;
}

std::size_t EditBuffer::prevPos(std::size_t pos) const {
  if (pos == 0) return 0;
  if (pos >= 2 && text_[pos - 1] == '\n' && text_[pos - 2] == '\r') return pos - 2;
  return pos - 1;
}

std::size_t EditBuffer::nextPos(std::size_t pos) const {
  if (pos >= text_.size()) return text_.size();
  if (text_[pos] == '\r' && pos + 1 < text_.size() && text_[pos + 1] == '\n') return pos + 2;
  return pos + 1;
}

namespace {
// Whatever is not white space belongs to a word, punctuation included. The cast is needed because
// std::isspace is undefined for negative values.
bool isWordChar(char c) { return !std::isspace(static_cast<unsigned char>(c)); }
}  // namespace

std::size_t EditBuffer::wordLeft(std::size_t pos) const {
  // Stopping at word edges would reveal where the spaces in a password are, so the whole text
  // counts as one word.
  if (passwordChar) return 0;
  while (pos > 0 && !isWordChar(text_[pos - 1])) --pos;
  while (pos > 0 && isWordChar(text_[pos - 1])) --pos;
  return pos;
}

std::size_t EditBuffer::wordRight(std::size_t pos) const {
  if (passwordChar) return text_.size();
  while (pos < text_.size() && isWordChar(text_[pos])) ++pos;
  while (pos < text_.size() && !isWordChar(text_[pos])) ++pos;
  return pos;
}

namespace {

// Centre and right alignment apply to single-line boxes. In an area 100 wide, a text of 40 starts
// at 30 or 60; a wider text starts at the left edge and is then scrolled.
int lineX(Hdc dc, const EditBuffer& b, const Rect& area, unsigned alignment,
          const std::string& shown) {
  if (b.multiLine || alignment == 0) return area.left - b.xScroll;
  const int w = textWidth(dc, shown);
  if (alignment == 1) return area.left + std::max(0, (area.width() - w) / 2) - b.xScroll;
  return area.left + std::max(0, area.width() - w) - b.xScroll;
}

}  // namespace

void paintEditText(Hdc dc, const EditBuffer& b, const Rect& area, unsigned alignment, bool focused,
                   bool showSelection, Colour text, Colour back) {
  const int h = lineHeight(dc);
  const int n = b.lineCount();
  const std::size_t s0 = b.selStart(), s1 = b.selEnd();
  const BkMode oldMode = setBkMode(dc, BkMode::Transparent);
  const unsigned oldAlign = setTextAlign(dc, align::Left | align::Top);
  for (int line = b.firstLine, y = area.top; line < n && y < area.bottom; ++line, y += h) {
    const std::string shown = b.shownLine(line);
    const int x = lineX(dc, b, area, alignment, shown);
    const Rect clip = Rect{area.left, y, area.right, std::min(area.bottom, y + h)};
    setTextColour(dc, text);
    extTextOut(dc, x, y, textOption::Clipped, &clip, shown);
    const std::size_t ls = b.lineStart(line), le = b.lineEnd(line);
    // The selected part is painted over the normal line by drawing the same string from the same
    // x, clipped to sel. Drawing just the selected substring could shift its characters.
    if (showSelection && b.hasSelection() && s0 <= le && s1 >= ls) {
      const std::size_t a = std::max(s0, ls) - ls, z = std::min(s1, le) - ls;
      const int xa = x + textWidth(dc, std::string_view(shown).substr(0, a));
      int xz = x + textWidth(dc, std::string_view(shown).substr(0, z));
      if (s1 > le && b.multiLine) xz += 4;  // the selected line break
      const Rect sel = Rect{xa, y, xz, y + h}.intersect(clip);
      fillSolid(dc, sel, getSysColour(SysColour::Highlight));
      setTextColour(dc, getSysColour(SysColour::HighlightText));
      extTextOut(dc, x, y, textOption::Clipped, &sel, shown);
    }
  }
  // The caret is a bar one pixel wide, drawn after the text so that it stays on top, and left out
  // while there is a selection.
  if (focused && !b.hasSelection()) {
    const Rect c = editCaretRect(dc, b, area, alignment);
    fillSolid(dc, c.intersect(area), text);
  }
  setTextAlign(dc, oldAlign);
  setBkMode(dc, oldMode);
  (void)back;
}

Rect editCaretRect(Hdc dc, const EditBuffer& b, const Rect& area, unsigned alignment) {
  const int h = lineHeight(dc);
  const int line = b.lineOf(b.caret());
  const std::string shown = b.shownLine(line);
  const int x = lineX(dc, b, area, alignment, shown) +
                textWidth(dc, std::string_view(shown).substr(0, b.caret() - b.lineStart(line)));
  const int y = area.top + (line - b.firstLine) * h;
  return {x, y, x + 1, y + h};
}

std::size_t editPosAt(Hdc dc, const EditBuffer& b, const Rect& area, unsigned alignment, Point p) {
  const int h = std::max(1, lineHeight(dc));
  // Division rounds towards zero, so points above the area need their own formula. With h 16, 1 to
  // 16 pixels above give -1 and 17 give -2; a plain division would give 0 for the nearest 15.
  int line = b.firstLine + (p.y < area.top ? -1 - (area.top - p.y - 1) / h : (p.y - area.top) / h);
  line = std::clamp(line, 0, b.lineCount() - 1);
  const std::string shown = b.shownLine(line);
  const int x0 = lineX(dc, b, area, alignment, shown);
  std::size_t best = 0;
  int prev = 0;
  for (std::size_t i = 1; i <= shown.size(); ++i) {
    const int xi = textWidth(dc, std::string_view(shown).substr(0, i));
    // A character's midpoint decides the side. With characters 10 wide, x 14 gives position 1,
    // since 14 < 15, and x 15 gives 2.
    if (p.x - x0 < (prev + xi) / 2) break;
    best = i;
    prev = xi;
  }
  return b.lineStart(line) + best;
}

bool editScrollToCaret(Hdc dc, EditBuffer& b, const Rect& area) {
  const int oldX = b.xScroll, oldLine = b.firstLine;
  const int h = std::max(1, lineHeight(dc));
  const int line = b.lineOf(b.caret());
  const int visible = std::max(1, area.height() / h);
  if (b.multiLine) {
    if (line < b.firstLine) b.firstLine = line;
    if (line >= b.firstLine + visible) b.firstLine = line - visible + 1;
  }
  const std::string shown = b.shownLine(line);
  const int cx = textWidth(dc, std::string_view(shown).substr(0, b.caret() - b.lineStart(line)));
  // Scrolling goes a third of the width further than needed, so that typing at the edge does not
  // scroll at each character. With width 90, xScroll 0 and the caret at 120, xScroll becomes 61
  // and the caret shows at 59.
  const int step = std::max(1, area.width() / 3);
  if (cx < b.xScroll)
    b.xScroll = std::max(0, cx - step);
  else if (cx > b.xScroll + area.width() - 1)
    b.xScroll = cx - area.width() + 1 + step;
  // After deletions the whole line may fit again; without this its start would stay hidden to the
  // left.
  if (b.xScroll > 0 && textWidth(dc, shown) < area.width() && !b.multiLine) b.xScroll = 0;
  return b.xScroll != oldX || b.firstLine != oldLine;
}

}  // namespace pl::controls
