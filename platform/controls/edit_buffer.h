// The text, selection and undo of an edit box, without any window: edit
// boxes and the edit part of combo boxes keep one each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/objects.h"

namespace pl::controls {

class EditBuffer {
 public:
  // Settings (the styles of the window).
  bool multiLine = false;
  bool readOnly = false;
  bool digitsOnly = false;
  int letterCase = 0;     // 1 upper, -1 lower
  char passwordChar = 0;  // shown instead of each character
  std::size_t limit = 0;  // 0: no limit

  const std::string& text() const { return text_; }
  // Replaces the whole text; the selection goes to the start.
  void setText(std::string_view t);
  std::size_t caret() const { return caret_; }
  std::size_t anchor() const { return anchor_; }
  std::size_t selStart() const { return std::min(anchor_, caret_); }
  std::size_t selEnd() const { return std::max(anchor_, caret_); }
  bool hasSelection() const { return anchor_ != caret_; }
  std::string selectedText() const { return text_.substr(selStart(), selEnd() - selStart()); }
  // Clamped to the text and to whole line breaks.
  void select(std::size_t anchor, std::size_t caret);
  void moveCaret(std::size_t to, bool extend);

  // Replaces the selection; false when nothing changed. Typed text is
  // filtered by the settings; limited is set when the limit cut it.
  bool replaceSelection(std::string_view s, bool typed, bool& limited);
  bool backspace();
  bool deleteForward();

  bool canUndo() const { return canUndo_; }
  bool undo();
  void forgetUndo() { canUndo_ = false; }

  // Lines: start offsets; a line ends before its "\r\n" (or "\n").
  int lineCount() const { return static_cast<int>(lineStarts().size()); }
  std::vector<std::size_t> lineStarts() const;
  int lineOf(std::size_t pos) const;
  std::size_t lineStart(int line) const;
  std::size_t lineEnd(int line) const;  // before the line break
  std::string lineText(int line) const;
  // What is shown for a line (password characters instead of the text).
  std::string shownLine(int line) const;

  std::size_t wordLeft(std::size_t pos) const;
  std::size_t wordRight(std::size_t pos) const;
  std::size_t prevPos(std::size_t pos) const;  // one character back, a line break as one
  std::size_t nextPos(std::size_t pos) const;

  // Scrolling kept with the buffer: the first shown line and the pixel
  // offset of the text's left edge.
  int firstLine = 0;
  int xScroll = 0;
  bool modified = false;

 private:
  void remember();
  std::string filtered(std::string_view s, bool typed) const;

  std::string text_;
  std::size_t anchor_ = 0, caret_ = 0;
  std::string undoText_;
  std::size_t undoAnchor_ = 0, undoCaret_ = 0;
  bool canUndo_ = false;
};

// Drawing and hit testing of the buffer in a context with the font selected.
// The area is where the text lines go (after the edge and margins).
void paintEditText(Hdc dc, const EditBuffer& b, const Rect& area, unsigned alignment, bool focused,
                   bool showSelection, Colour text, Colour back);
std::size_t editPosAt(Hdc dc, const EditBuffer& b, const Rect& area, unsigned alignment, Point p);
// Scrolls so that the caret is inside the area; true when the scroll changed.
bool editScrollToCaret(Hdc dc, EditBuffer& b, const Rect& area);
// The caret's rectangle in area coordinates (for tests and drawing).
Rect editCaretRect(Hdc dc, const EditBuffer& b, const Rect& area, unsigned alignment);

}  // namespace pl::controls
