// Toolbox button windows, their table of values, their pictures and their
// drawing.
#include "gui/toolbox_button_windows.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "gui/button_picture_names.h"
#include "gui/dlg_table.h"
#include "gui/event_reader.h"
#include "gui/gui_fonts.h"
#include "gui/toolbox_buttons.h"
#include "gui/toolbox_caption_strip.h"
#include "gui/toolbox_tips.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/button.h"
#include "platform/fonts/font.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/window/metrics.h"
#include "platform/window/resources.h"
#include "platform/window/window.h"
#include "shell/menu_routing.h"
#include "shell/toolbox_model.h"

namespace {

constexpr const char* kButtonClass = "ToolBoxButtonClass";
constexpr int kPictureSide = 21;
constexpr int kBorderGrowth = 2;
// A command's own picture is 16 x 16 and sits 2 pixels inside the frame.
constexpr int kGlyphInset = 2;
constexpr int kGlyphRoom = 16;

struct Button_Entry {
  GxHandle window = 0;
  int value = 0;
};
struct Button_Table {
  std::vector<Button_Entry> entries;
  GxHandle lastPressed = 0;
  GxHandle drawnPushed = 0;        // the button last drawn pushed, 0 none
  std::uintptr_t flyoutTimer = 0;  // 0 while none runs
};
Button_Table g_buttons;

constexpr unsigned kFlyoutHoldMs = 250;

void stopFlyoutTimer() {
  if (g_buttons.flyoutTimer == 0) return;
  pl::killTimer(pl::kNoWindow, g_buttons.flyoutTimer);
  g_buttons.flyoutTimer = 0;
}

// Every 250 ms while a fly-out button is pressed: once the left button has
// been held that long, the fly-out opens at the button's right edge.
void flyoutTick(pl::Window, std::uint32_t, std::uintptr_t, std::uint32_t) {
  if (!pl::isKeyDown(pl::key::leftButton)) return;
  stopFlyoutTimer();
  const GxHandle button = g_buttons.lastPressed;
  if (!button || !pl::isWindow(yv::toWindow(button))) return;
  const pl::Rect r = pl::windowRect(yv::toWindow(button));
  tbOpenFlyout(button, r.right, r.top);
}

// The colour of each palette group's pictures.
constexpr pl::Pixel kGroupInk[kToolGroupCount] = {
    0x1F4E9Au, 0x8A2BE2u, 0x006400u, 0x203080u, 0x8B4513u, 0xB22222u,
    0x2E8B57u, 0x4B0082u, 0x00008Bu, 0x006A6Au, 0x555555u, 0xA0522Du,
    0x6B8E23u, 0x800000u, 0x2F4F4Fu, 0x191970u, 0x8B008Bu, 0x00509Au,
};
constexpr pl::Pixel kFace = 0xC0C0C0u;
constexpr pl::Pixel kLight = 0xFFFFFFu;
constexpr pl::Pixel kShadow = 0x808080u;
constexpr pl::Pixel kDark = 0x000000u;

void frame(pl::Surface& s, bool pressed) {
  const int w = s.width(), h = s.height();
  const pl::Pixel topLeft = pressed ? kDark : kLight;
  const pl::Pixel bottomRight = pressed ? kLight : kDark;
  for (int x = 0; x < w; ++x) {
    s.setPixel(x, 0, topLeft);
    s.setPixel(x, h - 1, bottomRight);
    s.setPixel(x, h - 2, pressed ? kFace : kShadow);
  }
  for (int y = 0; y < h; ++y) {
    s.setPixel(0, y, topLeft);
    s.setPixel(w - 1, y, bottomRight);
    s.setPixel(w - 2, y, pressed ? kFace : kShadow);
  }
}

// The stand-in for a command without a picture file: the group's ink in a
// 4 x 4 pattern of the command's place in its group, over a bar that marks
// the group.
pl::Surface patternPicture(int group, int place, bool pressed) {
  pl::Surface s(kPictureSide, kPictureSide, kFace);
  frame(s, pressed);
  const int shift = pressed ? 1 : 0;
  const pl::Pixel ink = kGroupInk[group % kToolGroupCount];
  for (int x = 4; x < 17; ++x) s.setPixel(x + shift, 15 + shift, ink);
  const int bits = place + 1;
  for (int b = 0; b < 16; ++b) {
    if (((bits >> b) & 1) == 0 && b != 0) continue;
    const int cx = 4 + (b % 4) * 3 + shift, cy = 3 + (b / 4) * 3 + shift;
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) s.setPixel(cx + dx, cy + dy, ink);
  }
  return s;
}

