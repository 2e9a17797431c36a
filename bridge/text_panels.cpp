// Text panels: a box of lines with a title, into which the engine writes
// lines (line 0 at the bottom), which it scrolls, and in which the user can
// type into a field.
#include <algorithm>
#include <cstring>
#include <string>

#include "bridge/panel_drawing.h"
#include "bridge/panel_input.h"
#include "bridge/panels.h"
#include "graphics/input_state.h"
#include "graphics/panel_display.h"

namespace {

namespace P = yv::panels;
namespace D = yv::panel_display;

constexpr int kMargin = 12, kTitleMargin = 6, kTextLeft = 6, kLowestTop = 80;
constexpr long kMostBytes = 1L << 16;
constexpr int kBackspace = 8, kDelete = 127, kLineFeed = 10, kReturn = 13, kEscape = 27;
constexpr int kHiddenMode = -99, kCannotEdit = 999;
// The right button's end code, a cancel: also that of Escape, of a menu
// command chosen meanwhile and of a field no one can answer.
constexpr int kCancelCode = 4;

// Null for an unknown number and for a panel of another kind, so the functions below leave such
// panels alone.
Screen_Panel* textPanel(int index) {
  Screen_Panel* p = Find_Panel(index);
  return p != nullptr && p->kind == P::kTextPanel ? p : nullptr;
}

int lineHeight() { return D::metrics().fontHeight + 2; }

// The baseline of a line (0 is the bottom one) and the x of a column.
int baselineOf(const Screen_Panel& p, int line) {
  return (p.shownRows - line) * lineHeight() + p.y + p.titleHeight - 1;
}
int columnX(const Screen_Panel& p, int column) {
  return p.x + column * D::metrics().charWidth + kTextLeft;
}

// Draws up to the first NUL, within the shown columns.
void drawLineText(const Screen_Panel& p, const char* text, int column, int line, int length) {
  const int room = std::max(p.shownColumns - column, 0);
  int n = 0;
  while (n < length && n < room && text[n] != '\0') ++n;
  if (n > 0)
    D::text(columnX(p, column), baselineOf(p, line),
            std::string_view(text, static_cast<std::size_t>(n)), D::Colour::text);
}

// Keeps the text in the line's bytes (never past the line's end) and draws
// it.
void putLine(Screen_Panel& p, const char* text, int column, int line, int length) {
  // Only the right end is clipped: with 20 bytes a line, 10 characters at column 15 keep 5. The
  // caller must have checked that line and column are in range.
  const int n = std::min(length, p.textBytes - column);
  if (n < 1) return;
  char* to = p.texts.data() + static_cast<std::size_t>(line) * p.textBytes + column;
  std::memmove(to, text, static_cast<std::size_t>(n));
  drawLineText(p, to, column, line, n);
}

// Trailing blanks do not count: "AB" followed by spaces gives 2, and a blank field gives 0.
int usedLength(const char* text, int maximum) {
  int n = 0;
  while (n < maximum && text[n] != '\0') ++n;
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

}  // namespace

// Fixes the panel's place and size, then saves the background, then paints. The order matters: the
// area saved must be the final one, and saving after the fill would keep the panel's own picture
// instead of what lay beneath.
void Layout_Text_Panel(Screen_Panel& p) {
  const D::Metrics m = D::metrics();
  const int W = m.width, H = m.height;
  p.shownRows = p.rows;
  p.shownColumns = p.columns;
  int width = p.columns * m.charWidth + kMargin;
  int height = p.titleHeight + lineHeight() * p.rows + kTitleMargin;
  const bool automatic = p.requestedX < 0 || p.requestedY < 0;
  int x = p.requestedX, y = p.requestedY;
  // One negative coordinate is enough to drop both: the panel is then centred across the screen
  // and set near its bottom.
  if (automatic) {
    x = (W - width) / 2;
    y = H - height - 3 * m.fontHeight - kMargin;
  }
  if (x + width > W) {
    if (W >= width) {
      x = (W - width) / 2;
    } else if (automatic) {
      // An automatic panel wider than the screen shows fewer columns; p.columns and the stored
      // line width stay as they were asked for.
      p.shownColumns = std::max((W - kMargin) / m.charWidth, 1);
      x = y = 0;
      width = W;
    } else {
      // A panel at a requested x moves left by only a share of the overhang and is cut at the
      // right edge: x 200, width 1000 and W 800 overhang by 400, of which 400 * 200 / 1200 = 66 is
      // taken, giving x 134 and width 666.
      x -= static_cast<int>(static_cast<long>(x + width - W) * x / std::max(x + width, 1));
      width = W - x;
    }
  }
  if (y + height > H) {
    if (H < height) {
      y = 0;
      height = H;
    } else {
      y = (H - height) / 2;
    }
  }
  // The automatic y can be negative although the panel fits: H 600, height 580 and font height 14
  // give 600 - 580 - 42 - 12 = -34, which becomes 0.
  p.x = std::max(x, 0);
  p.y = std::max(y, 0);
  p.width = width;
  p.height = height;
  if (p.savesBackground) {
    D::destroyArea(p.background);
    p.background = D::saveArea(p.x, p.y, width, height);
  }
  D::fillBox(p.x, p.y, width - 1, height - 1);
  Draw_Cell_Frame(p.x, p.y + p.titleHeight, width, height - p.titleHeight, P::kPlainFrame, 0, 0, 0);
  if (!p.title.empty()) {
    const std::size_t n = std::min(p.title.size(), static_cast<std::size_t>(p.shownColumns));
    D::text(p.x + kTextLeft, p.y + m.fontHeight + 1, std::string_view(p.title).substr(0, n),
            D::Colour::highlight);
  }
}

// The panel number goes in and out: a number that names a text panel reshapes that panel, and any
// other gets a new one. x, y and save count only for a new panel. Sizes below 1 or above 65536
// bytes in all return with nothing changed.
void Open_Text_Panel(int& panel, int charsPerLine, int lines, int x, int y, int save,
                     const char* title) {
  if (charsPerLine < 1 || lines < 1 || static_cast<long>(charsPerLine) * lines > kMostBytes) return;
  const D::Metrics m = D::metrics();
  const std::string heading = title ? title : "";
  const int titleHeight = heading.empty() ? 0 : m.fontHeight + kTitleMargin;
  Begin_Panel_Drawing();
  Screen_Panel* p = textPanel(panel);
  if (p == nullptr) {
    panel = New_Panel(P::kTextPanel, x, y, charsPerLine * m.charWidth + kMargin,
                      lineHeight() * lines + titleHeight + kTitleMargin, lines, charsPerLine, lines,
                      charsPerLine, save != 0, titleHeight, 0, heading, m.charWidth + kMargin,
                      m.fontHeight + 8, kLowestTop, p, 0);
    if (panel < 0 || p == nullptr) {
      End_Panel_Drawing();
      return;
    }
  } else {
    // Must come before the new size is set and laid out, while the panel still describes the area
    // it covers on the screen.
    Restore_Panel_Background(*p);
    p->rows = lines;
    p->columns = charsPerLine;
    p->title = heading;
    p->titleHeight = titleHeight;
  }
  // Opening again empties the panel. The bytes are sized here together with textBytes, because
  // putLine computes its offsets from that width.
  p->texts.assign(static_cast<std::size_t>(lines) * charsPerLine, '\0');
  p->textBytes = charsPerLine;
  Layout_Text_Panel(*p);
  End_Panel_Drawing();
}

void Put_Panel_Line(int panel, const char* text, int column, int line, int length) {
  Screen_Panel* p = textPanel(panel);
  // The line is tested against both counts: rows bounds the stored bytes, shownRows what is on the
  // screen. Anything outside is dropped silently.
  if (p == nullptr || text == nullptr || line < 0 || line >= p->shownRows || line >= p->rows ||
      column < 0 || column >= p->textBytes || length < 1)
    return;
  Begin_Panel_Drawing();
  putLine(*p, text, column, line, length);
  End_Panel_Drawing();
}

void Panel_Clear(int panel) {
  Screen_Panel* p = textPanel(panel);
  if (p == nullptr) return;
  std::fill(p->texts.begin(), p->texts.end(), '\0');
  Begin_Panel_Drawing();
  // The inset keeps the frame, and starting below titleHeight keeps the title.
  D::fillBox(p->x + 5, p->y + p->titleHeight + 5, p->width - 10, p->height - p->titleHeight - 8);
  End_Panel_Drawing();
}

void Scroll_Panel_Up(int panel) {
  Screen_Panel* p = textPanel(panel);
  if (p == nullptr) return;
  const int f = D::metrics().fontHeight, step = lineHeight();
  Begin_Panel_Drawing();
  // The source starts one line step below the top of the text area (f + 7 is 5 + step), so the top
  // line is overwritten and the title is left alone.
  D::copyArea(p->x + 5, p->y + p->titleHeight + f + 7, p->width - 10,
              p->height - f - p->titleHeight - 8, 0, -step);
  D::fillBox(p->x + 5, p->y + p->height - f - 6, p->width - 10, step);
  End_Panel_Drawing();
}

void Scroll_Panel_Down(int panel) {
  Screen_Panel* p = textPanel(panel);
  if (p == nullptr) return;
  const int f = D::metrics().fontHeight, step = lineHeight();
  Begin_Panel_Drawing();
  D::copyArea(p->x + 5, p->y + p->titleHeight + 5, p->width - 10,
              p->height - f - p->titleHeight - 8, 0, step);
  D::fillBox(p->x + 5, p->y + p->titleHeight + 5, p->width - 10, step);
  End_Panel_Drawing();
}

// Lets the user type until Return, a full field, a cancel or a locator event. On return mode is 0
// for an entry, 4 for a cancel, the event's own code, or 999 if the field could not be edited. The
// buffer must hold maximum bytes, the closing NUL included.
void Edit_Panel_Field(int panel, int column, int line, char* text, int& length, int& mode,
                      int maximum) {
  // Read first, because mode is also the result and is overwritten on the next line.
  const bool hidden = mode == kHiddenMode;
  mode = kCannotEdit;
  Screen_Panel* p = textPanel(panel);
  if (text == nullptr || maximum < 1) return;
  if (p == nullptr || line < 0 || line >= p->shownRows || line >= p->rows || column < 0 ||
      column >= p->shownColumns || column >= p->textBytes) {
    length = usedLength(text, maximum);
    return;
  }
  const int n = usedLength(text, maximum);
  std::string typed(text, static_cast<std::size_t>(n));
  // The spare blanks give the cursor mark a place behind the last character.
  typed.resize(static_cast<std::size_t>(maximum) + 5, ' ');
  std::string shown = typed;
  // Only the displayed copy is masked; typed keeps the real characters for the caller.
  if (hidden) std::fill(shown.begin(), shown.begin() + n, '#');
  // The field reaches to the maximum length or the panel's right edge.
  const int room = std::min(maximum - 1, p->shownColumns - column - 1);
  int cursor = std::clamp(n, 0, std::max(room, 0));
  mode = 0;
  typed[static_cast<std::size_t>(cursor)] = shown[static_cast<std::size_t>(cursor)] = '_';
  Begin_Panel_Drawing();
  yv::panels::takeKeyboard();
  for (;;) {
    putLine(*p, shown.c_str(), column, line, cursor + 1);
    D::flush();
    // A full field ends the entry without Return and with mode 0; this also happens at once when
    // the given text already fills it.
    if (cursor >= room) break;
    if (yv::panels::commandChosen()) {
      mode = kCancelCode;
      break;
    }
    const int key = next_key();
    if (key == kEscape) {
      mode = kCancelCode;
      break;
    }
    // Key 0 means no key is waiting, so the locator is asked. An event with a code other than 0
    // ends the entry with that code.
    if (key == 0) {
      const int code = next_locator_event();
      if (code != yv::kRingEmpty && code != 0) {
        mode = code;
        yv::panels::dropLocatorEvents();
        break;
      }
      // With nothing queued, the loop goes on only if awaitInput or userActsNow says so; otherwise
      // it would spin for ever on a field no one can answer.
      if (code == yv::kRingEmpty && !yv::panels::awaitInput() && !yv::panels::userActsNow(*p)) {
        mode = kCancelCode;
        break;
      }
      continue;
    }
    const auto at = [&](int i) -> std::size_t { return static_cast<std::size_t>(i); };
    if ((key == kBackspace || key == kDelete) && cursor > 0) {
      typed[at(cursor)] = shown[at(cursor)] = ' ';
      --cursor;
      typed[at(cursor)] = shown[at(cursor)] = '_';
    } else if (key >= ' ' && key < kDelete) {
      typed[at(cursor)] = static_cast<char>(key);
      shown[at(cursor)] = hidden ? '#' : static_cast<char>(key);
      ++cursor;
      typed[at(cursor)] = shown[at(cursor)] = '_';
    } else if (key == kLineFeed || key == kReturn) {
      // Blanks the cursor mark and draws once more, so that no underscore stays behind the
      // finished text.
      typed[at(cursor)] = shown[at(cursor)] = ' ';
      putLine(*p, shown.c_str(), column, line, cursor + 1);
      break;
    }
  }
  End_Panel_Drawing();
  // Reached after a cancel too, so the caller gets what was typed so far and must look at mode.
  // Copying cursor bytes leaves out the mark, and cursor is at most maximum - 1, so the NUL fits.
  std::memcpy(text, typed.data(), static_cast<std::size_t>(cursor));
  text[cursor] = '\0';
  length = cursor;
}
