// Choice panels: a grid of cells with short texts (and, for panels with an
// identifier, a picture in each cell), laid out to fit the drawing window
// and drawn over the drawing, which is saved under them.
#include <algorithm>
#include <cstring>
#include <string>

#include "bridge/bridge.h"
#include "bridge/panel_drawing.h"
#include "bridge/panels.h"
#include "database/program_tables.h"
#include "graphics/panel_display.h"
#include "gui/option_dialog.h"

namespace {

namespace P = yv::panels;
namespace D = yv::panel_display;

constexpr int kCellMargin = 12, kCellHeightMargin = 8, kTitleMargin = 6;
constexpr int kTextLeft = 6, kNarrowEnough = 7, kFitMargin = 2;
constexpr int kEdge = 4;  // what a panel keeps from the window's right and bottom
// The most cells and bytes a panel takes: a caller's counts beyond them
// give no panel.
constexpr long kMostCells = 4096, kMostTextBytes = 1L << 16;
constexpr int kProgramStringChars = 127;
constexpr int kChoicePanelTop = 80;

int cellCount(const Screen_Panel& p) { return p.rows * p.columns; }

// Whether a grid is one a panel takes (counts from programs may be anything).
bool fits(int rows, int columns, int charsPerCell) {
  if (rows < 1 || columns < 1 || charsPerCell < 1 || rows > kMostCells || columns > kMostCells ||
      charsPerCell > kMostTextBytes)
    return false;
  const long cells = static_cast<long>(rows) * columns;
  return cells <= kMostCells && cells * charsPerCell <= kMostTextBytes;
}

const char* cellText(const Screen_Panel& p, int cell) {
  return p.texts.data() + static_cast<std::size_t>(cell) * Chars_Per_Cell(p);
}

// The cell's top-left corner in the window.
void cellCorner(const Screen_Panel& p, int cell, int& x, int& y) {
  int row = 0, column = 0;
  Cell_Position(p, cell, row, column);
  x = p.x + column * p.cellWidth;
  y = p.y + p.titleHeight + row * p.cellHeight;
}

bool marked(const Screen_Panel& p, int cell) {
  return cell == p.markedCell ||
         (cell >= 0 && cell < P::kMarkFlags && Panel_State.marks[static_cast<std::size_t>(cell)]);
}

int textLength(const char* text, int n) {
  int length = 0;
  while (length < n && text[length] != '\0') ++length;
  return length;
}

void drawTitle(const Screen_Panel& p) {
  if (p.title.empty() || p.titleHeight == 0) return;
  const D::Metrics m = D::metrics();
  const int capacity = Cell_Text_Capacity(p.width);
  const int length = std::min(static_cast<int>(p.title.size()), capacity);
  const int x = length >= capacity ? p.x + kTextLeft
                                   : p.x + (capacity - length) / 2 * m.charWidth + kTextLeft;
  D::text(x, p.y + (p.titleHeight + m.fontHeight) / 2 + 1,
          std::string_view(p.title).substr(0, static_cast<std::size_t>(length)),
          D::Colour::highlight);
}

void drawCells(Screen_Panel& p, int style) {
  for (int cell = 0; cell < cellCount(p); ++cell) {
    int x = 0, y = 0, offset = 0, first = 0;
    cellCorner(p, cell, x, y);
    const int length = Fit_Cell_Text(p, cellText(p, cell), Chars_Per_Cell(p), offset, first);
    Draw_Cell_Frame(x, y, p.cellWidth, p.cellHeight, style, p.identifier, cell, length);
    if (length > 0) {
      if (marked(p, cell)) p.markedCell = cell;
      Draw_Cell_Text(p, cell, false);
    }
  }
}

// Whether showing the panel again with these contents changes what it shows.
bool differs(const Screen_Panel& p, int rows, int columns, const std::vector<char>& texts,
             const std::string& title, int cellWidth, int cellHeight, int identifier) {
  return p.rows != rows || p.columns != columns || p.texts != texts || p.title != title ||
         p.cellWidth != cellWidth || p.cellHeight != cellHeight || p.identifier != identifier;
}

}  // namespace

