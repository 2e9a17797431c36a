/*
 * Draws on-screen panels directly in the drawing window's context and measures their text. A panel
 * puts its output between beginPanelOutput, which opens the clip to the whole window, and
 * endPanelOutput, which gives the viewport's clip back. Each drawing call fetches the context anew
 * and does nothing while it is 0. Lines, outlines and text change the context inside a
 * Saved_State, and saved areas go through the image functions.
 */
#include "graphics/panel_display.h"

#include <algorithm>
#include <string>

#include "console/output_areas.h"
#include "graphics/attribute_samples.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/device_output.h"
#include "graphics/input_state.h"
#include "platform/fonts/font.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"

namespace yv::panel_display {

namespace {

constexpr int kDefaultCharWidth = 8, kDefaultFontHeight = 16;
// The frame colours of the colour list, by role.
constexpr int kFaceEntry = 0, kLightEntry = 1, kShadowEntry = 2, kHighlightEntry = 3,
              kTextEntry = 4;

std::uint32_t windowDc() { return Device_State.windowDc; }

// The small font is taken only when it is both chosen and loaded; otherwise the large one, which
// may itself be 0, so callers test the result.
std::uint32_t panelFont() {
  const Screen_Setup_Record& s = Screen_Setup;
  return s.smallCellChosen != 0 && s.smallFont != 0 ? s.smallFont : s.largeFont;
}

pl::Colour colourOf(Colour c) {
  const auto& frame = Colour_List.frameColours;
  switch (c) {
    case Colour::face: return frame[kFaceEntry];
    case Colour::light: return frame[kLightEntry];
    case Colour::shadow: return frame[kShadowEntry];
    case Colour::highlight: return frame[kHighlightEntry];
    case Colour::text: return frame[kTextEntry];
  }
  // Reached only by a value outside the enumerators.
  return frame[kTextEntry];
}

// The window context's state is saved around every drawing here, so the
// pen, brush, font and modes the device layer keeps selected (and caches)
// stay as they were.
class Saved_State {
 public:
  // A level of 0 means that there was no context or the save failed, and the destructor then
  // restores nothing.
  explicit Saved_State(std::uint32_t dc) : dc_(dc), level_(dc != 0 ? pl::saveDc(dc) : 0) {}
  ~Saved_State() {
    if (level_ > 0) pl::restoreDc(dc_, level_);
  }
  // A copy would restore the same saved level a second time, so copying is ruled out.
  Saved_State(const Saved_State&) = delete;
  Saved_State& operator=(const Saved_State&) = delete;

