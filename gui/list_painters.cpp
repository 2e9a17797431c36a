// The pen and line-width pickers' items.
#include "gui/list_painters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/tracing.h"
#include "graphics/drawing_palette.h"
#include "graphics/line_type_table.h"
#include "gui/control_ids.h"
#include "gui/gui_fonts.h"
#include "gui/colour_pens.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/controls.h"
#include "platform/controls/list_box.h"
#include "platform/fonts/font.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"
#include "platform/window/window.h"

namespace {
// Millimetres of the width entries; "Cons." (11) has none.
constexpr std::array<double, 12> kEntryWidths = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7,
                                                 1.0,  1.5,  2.0,  3.0,  4.0, 0.0};
// Paints the items of the pen, line-width and line-style lists. The pen and width painters share
// beginItem, entryOf and endItem, which talk to a combo box; the style painter asks a list box and
// sets up its own colours. Bar sizes, dash runs and pen colours are worked out by functions that
// need no device context, and the painters only place the results. Each painter goes from
// background to sample to text to focus frame, because later drawing covers earlier drawing.
constexpr int kThreeMillimetreEntry = 9;
constexpr int kConstructionEntry = 11;
constexpr int kFirstPenEntry = 3;  // colour-table entry of pen 0 is entry 3 + pen

// Background and text of an item, selected or not; returns the item's text.
std::string beginItem(const Dlg_Draw_Item& q) {
  const bool selected = (q.state & kDlgItemSelected) != 0;
  pl::Hbrush back = pl::createSolidBrush(
      pl::getSysColour(selected ? pl::SysColour::Highlight : pl::SysColour::Window));
  const pl::Hgdiobj old = pl::selectObject(q.dc, back);
  pl::fillRect(q.dc, {q.left, q.top, q.right, q.bottom}, back);
  // The brush has to leave the device context before it is deleted; GDI does not allow deleting a
  // selected object.
  if (old) pl::selectObject(q.dc, old);
  pl::deleteObject(back);
  pl::setTextColour(
      q.dc, pl::getSysColour(selected ? pl::SysColour::HighlightText : pl::SysColour::WindowText));
  pl::setBkMode(q.dc, pl::BkMode::Transparent);
  std::string text;
  // A negative itemId means there is no item, as in an empty combo box, so only the background is
  // painted.
  if (q.itemId >= 0)
    pl::sendMessage(yv::toWindow(q.control), pl::cb::getLBText, static_cast<pl::WParam>(q.itemId),
                    reinterpret_cast<pl::LParam>(&text));
  return text;
}

void endItem(const Dlg_Draw_Item& q) {
  if (q.state & kDlgItemFocus) pl::drawFocusRect(q.dc, {q.left, q.top, q.right, q.bottom});
}

// The entry an item stands for: its value, else its place.
int entryOf(const Dlg_Draw_Item& q) {
  if (q.itemId < 0) return -1;
  const auto data = pl::sendMessage(yv::toWindow(q.control), pl::cb::getItemData,
                                    static_cast<pl::WParam>(q.itemId), 0);
  // An item at position 2 with the value 9 stands for entry 9; if its value is negative, it stands
  // for entry 2.
  return data >= 0 ? static_cast<int>(data) : q.itemId;
}
}  // namespace