int Fit_Cell_Text(const Screen_Panel& panel, const char* text, int n, int& xOffset, int& first) {
  const D::Metrics m = D::metrics();
  first = 0;
  xOffset = kTextLeft;
  if (text == nullptr || n < 1 || text[0] == '\0') return 0;
  int length = textLength(text, n);
  while (length > 1 && text[length - 1] == ' ') --length;
  const int capacity = Cell_Text_Capacity(panel.cellWidth);
  auto widthOf = [&](int count) {
    return m.proportional ? D::textWidth(std::string_view(text + first, count))
                          : count * m.charWidth;
  };
  if (panel.rowMajor != 0) {
    if (length > 1 && text[0] == ' ') {
      first = 1;
      --length;
    }
    length = std::min(length, capacity);
    xOffset = (panel.cellWidth - widthOf(length) + 1) / 2;
    return length;
  }
  length = std::min(length, capacity);
  bool dropped = false;
  if (m.proportional)
    while (length > 1 && widthOf(length) > panel.cellWidth - kFitMargin) {
      --length;
      dropped = true;
    }
  if (dropped || widthOf(length) > panel.cellWidth - kNarrowEnough)
    xOffset = (panel.cellWidth - widthOf(length) + 1) / 2;
  return length;
}

void Draw_Cell_Frame(int x, int y, int width, int height, int style, int identifier, int cell,
                     int textLength) {
  const D::Colour a = style == P::kHoverFrame ? D::Colour::shadow : D::Colour::light;
  const D::Colour b = style == P::kHoverFrame ? D::Colour::light : D::Colour::shadow;
  const int l = x + 1, t = y + 1, r = x + width - 2, bottom = y + height - 2;
  const bool drawing = Panel_State.suppressDrawing == 0;
  if (style == P::kFilledFrame && drawing) D::fillBox(x + 2, y + 2, width - 4, height - 4);
  D::line(l, t, r, t, a);
  D::line(l, t, l, bottom, a);
  D::line(l, bottom, r, bottom, b);
  D::line(r, t, r, bottom, b);
  if (style > P::kHoverFrame && identifier != 0 && identifier != P::kNoPainter && drawing)
    D::paintCell(identifier, cell, x + 2, y + 2, width - 4, height - 4, textLength);
}

void Draw_Cell_Text(const Screen_Panel& p, int cell, bool highlight) {
  if (cell < 0 || cell >= cellCount(p)) return;
  int x = 0, y = 0, offset = 0, first = 0;
  cellCorner(p, cell, x, y);
  const char* text = cellText(p, cell);
  const int length = Fit_Cell_Text(p, text, Chars_Per_Cell(p), offset, first);
  if (length < 1) return;
  const D::Metrics m = D::metrics();
  D::text(x + offset, y + Panel_State.textYOffset + m.fontHeight,
          std::string_view(text + first, static_cast<std::size_t>(length)),
          highlight || marked(p, cell) ? D::Colour::highlight : D::Colour::text);
}

void Highlight_Cell(Screen_Panel& p, int cell) {
  if (cell < 0 || cell >= cellCount(p)) return;
  Panel_State.suppressDrawing = 1;
  int x = 0, y = 0;
  if (p.hoverCell >= 0 && p.hoverCell < cellCount(p)) {
    cellCorner(p, p.hoverCell, x, y);
    Draw_Cell_Frame(x, y, p.cellWidth, p.cellHeight, P::kFilledFrame, p.identifier, p.hoverCell, 0);
    Draw_Cell_Text(p, p.hoverCell, false);
  }
  p.hoverCell = cell;
  cellCorner(p, cell, x, y);
  Draw_Cell_Frame(x, y, p.cellWidth, p.cellHeight, P::kHoverFrame, p.identifier, cell, 0);
  Draw_Cell_Text(p, cell, false);
  Panel_State.suppressDrawing = 0;
}

