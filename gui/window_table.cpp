// The window table, its index operations and the event record.
#include "gui/window_table.h"

#include "base/engine_reset.h"
#include "gui/colour_pens.h"
#include "gui/option_dialog.h"
#include "gui/toolkit_handles.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"
#include "platform/window/menu.h"
#include "platform/window/metrics.h"
#include "platform/window/window.h"

YV_ENGINE_RECORD(Gx_Window_Table, gxWindowTable);
YV_ENGINE_RECORD(Gx_Event_State, gxEventState);
YV_ENGINE_RECORD(GxHandle, hwndMain, 0);
YV_ENGINE_RECORD(GxDc, gxTextDC, 0);
YV_ENGINE_RECORD(int, gxToolkitUp, 0);

namespace {
int g_showNoActivate = 0;

Gx_Window_Entry* entryAt(int index) {
  if (!yv::validWindowIndex(index)) return nullptr;
  return &gxWindowTable.entries[static_cast<std::size_t>(index)];
}
}  // namespace

namespace yv {

void makeWindowTable() {
  gxWindowTable.entries.assign(kWindowTableStep, Gx_Window_Entry{});
  Gx_Window_Entry& screen = gxWindowTable.entries[0];
  screen.width = pl::systemMetric(pl::Metric::screenWidth);
  screen.height = pl::systemMetric(pl::Metric::screenHeight);
  screen.inUse = 1;
  screen.shown = 1;
  gxWindowTable.count = 1;
}

void freeWindowTable() {
  gxWindowTable.entries.clear();
  gxWindowTable.entries.shrink_to_fit();
  gxWindowTable.count = 0;
}

bool validWindowIndex(int index) { return index >= 0 && index < gxWindowTable.count; }

pl::Window entryWindow(int index) {
  const Gx_Window_Entry* e = entryAt(index);
  return e ? toWindow(e->window) : pl::kNoWindow;
}

}  // namespace yv

int gxNewWindowEntry() {
  for (int i = 1; i < gxWindowTable.count; ++i)
    if (!gxWindowTable.entries[static_cast<std::size_t>(i)].inUse) {
      gxWindowTable.entries[static_cast<std::size_t>(i)] = Gx_Window_Entry{};
      return i;
    }
  if (gxWindowTable.count >= static_cast<int>(gxWindowTable.entries.size()))
    gxWindowTable.entries.resize(gxWindowTable.entries.size() + kWindowTableStep);
  int index = gxWindowTable.count++;
  gxWindowTable.entries[static_cast<std::size_t>(index)] = Gx_Window_Entry{};
  return index;
}

int gxFindWindow(GxHandle handle) {
  if (handle == 0) return kNoWindowIndex;
  for (int i = 1; i < gxWindowTable.count; ++i) {
    const Gx_Window_Entry& e = gxWindowTable.entries[static_cast<std::size_t>(i)];
    if (e.inUse && e.window == handle) return i;
  }
  return kNoWindowIndex;
}

GxHandle gxWindowHandle(int index) {
  if (index < 1 || index >= gxWindowTable.count) return static_cast<GxHandle>(-1);
  return gxWindowTable.entries[static_cast<std::size_t>(index)].window;
}

bool gxWindowInUse(int index) {
  const Gx_Window_Entry* e = entryAt(index);
  return e && e->inUse;
}

int gxWindowParent(int index) {
  const Gx_Window_Entry* e = entryAt(index);
  return e ? e->parent : -1;
}

void gxDestroyWindow(int index) {
  if (index < 1 || index >= gxWindowTable.count) return;
  Gx_Window_Entry& e = gxWindowTable.entries[static_cast<std::size_t>(index)];
  if (!e.inUse) return;
  if (index == kMainWindowIndex) dlgOptionDialogsMainWindowGone();
  pl::Window w = yv::toWindow(e.window);
  pl::Menu menu = pl::menuOf(w);
  if (menu != pl::kNoMenu) {
    pl::setMenu(w, pl::kNoMenu);
    pl::destroyMenu(menu);
  }
  pl::destroyWindow(w);
  e.inUse = 0;
  e.shown = 0;
}

void gxShowWindow(int index) {
  Gx_Window_Entry* e = entryAt(index);
  if (!e || e->shown) return;
  if (index != kMainWindowIndex && e->dc) {
    pl::setTextColour(e->dc, 0xFFFFFF);
    pl::setBkColour(e->dc, 0x000000);
    pl::setTextAlign(e->dc, pl::align::Bottom);
    pl::setBkMode(e->dc, pl::BkMode::Transparent);
    pl::selectObject(e->dc, yv::currentColourPen());
  }
  bool wasVisible = pl::showWindow(yv::toWindow(e->window),
                                   g_showNoActivate ? pl::sw::noActivate : pl::sw::normal);
  if (!wasVisible) e->shown = 1;
}