// A command's own picture on the button face, inside the frame; pressed it
// sits one pixel lower and to the right.
pl::Surface framedPicture(const pl::Surface& glyph, bool pressed) {
  pl::Surface s(kPictureSide, kPictureSide, kFace);
  const int at = kGlyphInset + (pressed ? 1 : 0);
  const int side = std::min(kPictureSide - kGlyphInset - 2, kGlyphRoom);
  for (int y = 0; y < std::min(glyph.height(), side); ++y)
    for (int x = 0; x < std::min(glyph.width(), side); ++x)
      s.setPixel(at + x, at + y, glyph.pixel(x, y));
  frame(s, pressed);
  return s;
}

// The place of command index among the commands of its group before it.
int placeInGroup(int index) {
  const auto& commands = Toolbox_Model.commands;
  int place = 0;
  for (int i = index - 1; i >= 0 && commands[static_cast<std::size_t>(i)].group ==
                                        commands[static_cast<std::size_t>(index)].group;
       --i)
    ++place;
  return place;
}

GxHandle windowOf(const pl::DrawItem& item) { return yv::toHandle(item.item); }

void copyPicture(pl::Hdc dc, const pl::Surface& image, const pl::Rect& r) {
  pl::Hbitmap b = pl::bitmapFromSurface(std::make_shared<pl::Surface>(image));
  pl::Hdc memory = pl::createCompatibleDc(dc);
  pl::Hgdiobj old = pl::selectObject(memory, b);
  pl::stretchBlt(dc, r.left, r.top, r.width(), r.height(), memory, 0, 0, image.width(),
                 image.height(), pl::rop3::SrcCopy);
  pl::selectObject(memory, old);
  pl::deleteDc(memory);
  pl::deleteObject(b);
}

// The resource that shows a button identifier: a user button shows the
// numbered slot picture of its kind.
int pictureOf(int id) {
  const int even = id & ~1;
  if (even >= kFirstUserButtonId) {
    const int slot = tbUserInternalPicture(even);
    if (slot > 0) return slot + (id & 1);
  }
  return id;
}

// A user button with a picture file of its own: the frame (down for the
// pressed, odd id) over the rectangle, then the picture inside it, 2 pixels
// in (down) or 1 (up) and 3 smaller. False when the id has no own picture or
// the file cannot be read: the kind's slot picture stands in for it.
bool drawUserPicture(pl::Hdc dc, int id, const pl::Rect& r) {
  const int even = id & ~1;
  if (even < kFirstUserButtonId || even > kLastButtonId || !tbUserOwnPicture(even)) return false;
  pl::SurfacePtr picture = yv::userButtonPicture(tbUserPictureFile(even));
  if (!picture) return false;
  const bool down = (id & 1) != 0;
  if (pl::SurfacePtr frame = yv::buttonFrame(down)) copyPicture(dc, *frame, r);
  const int inset = down ? 2 : 1;
  copyPicture(dc, *picture,
              pl::Rect{r.left + inset, r.top + inset, r.left + inset + r.width() - 3,
                       r.top + inset + r.height() - 3});
  return true;
}

}  // namespace

bool yv::toolboxCommandPictures(int index, pl::Surface& up, pl::Surface& down) {
  tbMakeCommandTable();
  if (index < 0 || index >= kToolCommandCount) return false;
  const ToolCommand& c = Toolbox_Model.commands[static_cast<std::size_t>(index)];
  const std::string file =
      yv::programFolder() + yv::kButtonPictureFolder + "\\" + yv::buttonPictureFileName(c.name);
  if (pl::SurfacePtr glyph = yv::readBmpImage(file)) {
    up = framedPicture(*glyph, false);
    down = framedPicture(*glyph, true);
    return true;
  }
  const int place = placeInGroup(index);
  up = patternPicture(c.group, place, false);
  down = patternPicture(c.group, place, true);
  return false;
}

