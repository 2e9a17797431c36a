#include "gui/status_box.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/engine_reset.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/window_table.h"
#include "platform/fonts/font.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"

YV_ENGINE_RECORD(Status_Box, Status_Box_State);

namespace {

constexpr int kFirstCaptionMessage = 2756;
constexpr int kCaptionChars = 15;
constexpr int kDockedCaptionChars = 3;
constexpr int kFloatingCaptionChars = 10;
constexpr int kDockedRows = 3;
constexpr int kDockedCells = 6;  // row 7 is not shown while docked
constexpr const char* kWidestCount = "999999999";
constexpr const char* kBuiltInCaptions[kStatusBoxRows] = {
    "Points", "Lines", "Curves", "Circles", "Symbols", "Surfaces", "Dimensions"};

bool docked() { return Status_Box_State.type == kStatusBoxDockedType; }
int drawnCaptionChars() { return docked() ? kDockedCaptionChars : kFloatingCaptionChars; }
int rowsPerColumn() { return docked() ? kDockedRows : kStatusBoxRows; }

GxObject boxFont() { return guiFonts.font[kStatusBoxFont].font; }

int textWidth(const std::string& text) {
  if (!gxTextDC || !boxFont()) return static_cast<int>(text.size()) * 6;
  return gxStrLen(boxFont(), text);
}

std::string drawnCaption(const Status_Box_Row& row) {
  return std::string(row.caption, static_cast<std::size_t>(drawnCaptionChars()));
}

void setCaption(Status_Box_Row& row, const std::string& text) {
  std::string t = text.substr(0, kCaptionChars);
  t.resize(kCaptionChars, ' ');
  std::memcpy(row.caption, t.data(), kCaptionChars);
  row.caption[kCaptionChars] = '\0';
}

bool visible() {
  return guiStatusBoxCreated() && guiStatusBoxShown() && gxWindowInUse(Main_Layout.statusBox.index);
}

pl::Hdc boxDc() { return static_cast<pl::Hdc>(gxGetDC(Main_Layout.statusBox.index)); }

void line(pl::Hdc dc, int x1, int y1, int x2, int y2) {
  pl::moveTo(dc, x1, y1);
  pl::lineTo(dc, x2, y2);
}

// A sunken cell: shadow on the top and left, highlight on the bottom and
// right.
void cellOutline(pl::Hdc dc, pl::Hpen shadow, pl::Hpen light, int x0, int y, int x1, int h) {
  pl::Hgdiobj previous = pl::selectObject(dc, shadow);
  line(dc, x0, y + h - 1, x0, y);
  line(dc, x0, y, x1, y);
  pl::selectObject(dc, light);
  line(dc, x1, y, x1, y + h - 1);
  line(dc, x1, y + h - 1, x0, y + h - 1);
  pl::selectObject(dc, previous);
}

void drawCount(pl::Hdc dc, int rowIndex, int column) {
  const Status_Box& b = Status_Box_State;
  const Status_Box_Row& row = b.rows[rowIndex];
  const std::string text = std::to_string(row.count);
  const int right = column * b.cellWidth - 5;
  pl::Size size;
  pl::textExtent(dc, text, size);
  pl::textOut(dc, right - size.width, row.y, text);
}

void prepareText(pl::Hdc dc) {
  pl::setTextAlign(dc, 0);  // positions are the texts' top left corners
  pl::setTextColour(dc, pl::getSysColour(pl::SysColour::ButtonText));
  pl::setBkMode(dc, pl::BkMode::Transparent);
  if (boxFont()) pl::selectObject(dc, static_cast<pl::Hgdiobj>(boxFont()));
}

}  // namespace

void guiInitStatusBox(int type) {
  Status_Box& b = Status_Box_State;
  b.type = type == kStatusBoxFloatingType ? kStatusBoxFloatingType : kStatusBoxDockedType;
  for (int k = 0; k < kStatusBoxRows; ++k) {
    const char* text = gxMessageText(kFirstCaptionMessage + k);
    setCaption(b.rows[k], text && *text ? text : kBuiltInCaptions[k]);
    b.rows[k].column = k < kDockedRows ? 1 : 2;
  }
  b.widestCaption = 0;
  for (const Status_Box_Row& row : b.rows)
    b.widestCaption = std::max(b.widestCaption, textWidth(drawnCaption(row)));
  b.cellWidth = textWidth(kWidestCount) + b.widestCaption + 10;
  b.fontHeight =
      guiFonts.font[kStatusBoxFont].textHeight > 0 ? guiFonts.font[kStatusBoxFont].textHeight : 13;
}