namespace yv {

// The bar is scaled so that 3 mm fills the side. With an item height of 18 the side is 16 and the
// length 42; 1.0 mm gives 16 / 3 + 0.51, cut to 5 pixels. The 4 mm entry would reach 21 and is
// capped at 16, so the 3 mm entry is drawn 2 thinner, at 14, to stay distinguishable. Entries
// without a width get 1 pixel.
Width_Bar lineWidthBar(int itemHeight, int entry, bool editField) {
  Width_Bar b;
  b.side = itemHeight - 2 - (editField ? 4 : 0);
  b.length = 3 * b.side - 6;
  const double width = entry >= 0 && entry < static_cast<int>(kEntryWidths.size())
                           ? kEntryWidths[static_cast<std::size_t>(entry)]
                           : 0.0;
  int t = static_cast<int>(b.side * width / 3.0 + 0.51);
  if (t < 1) t = 1;
  if (entry == kThreeMillimetreEntry) t -= 2;
  if (t > b.side) t = b.side;
  b.thickness = t;
  return b;
}

std::vector<std::pair<int, int>> lineTypeSampleRuns(int lineType, int length) {
  std::vector<std::pair<int, int>> runs;
  if (length <= 0) return runs;
  const Line_Type_Record r = storedLineType(lineType);
  // Symbol line types show their line solid.
  const bool symbols = lineType >= line_type::kLastDash + 1 && lineType <= line_type::kLastBuiltIn;
  const int n = lineType <= 0 || symbols ? 0 : std::min(r.elementCount(), line_type::kMaxElements);
  // File styles give gaps as negative lengths; the built-in patterns
  // alternate dash and gap from a dash.
  bool signedLengths = false;
  double sum = 0.0;
  for (int i = 1; i <= n; ++i) {
    signedLengths = signedLengths || r.elementLength(i) < 0.0;
    sum += std::abs(r.elementLength(i));
  }
  // No elements, or only elements of length zero, give one solid run; this also keeps the division
  // by sum below valid.
  if (n == 0 || sum <= 0.0) return {{0, length}};
  // Each pass squeezes the whole pattern into kSampleRepeat pixels, whatever its real lengths:
  // elements 3 and -1 draw three quarters of it and leave one quarter free. Starting again from
  // start keeps rounding errors from adding up over the passes.
  for (int start = 0; start < length; start += kSampleRepeat) {
    double at = start;
    for (int i = 1; i <= n && at < length; ++i) {
      const double d = r.elementLength(i);
      const double run = std::abs(d) / sum * kSampleRepeat;
      const bool drawn = signedLengths ? d >= 0.0 : i % 2 == 1;
      if (drawn) {
        const int from = static_cast<int>(at);
        // A dot has length 0 and would vanish, so a drawn run is at least one pixel long.
        const int to = std::min(length, std::max(from + 1, static_cast<int>(at + run)));
        // A run that touches or overlaps the one before extends it, for example where a closing
        // dash meets the first dash of the next pass. The runs returned are thus in order and
        // apart from each other.
        if (!runs.empty() && runs.back().second >= from)
          runs.back().second = std::max(runs.back().second, to);
        else
          runs.emplace_back(from, to);
      }
      at += run;
    }
  }
  return runs;
}

unsigned pickerPenColour(int n) {
  const auto& entries = drawingPalette.entries;
  if (entries.empty()) return yv::penTableColour(n);
  int k = n + kFirstPenEntry;
  // Pen 1 uses entry 4. Pens below 1 or beyond the palette also take entry 4, and a palette too
  // short even for that leaves the colour to penTableColour.
  if (n < 1 || k >= static_cast<int>(entries.size())) k = 1 + kFirstPenEntry;
  if (k >= static_cast<int>(entries.size())) return yv::penTableColour(n);
  const Palette_Entry& e = entries[static_cast<std::size_t>(k)];
  return pl::rgb(e.red, e.green, e.blue);
}

}  // namespace yv

void guiPaintPenItem(const Dlg_Draw_Item& q) {
  const std::string text = beginItem(q);
  // The swatch is a square with a margin of one pixel: an item 18 high gives 16 by 16.
  const int s = (q.bottom - q.top) - 2;
  const int pen = entryOf(q);
  if (pen >= 0 && s > 0) {
    pl::Hbrush swatch = pl::createSolidBrush(yv::pickerPenColour(pen));
    pl::fillRect(q.dc, {q.left + 1, q.top + 1, q.left + 1 + s, q.top + 1 + s}, swatch);
    pl::deleteObject(swatch);
  }
  pl::textOut(q.dc, q.left + s + 4, q.top, text);
  endItem(q);
}