void gxRegisterToolboxPictures() {
  if (pl::loadBitmap(kFirstButtonId)) return;
  tbMakeCommandTable();
  for (int i = 0; i < kToolCommandCount; ++i) {
    pl::Surface up, down;
    yv::toolboxCommandPictures(i, up, down);
    const int id = Toolbox_Model.commands[static_cast<std::size_t>(i)].identifier;
    pl::registerBitmapResource(id, std::move(up));
    pl::registerBitmapResource(id + 1, std::move(down));
  }
}

int gxBitmapSize(int resourceId, int& w, int& h) {
  if (resourceId >= kFirstButtonId && resourceId <= kLastButtonId) gxRegisterToolboxPictures();
  w = h = 0;
  if (pl::SurfacePtr image = pl::loadBitmap(resourceId)) {
    w = image->width();
    h = image->height();
  }
  return 0;
}

void tbMakeButtonTable(int room) {
  stopFlyoutTimer();
  g_buttons = Button_Table{};
  g_buttons.entries.reserve(static_cast<std::size_t>(std::max(room, 0)));
}

void tbFreeButtonTable() {
  stopFlyoutTimer();
  g_buttons = Button_Table{};
}

GxHandle gxCreateToolboxButton(int index, int bordered, int id, int value, int x, int y, int& w,
                               int& h) {
  gxBitmapSize(kFirstButtonId, w, h);
  if (bordered) {
    w += kBorderGrowth;
    h += kBorderGrowth;
  }
  pl::Window parent = yv::entryWindow(index);
  if (parent == pl::kNoWindow) return 0;
  pl::CreateParams p;
  p.className = kButtonClass;
  p.title = "button";
  p.style = pl::ws::child | pl::ws::visible | pl::bs::ownerDraw | (bordered ? pl::ws::border : 0u);
  p.x = x;
  p.y = y;
  p.width = w;
  p.height = h;
  p.parent = parent;
  p.id = id;
  pl::Window button = pl::createWindow(p);
  if (button == pl::kNoWindow) return 0;
  yv::addButtonTip(button);
  const GxHandle handle = yv::toHandle(button);
  auto& entries = g_buttons.entries;
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const Button_Entry& e) { return e.window == handle; });
  if (it != entries.end())
    it->value = value;
  else
    entries.push_back({handle, value});
  return handle;
}

int gxToolboxButtonValue(GxHandle window) {
  for (const Button_Entry& e : g_buttons.entries)
    if (e.window == window) return e.value;
  return -1;
}

void gxThinBorder(int& w, int& h) {
  w = pl::systemMetric(pl::Metric::borderWidth);
  h = pl::systemMetric(pl::Metric::borderHeight);
}

void gxPlaceChild(GxHandle window, int x, int y, int w, int h) {
  pl::moveWindow(yv::toWindow(window), x, y, w, h, true);
}

void gxChildRect(GxHandle window, int index, int& left, int& top, int& right, int& bottom) {
  const pl::Rect r = pl::windowRect(yv::toWindow(window));
  const pl::Point origin = pl::clientToScreen(yv::entryWindow(index), pl::Point{0, 0});
  left = r.left - origin.x;
  top = r.top - origin.y;
  right = r.right - origin.x;
  bottom = r.bottom - origin.y;
}

void gxScreenRect(int index, int& left, int& top, int& right, int& bottom) {
  const pl::Rect r = pl::windowRect(yv::entryWindow(index));
  left = r.left;
  top = r.top;
  right = r.right;
  bottom = r.bottom;
}

void gxProcessPending() { gxFlushMessages(); }