void gxSetShowNoActivate(int flag) { g_showNoActivate = flag; }

void gxHideWindow(int index) {
  if (index <= 0) return;
  Gx_Window_Entry* e = entryAt(index);
  if (!e) return;
  pl::Window w = yv::toWindow(e->window);
  pl::showWindow(w, pl::sw::hide);
  pl::updateWindow(w);
  e->shown = 0;
}

void gxClientSize(int index, int& w, int& h) {
  w = h = 0;
  if (!gxToolkitUp) return;
  if (index == 0) {
    w = pl::systemMetric(pl::Metric::screenWidth);
    h = pl::systemMetric(pl::Metric::screenHeight);
    return;
  }
  Gx_Window_Entry* e = entryAt(index);
  if (!e || e->window == 0) return;
  pl::Rect r = pl::clientRect(yv::toWindow(e->window));
  w = r.width();
  h = r.height();
}

void gxWindowSize(int index, int& w, int& h) {
  if (index < 0) return;
  w = h = 0;
  if (!gxToolkitUp) return;
  Gx_Window_Entry* e = entryAt(index);
  if (!e) return;
  if (index == 0) {
    w = e->width;
    h = e->height;
    return;
  }
  pl::Rect r = pl::windowRect(yv::toWindow(e->window));
  w = e->width = r.width();
  h = e->height = r.height();
}

void gxWindowPosition(int index, int& x, int& y) {
  x = y = 0;
  pl::Window w = yv::entryWindow(index);
  if (w == pl::kNoWindow) return;
  pl::Rect r = pl::windowRect(w);
  x = r.left;
  y = r.top;
}

void gxWindowOrigin(int index, int& x, int& y) {
  x = y = 0;
  if (!gxToolkitUp) return;
  gxWindowPosition(index, x, y);
}

void gxMoveWindow(int index, int x, int y, int w, int h) {
  Gx_Window_Entry* e = entryAt(index);
  if (!e) return;
  pl::moveWindow(yv::toWindow(e->window), x, y, w, h, true);
  e->width = w;
  e->height = h;
}

void gxMoveWindowFramed(int index, int x, int y, int w, int h) {
  gxMoveWindow(index, x, y, w, h + 2 * pl::systemMetric(pl::Metric::borderHeight));
}

void gxRaiseWindow(int index) {
  pl::setWindowPosition(yv::entryWindow(index), pl::kTop, 0, 0, 0, 0,
                        pl::swp::noMove | pl::swp::noSize | pl::swp::showWindow);
}

void gxBringToTop(int index) { pl::bringToTop(yv::entryWindow(index)); }

void gxMoveWindowHandle(GxHandle handle, int x, int y) {
  pl::Window w = yv::toWindow(handle);
  pl::Rect r = pl::windowRect(w);
  pl::moveWindow(w, x, y, r.width(), r.height(), true);
}

void gxSetFocus(int index) { pl::setFocus(yv::entryWindow(index)); }

void gxInvalidate(int index) { pl::invalidateRect(yv::entryWindow(index), nullptr, true); }

void gxDisableWindow(int index) {
  pl::Window w = yv::entryWindow(index);
  if (w != pl::kNoWindow) pl::enableWindow(w, false);
}

void gxEnableWindow(int index) {
  pl::Window w = yv::entryWindow(index);
  if (w != pl::kNoWindow) pl::enableWindow(w, true);
}

void gxCapture(int index) { pl::setCapture(yv::entryWindow(index)); }
void gxReleaseCapture() { pl::releaseCapture(); }

void gxAcceptFiles(int index, int flag) { pl::acceptFiles(yv::entryWindow(index), flag != 0); }

GxDc gxWindowDC(int index) {
  Gx_Window_Entry* e = entryAt(index);
  return e ? e->dc : 0;
}

GxDc gxGetDC(int index) { return pl::getDC(yv::entryWindow(index)); }

void gxReleaseDC(int index, GxDc dc) { pl::releaseDC(yv::entryWindow(index), dc); }

GxObject gxSelectObject(int index, GxObject object) {
  GxDc dc = gxWindowDC(index);
  return dc ? pl::selectObject(dc, object) : 0;
}

void gxDestroyMain() { pl::sendMessage(yv::toWindow(hwndMain), pl::msg::destroy, 0, 0); }