void Layout_Choice_Panel(Screen_Panel& p, int markedCell, int mode) {
  const D::Metrics m = D::metrics();
  const int W = m.width, H = m.height;
  if (p.requestedX >= 0) p.x = p.requestedX;
  if (p.requestedY >= 0) p.y = std::max(p.requestedY, p.minimumY);
  int cellWidth = std::max(p.cellWidth, Chars_Per_Cell(p) * m.charWidth + kCellMargin);
  int cellHeight = std::max(p.cellHeight, m.fontHeight + kCellHeightMargin);
  int shownRows = p.rows, shownColumns = p.columns;
  int x = p.x, y = p.y;
  int width = shownColumns * cellWidth;
  if (x + width + kEdge > W) {
    if (W >= width) {
      x = (W - width - kEdge) / 2;
    } else if (p.rowMajor != 0) {
      cellWidth = std::max((W - x - 2) / std::max(shownColumns, 1), 1);
    } else {
      while (shownColumns > 1 && shownColumns * cellWidth > W)
        shownColumns = std::max(shownColumns / 2, 1);
      shownRows = (p.rows * p.columns + shownColumns - 1) / shownColumns;
      if (cellWidth > W - kEdge) cellWidth = std::max(W - kEdge, 1);
      if (x + shownColumns * cellWidth + kEdge > W) x = 0;
    }
    x = std::max(x, 0);
    width = shownColumns * cellWidth;
  }
  int height = shownRows * cellHeight + p.titleHeight;
  if (y + height + kEdge > H) {
    if (H < height) {
      cellHeight = std::max((H - p.titleHeight) / std::max(shownRows, 1), 1);
      y = 0;
    } else {
      y = (H - height - kEdge) / 2;
    }
    y = std::max(y, 0);
    height = shownRows * cellHeight + p.titleHeight;
  }
  if (mode == P::kFirstDrawing && p.savesBackground) {
    D::destroyArea(p.background);
    p.background = D::saveArea(x, y, width, height);
  }
  p.x = x;
  p.y = y;
  p.cellWidth = cellWidth;
  p.cellHeight = cellHeight;
  p.shownRows = shownRows;
  p.shownColumns = shownColumns;
  p.width = width;
  p.height = height;
  Panel_State.lastBox[0] = x;
  Panel_State.lastBox[1] = y;
  Panel_State.lastBox[2] = x + width;
  Panel_State.lastBox[3] = y + height;
  if (mode == P::kReuse) {
    if (markedCell >= 0) p.markedCell = markedCell;
    Highlight_Cell(p, p.hoverCell);
    return;
  }
  p.markedCell = markedCell;
  if (mode == P::kFirstDrawing) {
    D::fillBox(x, y, width, height);
    drawTitle(p);
  }
  drawCells(p, mode == P::kFirstDrawing ? P::kPlainFrame : P::kFilledFrame);
}

void Restore_Panel_Background(const Screen_Panel& p) {
  if (p.background != nullptr) D::putArea(p.background, p.x, p.y);
}