void guiPaintLineWidthItem(const Dlg_Draw_Item& q) {
  const std::string text = beginItem(q);
  const int entry = entryOf(q);
  const yv::Width_Bar b =
      yv::lineWidthBar(q.bottom - q.top, entry, (q.state & pl::ods::comboBoxEdit) != 0);
  // A positive length means a side of at least 3, which also keeps the thickness at 1 or more.
  if (entry >= 0 && b.length > 0) {
    // Stock brushes belong to the system, so this one is not deleted after use.
    const pl::StockObject grey =
        entry == kConstructionEntry ? pl::StockObject::LightGrayBrush : pl::StockObject::GrayBrush;
    // Centres the bar within the side: side 16 and thickness 5 put it 6 pixels below the item's
    // top.
    const int top = q.top + (b.side - b.thickness) / 2 + 1;
    pl::fillRect(q.dc, {q.left + 1, top, q.left + 1 + b.length, top + b.thickness},
                 static_cast<pl::Hbrush>(pl::getStockObject(grey)));
  }
  pl::textOut(q.dc, q.left + b.length + 4, q.top, text);
  endItem(q);
}

void guiPaintLineStyleItem(const Dlg_Draw_Item& q) {
  constexpr int kBuiltInList = 177;
  constexpr int kTextLeft = 90, kTextDown = 3, kSampleDown = 8, kSampleMargin = 4;
  const bool selected = (q.state & kDlgItemSelected) != 0;
  pl::Hbrush back = pl::createSolidBrush(
      pl::getSysColour(selected ? pl::SysColour::Highlight : pl::SysColour::ScrollBar));
  const pl::Hgdiobj oldBrush = pl::selectObject(q.dc, back);
  pl::fillRect(q.dc, {q.left, q.top, q.right, q.bottom}, back);
  pl::setTextColour(
      q.dc, pl::getSysColour(selected ? pl::SysColour::HighlightText : pl::SysColour::WindowText));
  pl::setBkMode(q.dc, pl::BkMode::Transparent);
  const pl::Hgdiobj oldPen = pl::selectObject(
      q.dc, pl::getStockObject(selected ? pl::StockObject::WhitePen : pl::StockObject::BlackPen));
  std::string text;
  if (q.itemId >= 0)
    pl::sendMessage(yv::toWindow(q.control), pl::lb::getText, static_cast<pl::WParam>(q.itemId),
                    reinterpret_cast<pl::LParam>(&text));
  const bool builtIn = gxControlValue(q.controlId) == kBuiltInList;
  if (builtIn && q.itemId >= 0) {
    const int y = q.top + kSampleDown;
    const int left = q.left + kSampleMargin;
    // The item's position serves as the line-type number, which holds for the built-in list only.
    // The sample is 90 - 2 * 4 = 82 pixels long and so ends before the text.
    for (const auto& [from, to] : yv::lineTypeSampleRuns(q.itemId, kTextLeft - 2 * kSampleMargin)) {
      pl::moveTo(q.dc, left + from, y);
      pl::lineTo(q.dc, left + to, y);
    }
  }
  const pl::Hgdiobj font = guiFonts.font[kMenuToolbarFont].font
                               ? pl::selectObject(q.dc, guiFonts.font[kMenuToolbarFont].font)
                               : pl::Hgdiobj{};
  if (!font) trcPrintf("gxw:e3376\n");
  pl::textOut(q.dc, (builtIn ? q.left + kTextLeft : q.left), q.top + kTextDown, text);
  if (font) pl::selectObject(q.dc, font);
  if (oldPen) pl::selectObject(q.dc, oldPen);
  // Until the old brush is back, back is still selected and must not be deleted.
  if (oldBrush) pl::selectObject(q.dc, oldBrush);
  pl::deleteObject(back);
  endItem(q);
}