void gxDrawCaptionText(int index, int x, int y, const char* text) {
  const GxDc dc = gxWindowDC(index);
  if (!dc || !text) return;
  pl::Hgdiobj old = pl::selectObject(dc, static_cast<pl::Hgdiobj>(yv::toolboxCaptionFont()));
  pl::setBkMode(dc, pl::BkMode::Transparent);
  pl::setTextColour(dc, pl::getSysColour(pl::SysColour::CaptionText));
  pl::setTextAlign(dc, pl::align::Bottom);
  pl::textOut(dc, x, y, text);
  pl::selectObject(dc, old);
}

int gxCaptionTextWidth(const char* text) {
  return text ? gxStrLen(yv::toolboxCaptionFont(), text) : 0;
}

bool gxReparentChild(GxHandle window, int index) {
  const pl::Window parent = yv::entryWindow(index);
  if (!window || parent == pl::kNoWindow) return false;
  return pl::setParent(yv::toWindow(window), parent);
}

int gxControlIdOf(GxHandle window) { return window ? pl::idOf(yv::toWindow(window)) : 0; }

bool gxRectsMeet(int index, int left, int top, int right, int bottom) {
  const pl::Rect r = pl::windowRect(yv::entryWindow(index));
  return r.left < right && left < r.right && r.top < bottom && top < r.bottom;
}

// ---- drawing

void gxDrawToolboxButton(GxHandle /*toolbox*/, const pl::DrawItem& item) {
  if (item.controlType != pl::odt::button) return;
  int id = item.controlId;
  const bool selected = (item.state & pl::ods::selected) != 0;
  // A button drawn pushed is the one pressed last (the window system may
  // draw the whole item rather than only its selection).
  // The window system draws the whole item on every change; the selection
  // changed when the pushed state differs from the one drawn last.
  const GxHandle button = windowOf(item);
  if (selected && button != g_buttons.drawnPushed) {
    g_buttons.drawnPushed = button;
    g_buttons.lastPressed = button;
    if (!tbIsFlyoutButton(button)) tbCloseFlyout();
    if (tbHasFlyout(button) && g_buttons.flyoutTimer == 0)
      g_buttons.flyoutTimer = pl::setTimer(pl::kNoWindow, 0, kFlyoutHoldMs, flyoutTick);
  } else if (!selected && button == g_buttons.drawnPushed) {
    g_buttons.drawnPushed = 0;
    if (tbHasFlyout(g_buttons.lastPressed)) stopFlyoutTimer();
  }
  if (selected) ++id;
  if (!(item.action & (pl::oda::drawEntire | pl::oda::select))) return;
  if (drawUserPicture(item.dc, id, item.rect)) return;
  gxRegisterToolboxPictures();
  pl::SurfacePtr image = pl::loadBitmap(pictureOf(id));
  if (!image) image = pl::loadBitmap(pictureOf(id & ~1));
  if (!image) return;
  copyPicture(item.dc, *image, item.rect);
}

void gxDrawButtonImage(GxDc dc, int imageId, int x, int y, int w, int h) {
  const pl::Rect r{x, y, x + w, y + h};
  if (drawUserPicture(dc, imageId & ~1, r)) return;
  gxRegisterToolboxPictures();
  pl::SurfacePtr image = pl::loadBitmap(pictureOf(imageId));
  if (!image) return;
  copyPicture(dc, *image, r);
}

int gxBitmapControlPicture(GxHandle control) {
  if (!control) return 0;
  for (int row = 0; row < dlgTable.count; ++row) {
    const Dlg_Row* r = yv::dialogRow(row);
    if (!r) continue;
    for (const Dlg_Bitmap& b : r->bitmaps) {
      if (b.window != control) continue;
      const bool number =
          !b.name.empty() && b.name.find_first_not_of("0123456789") == std::string::npos;
      return number ? std::atoi(b.name.c_str()) : 0;
    }
  }
  return 0;
}

GxHandle gxLastPressedButton() { return g_buttons.lastPressed; }
bool gxFlyoutTimerRuns() { return g_buttons.flyoutTimer != 0; }
void yv::setLastPressedButton(GxHandle button) { g_buttons.lastPressed = button; }