void Show_Choice_Panel_Core(int& panel, int rows, int columns, const char* texts, int charsPerCell,
                            int& x, int& y, int save, int& choice, const std::string& title,
                            int hover, int rowMajor, int cellWidth, int cellHeight, int minimumY,
                            int identifier) {
  choice = P::kNothingChosen;
  if (!fits(rows, columns, charsPerCell)) return;
  const long bytes = static_cast<long>(rows) * columns * charsPerCell;
  const D::Metrics m = D::metrics();
  const int minimumWidth = !m.proportional || rowMajor != 0
                               ? charsPerCell * m.charWidth + kCellMargin
                               : (charsPerCell + 3) * m.charWidth + kCellMargin;
  cellWidth = std::max(cellWidth, minimumWidth);
  cellHeight = std::max(cellHeight, m.fontHeight + kCellHeightMargin);
  std::vector<char> buffer(static_cast<std::size_t>(bytes), '\0');
  if (texts != nullptr) std::memcpy(buffer.data(), texts, buffer.size());
  Screen_Panel* p = Find_Panel(panel);
  int mode = P::kReuse;
  if (p == nullptr || p->kind != P::kChoicePanel) {
    const int titleHeight = title.empty() ? 0 : m.fontHeight + kTitleMargin;
    panel = New_Panel(P::kChoicePanel, x, y, columns * cellWidth, rows * cellHeight + titleHeight,
                      rows, columns, rows, columns, save != 0, titleHeight, rowMajor, title,
                      cellWidth, cellHeight, minimumY, p, identifier);
    if (panel < 0 || p == nullptr) return;
    mode = P::kFirstDrawing;
  } else if (differs(*p, rows, columns, buffer, title, cellWidth, cellHeight, identifier)) {
    // What the panel showed goes, and the panel is drawn anew on what was
    // under it.
    Restore_Panel_Background(*p);
    p->rows = rows;
    p->columns = columns;
    p->title = title;
    p->titleHeight = title.empty() ? 0 : m.fontHeight + kTitleMargin;
    p->cellWidth = cellWidth;
    p->cellHeight = cellHeight;
    p->identifier = identifier;
    p->hoverCell = -1;
    mode = P::kFirstDrawing;
  }
  p->textBytes = static_cast<int>(bytes);
  p->texts = std::move(buffer);
  Layout_Choice_Panel(*p, hover, mode);
  choice = Panel_Choice_Loop(*p);
  x = p->x;
  y = p->y;
}

void Show_Choice_Panel(int& panel, int rows, int columns, int firstCell, int charsPerCell, int x,
                       int y, int& choice, const char* title) {
  choice = P::kNothingChosen;
  if (!fits(rows, columns, charsPerCell)) return;
  const long cells = static_cast<long>(rows) * columns;
  std::string texts(static_cast<std::size_t>(cells * charsPerCell), '\0');
  const int keep = std::min(charsPerCell - 1, kProgramStringChars);
  for (long i = 0; i < cells; ++i) {
    int number = 0, length = 0;
    Get_Cell_Int_To(firstCell + static_cast<int>(i), number);
    std::string string;
    Get_Program_String(string, number, length);
    const std::size_t used = std::min<std::size_t>(strnlen(string.c_str(), string.size()),
                                                   static_cast<std::size_t>(std::max(keep, 0)));
    std::memcpy(texts.data() + i * charsPerCell, string.data(), used);
  }
  Begin_Panel_Drawing();
  Show_Choice_Panel_Core(panel, rows, columns, texts.data(), charsPerCell, x, y, 1, choice,
                         title ? title : "", -1, 0, 0, 0, kChoicePanelTop, 0);
  End_Panel_Drawing();
}

void Show_Option_Panel(int& panel, int rows, int columns, const char* cells, int charsPerCell,
                       int x, int y, int& choice, const char* title, int hover, int rowMajor,
                       int save, int cellWidth, int cellHeight, int identifier) {
  Begin_Panel_Drawing();
  if (dlgOptionDialogsShown() != 0) {
    dlgShowOptionDialogs(0);
    Panel_State.optionDialogsHidden = 1;
  }
  Show_Choice_Panel_Core(panel, rows, columns, cells, charsPerCell, x, y, save, choice,
                         title ? title : "", hover - 1, rowMajor, cellWidth, cellHeight, 0,
                         identifier);
  End_Panel_Drawing();
}

void Set_Panel_Cells(int panel, const char* texts) {
  Screen_Panel* p = Find_Panel(panel);
  if (p == nullptr || p->kind != P::kChoicePanel || texts == nullptr) return;
  // The caller's text ends at its NUL; the cells after it are empty.
  const std::size_t n = strnlen(texts, p->texts.size());
  std::fill(p->texts.begin(), p->texts.end(), '\0');
  std::memcpy(p->texts.data(), texts, n);
  Begin_Panel_Drawing();
  Layout_Choice_Panel(*p, p->markedCell, P::kRedrawCells);
  End_Panel_Drawing();
}
