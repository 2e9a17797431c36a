// Colour pens, the current colour and drawing on window-table entries.
#include "gui/colour_pens.h"

#include <array>

#include "graphics/palette_colours.h"
#include "gui/toolkit_handles.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"
#include "platform/window/window.h"

namespace {
std::array<pl::Hpen, kColourPenCount> g_pens{};
std::array<std::uint32_t, kColourPenCount> g_colours{};
int g_colourIndex = 0;
std::uint32_t g_drawingColour = 0;
int g_storedLine[4] = {0, 0, 0, 0};

GxDc shownDc(int index) { return gxWindowDC(index); }
}  // namespace

namespace yv {

void makeColourPens() {
  freeColourPens();
  for (int i = 0; i < kColourPenCount; ++i) {
    g_colours[static_cast<std::size_t>(i)] = paletteColour(i);
    g_pens[static_cast<std::size_t>(i)] =
        pl::createPen(pl::PenStyle::Solid, 1, g_colours[static_cast<std::size_t>(i)]);
  }
}

void freeColourPens() {
  for (pl::Hpen& p : g_pens) {
    if (p) pl::deleteObject(p);
    p = 0;
  }
}

GxObject currentColourPen() {
  if (g_colourIndex < 0 || g_colourIndex >= kColourPenCount) return 0;
  return g_pens[static_cast<std::size_t>(g_colourIndex)];
}

int currentColourIndex() { return g_colourIndex; }
std::uint32_t currentDrawingColour() { return g_drawingColour; }

std::uint32_t penTableColour(int i) {
  if (i < 0 || i >= kColourPenCount) return 0;
  return g_colours[static_cast<std::size_t>(i)];
}

void setStoredLine(int x1, int y1, int x2, int y2) {
  g_storedLine[0] = x1;
  g_storedLine[1] = y1;
  g_storedLine[2] = x2;
  g_storedLine[3] = y2;
}

}  // namespace yv

void gxSetColourIndex(int index, int i) {
  // An index outside the pens keeps the current colour: there is no pen to draw with.
  if (i < 0 || i >= kColourPenCount) return;
  g_colourIndex = i;
  g_drawingColour = g_colours[static_cast<std::size_t>(i)];
  GxDc dc = shownDc(index);
  if (!dc) return;
  pl::setTextColour(dc, g_drawingColour);
  if (g_pens[static_cast<std::size_t>(i)])
    pl::selectObject(dc, g_pens[static_cast<std::size_t>(i)]);
}

void gxFillBackground(int index) {
  if (!yv::validWindowIndex(index)) return;
  const Gx_Window_Entry& e = gxWindowTable.entries[static_cast<std::size_t>(index)];
  if (!e.shown || e.window == 0 || !e.dc) return;
  pl::Rect r = pl::clientRect(yv::toWindow(e.window));
  pl::Hbrush brush = pl::createSolidBrush(e.background);
  pl::fillRect(e.dc, r, brush);
  pl::deleteObject(brush);
}

void gxCircle(int index, int x, int y, int d) {
  GxDc dc = shownDc(index);
  if (!dc) return;
  pl::Hgdiobj old = pl::selectObject(dc, pl::getStockObject(pl::StockObject::NullBrush));
  pl::ellipse(dc, x, y, x + d, y + d);
  if (old) pl::selectObject(dc, old);
}

void gxLine(int index, int x1, int y1, int x2, int y2) {
  GxDc dc = shownDc(index);
  if (!dc) return;
  pl::moveTo(dc, x1, y1);
  pl::lineTo(dc, x2, y2);
}

void gxFillRect(int index, int x, int y, int w, int h) {
  GxDc dc = shownDc(index);
  if (!dc) return;
  pl::Hbrush brush = pl::createSolidBrush(g_drawingColour);
  pl::fillRect(dc, pl::Rect{x, y, x + w, y + h}, brush);
  pl::deleteObject(brush);
}

void gxLineStored(int index) {
  gxLine(index, g_storedLine[0], g_storedLine[1], g_storedLine[2], g_storedLine[3]);
}