int guiStatusBoxPixelWidth(int type) {
  if (Status_Box_State.cellWidth == 0 || Status_Box_State.type != type) guiInitStatusBox(type);
  return Status_Box_State.cellWidth * (type == kStatusBoxFloatingType ? 1 : 2) + 2;
}

int guiStatusBoxPixelHeight(int type) {
  if (type != kStatusBoxFloatingType) return guiTextWindowHeight();
  if (Status_Box_State.fontHeight == 0) guiInitStatusBox(type);
  return kStatusBoxRows * (Status_Box_State.fontHeight + 2) - 1;
}

void yvSetStatusBoxCount(int& row, int& count) { guiSetStatusBoxCount(row - 1, count); }

void guiSetStatusBoxCount(int row, int count) {
  if (row < 0 || row >= kStatusBoxRows) return;
  Status_Box& b = Status_Box_State;
  b.rows[row].count = count;
  if (!visible()) return;
  if (docked() && row == kStatusBoxRows - 1) return;
  const pl::Hdc dc = boxDc();
  if (!dc) return;
  const int c = docked() ? b.rows[row].column : 1;
  const int y = b.rows[row].y;
  pl::fillRect(dc,
               pl::Rect{(c - 1) * b.cellWidth + b.widestCaption + 4, y + 2, c * b.cellWidth - 5,
                        y + b.fontHeight - 1},
               pl::getSysColourBrush(pl::SysColour::ButtonFace));
  prepareText(dc);
  drawCount(dc, row, c);
}

void guiPaintStatusBox() {
  yv::statusBoxRequests().paints++;
  if (!visible()) return;
  const pl::Hdc dc = boxDc();
  if (!dc) return;
  Status_Box& b = Status_Box_State;
  int w = 0, h = 0;
  gxClientSize(Main_Layout.statusBox.index, w, h);
  pl::fillRect(dc, pl::Rect{0, 0, w, h}, pl::getSysColourBrush(pl::SysColour::ButtonFace));
  prepareText(dc);
  const pl::Hpen shadow =
      pl::createPen(pl::PenStyle::Solid, 1, pl::getSysColour(pl::SysColour::ButtonShadow));
  const pl::Hpen light =
      pl::createPen(pl::PenStyle::Solid, 1, pl::getSysColour(pl::SysColour::ButtonHighlight));
  const int cells = docked() ? kDockedCells : kStatusBoxRows;
  int y = 0;
  for (int i = 0; i < cells; ++i) {
    Status_Box_Row& row = b.rows[i];
    const int column = docked() ? row.column - 1 : 0;
    if (i == rowsPerColumn()) y = 0;
    const int x0 = column * b.cellWidth;
    const int x1 = x0 + b.cellWidth - 1;
    cellOutline(dc, shadow, light, x0, y, x1, b.fontHeight + 1);
    const int divider = x0 + b.widestCaption + 2;
    pl::Hgdiobj previous = pl::selectObject(dc, shadow);
    line(dc, divider, y, divider, y + b.fontHeight);
    pl::selectObject(dc, previous);
    pl::textOut(dc, x0 + 1, y, drawnCaption(row));
    row.y = y + 1;
    y += b.fontHeight + 1;
    drawCount(dc, i, column + 1);
  }
  pl::deleteObject(shadow);
  pl::deleteObject(light);
}

int guiRepaintStatusBox() {
  guiPaintStatusBox();
  return 0;
}

void guiDockStatusBox() {
  yv::statusBoxRequests().docks++;
  if (!guiStatusBoxCreated() || Main_Layout.statusBoxDocked || !guiTextWindowShown()) return;
  guiDestroyStatusBox();
  guiCreateStatusBox(1);
  guiShowStatusBoxAsMade();
  guiLayoutBars();
}

void guiFloatStatusBox() {
  yv::statusBoxRequests().floats++;
  if (!guiStatusBoxCreated() || !Main_Layout.statusBoxDocked) return;
  guiDestroyStatusBox();
  guiCreateStatusBox(0);
  guiShowStatusBoxAsMade();
  guiLayoutBars();
}

int guiStatusBoxWindow() { return guiStatusBoxCreated() ? Main_Layout.statusBox.index : 0; }

namespace yv {
StatusBoxRequests& statusBoxRequests() {
  static StatusBoxRequests requests;
  return requests;
}
int statusBoxCount(int row) {
  return row >= 0 && row < kStatusBoxRows ? Status_Box_State.rows[row].count : 0;
}
}  // namespace yv