 private:
  std::uint32_t dc_;
  int level_;
};

void drawLine(std::uint32_t dc, int x1, int y1, int x2, int y2) {
  pl::moveTo(dc, x1, y1);
  pl::lineTo(dc, x2, y2);
}

}  // namespace

Metrics metrics() {
  Metrics m;
  const Screen_Setup_Record& s = Screen_Setup;
  if (s.textCellWidth > 0) m.charWidth = s.textCellWidth;
  if (s.textCellHeight > 0) m.fontHeight = s.textCellHeight;
  pl::TextMetrics tm;
  // The font is asked only whether its pitch varies; the cell size comes from the screen setup.
  // Without a font the flag keeps its initial value.
  if (panelFont() != 0 && pl::fontMetrics(panelFont(), tm)) m.proportional = tm.variablePitch;
  m.width = Device_State.clientWidth;
  m.height = Device_State.clientHeight;
  // Tested last, so that width and height are positive whatever the setup holds and callers can
  // divide by them.
  if (m.charWidth <= 0) m.charWidth = kDefaultCharWidth;
  if (m.fontHeight <= 0) m.fontHeight = kDefaultFontHeight;
  return m;
}

int textWidth(std::string_view text) {
  const std::uint32_t dc = windowDc();
  // Without a context or font the width is estimated from the cell: 5 characters of 8 pixels give
  // 40. A failed measurement below falls back to the same estimate.
  if (dc == 0 || panelFont() == 0) return static_cast<int>(text.size()) * metrics().charWidth;
  Saved_State keep(dc);
  pl::selectObject(dc, panelFont());
  pl::Size size;
  if (!pl::textExtent(dc, text, size)) return static_cast<int>(text.size()) * metrics().charWidth;
  return size.width;
}

void beginPanelOutput() {
  const std::uint32_t dc = windowDc();
  if (dc != 0) pl::selectClipRgn(dc, Viewport_Table.clipRegion[yv::kWholeWindow]);
}

void endPanelOutput() {
  const std::uint32_t dc = windowDc();
  const int current = Viewport_Table.clipNumber;
  // The viewport's clip is put back only for a valid viewport number and while no temporary clip
  // is active.
  if (dc != 0 && current >= 0 && current < yv::kDeviceViewportCount &&
      Viewport_Table.tempClipActive == 0)
    pl::selectClipRgn(dc, Viewport_Table.clipRegion[current]);
}

void fillBox(int x, int y, int width, int height, Colour colour) {
  const std::uint32_t dc = windowDc();
  if (dc == 0 || width <= 0 || height <= 0) return;
  const pl::Hbrush brush = pl::createSolidBrush(colourOf(colour));
  // The right and bottom edges are not filled: x 10 with width 5 covers pixels 10 to 14. The brush
  // is passed directly and never selected, so no state needs saving.
  pl::fillRect(dc, pl::Rect{x, y, x + width, y + height}, brush);
  pl::deleteObject(brush);
}

void line(int x1, int y1, int x2, int y2, Colour colour) {
  const std::uint32_t dc = windowDc();
  if (dc == 0) return;
  const pl::Hpen pen = pl::createPen(pl::PenStyle::Solid, 1, colourOf(colour));
  {
    // The block restores the old pen before deleteObject runs, as a pen that is still selected
    // cannot be deleted.
    Saved_State keep(dc);
    pl::setRop2(dc, pl::Rop2::CopyPen);
    pl::selectObject(dc, pen);
    drawLine(dc, x1, y1, x2, y2);
    // Sets the end pixel, which lineTo leaves out.
    pl::setPixel(dc, x2, y2, colourOf(colour));
  }
  pl::deleteObject(pen);
}

void outlineBox(int x, int y, int width, int height) {
  const std::uint32_t dc = windowDc();
  if (dc == 0) return;
  const pl::Hpen pen = pl::createPen(pl::PenStyle::Solid, 1, pl::rgb(255, 255, 255));
  {
    Saved_State keep(dc);
    // XOR with a white pen inverts the pixels, so drawing the same box again removes it.
    pl::setRop2(dc, pl::Rop2::XorPen);
    pl::selectObject(dc, pen);
    const int r = x + width, b = y + height;
    pl::moveTo(dc, x, y);
    pl::lineTo(dc, r, y);
    pl::lineTo(dc, r, b);
    pl::lineTo(dc, x, b);
    // Each side leaves out its end pixel, which the next side starts with, so every corner of a
    // real box is inverted once and does not cancel itself out. The far sides lie on x + width and
    // y + height, one pixel beyond what fillBox fills.
    pl::lineTo(dc, x, y);
  }
  pl::deleteObject(pen);
}

void text(int x, int baseline, std::string_view text, Colour colour) {
  const std::uint32_t dc = windowDc();
  if (dc == 0 || text.empty() || panelFont() == 0) return;
  Saved_State keep(dc);
  pl::selectObject(dc, panelFont());
  pl::setTextColour(dc, colourOf(colour));
  // The opaque face colour behind the characters covers what stood there, so a text can be
  // replaced without clearing its cells first.
  pl::setBkColour(dc, colourOf(Colour::face));
  pl::setBkMode(dc, pl::BkMode::Opaque);
  // Makes y the baseline of the text rather than the top of its cell.
  pl::setTextAlign(dc, pl::align::Left | pl::align::Baseline);
  pl::textOut(dc, x, baseline, text);
}

// The whole area is held in an image before anything is written, so source and target may overlap.
// If saving fails, the null image passes through both calls below without effect.
void copyArea(int x, int y, int width, int height, int dx, int dy) {
  Panel_Image* image = saveArea(x, y, width, height);
  putArea(image, x + dx, y + dy);
  destroyArea(image);
}

Panel_Image* saveArea(int x, int y, int width, int height) {
  const std::uint32_t dc = windowDc();
  // savedDc is required too, because XGetImage copies through it. The caller owns the image and
  // gives it up through destroyArea.
  if (dc == 0 || Device_State.savedDc == 0 || width <= 0 || height <= 0) return nullptr;
  return XGetImage(dc, 0, x, y, width, height, 0, 0);
}

void putArea(const Panel_Image* image, int x, int y) {
  const std::uint32_t dc = windowDc();
  if (dc == 0 || image == nullptr) return;
  XPutImage(dc, 0, 0, image, 0, 0, x, y, image->width, image->height);
}

// Passes the address of the caller's own pointer, which is null afterwards, so a second call does
// nothing.
void destroyArea(Panel_Image*& image) { XDestroyImage(&image); }

void paintCell(int identifier, int cell, int x, int y, int width, int height, int length) {
  const std::uint32_t dc = windowDc();
  if (dc == 0) return;
  // The sample measures rows from the bottom of the area it is drawn in:
  // the whole window, whatever area the caller had.
  const int area = Get_Output_Area();
  Select_Output_Area(yv::samples::kPanelArea);
  // The sample is drawn without filling behind its text; the mode and then the caller's output
  // area are put back afterwards.
  const pl::BkMode mode = pl::setBkMode(dc, pl::BkMode::Transparent);
  Draw_Attribute_Sample(identifier, cell, x, y, width, height, length);
  pl::setBkMode(dc, mode);
  Select_Output_Area(area);
}

void pointer(int& x, int& y) {
  x = Device_State.pointerX;
  y = Device_State.pointerY;
}

bool buttonHeld() { return Input_State.leftHeld != 0; }

void flush() { flushg(); }

}  // namespace yv::panel_display
