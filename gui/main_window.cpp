// Start and end of the toolkit, the window creators and the main menu.
#include "gui/main_window.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "base/settings.h"
#include "graphics/device_startup.h"
#include "console/messages.h"
#include "gui/colour_pens.h"
#include "gui/command_path.h"
#include "gui/control_ids.h"
#include "gui/shell_bridges.h"
#include "gui/run_time_menus.h"
#include "gui/toolbox_buttons.h"
#include "gui/toolbox_following.h"
#include "gui/toolkit_handles.h"
#include "gui/window_classes.h"
#include "platform/controls/up_down.h"
#include "platform/gdi/caps.h"
#include "platform/window/menu.h"
#include "platform/window/metrics.h"
#include "platform/window/window.h"

// The creators below test the styles passed to them against pl::ws, so both sets must have the
// same bits; a mismatch stops the build.
static_assert(kStyleChild == pl::ws::child && kStylePopup == pl::ws::popup &&
              kStyleVisible == pl::ws::visible && kStyleClipChildren == pl::ws::clipChildren &&
              kStyleBorder == pl::ws::border && kStyleCaption == pl::ws::caption &&
              kStyleSystemMenu == pl::ws::systemMenu && kStyleSizingFrame == pl::ws::sizingFrame &&
              kStyleMinimizeBox == pl::ws::minimizeBox && kStyleMaximizeBox == pl::ws::maximizeBox);

YV_ENGINE_RECORD(Gx_Display_Metrics, gxDisplayMetrics);

namespace {

constexpr int kButtonTableRoom = 10;
constexpr int kTopMenuItems = 15;
// A saved left or top from 0 to 2999 is used; a negative one or 3000 and more becomes 0.
constexpr int kLargestSavedOrigin = 2999;

// State that has to outlive a single call. gxCloseGUI replaces the whole record with a fresh one
// and carries over only the titles.
struct ToolkitState {
  std::string title[2];
  int toolboxOffsetX = 0, toolboxOffsetY = 0;
  pl::Menu toolboxSystemMenu = pl::kNoMenu;
  GxHandle drawingWindow = 0;
  GxDc drawingDc = 0;
  // The menu gxLoadMenu loaded last, for whichever window; it can be the same as mainMenu.
  pl::Menu lastMenu = pl::kNoMenu;
  pl::Menu mainMenu = pl::kNoMenu;
  bool standardMenuLoaded = false;
  int mainMenuShown = 0;
};
ToolkitState g;

// The caption style consists of several bits, one of them the plain border, so the whole mask must
// match; a bordered window without a caption gives false.
bool hasCaption(std::uint32_t style) { return (style & pl::ws::caption) == pl::ws::caption; }

// The range is checked before the entry is read. Index 0 passes when its entry is in use, and
// gxInitGUI relies on this when it makes the main window under parent 0.
bool goodParent(int parent) {
  return parent >= 0 && parent < gxWindowTable.count &&
         gxWindowTable.entries[static_cast<std::size_t>(parent)].inUse;
}

int metric(pl::Metric m) { return pl::systemMetric(m); }

// Moves an origin given in the main window's client area past its frame and
// caption.
void captionOffset(int parent, std::uint32_t style, int& x, int& y) {
  // With a frame of 4 pixels and a caption of 19, the point (10, 10) becomes (14, 33). Other
  // parents and windows without a caption keep their point.
  if (parent != kMainWindowIndex || !hasCaption(style)) return;
  x += metric(pl::Metric::frameWidth);
  y += metric(pl::Metric::captionHeight) + metric(pl::Metric::frameHeight);
}

// The creators fill this by position, so a field added or moved here must be matched in each of
// their lists.
struct NewWindow {
  const char* className;
  std::string title;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  int x = 0, y = 0, w = 0, h = 0;
  int parent = 0;
  std::uint32_t background = 0;
  GxExposeCallback expose = nullptr;
  GxSecondCallback second = nullptr;
  int id = 0;
  bool idIsIndex = false;  // the control id is the new entry's index
};

// Makes the entry and the window, then fills the entry; -1 when the window
// cannot be made (the entry stays free).
int makeWindow(const NewWindow& n) {
  int index = gxNewWindowEntry();
  pl::CreateParams p;
  p.className = n.className;
  p.title = n.title;
  p.style = n.style;
  p.exStyle = n.exStyle;
  p.x = n.x;
  p.y = n.y;
  p.width = n.w;
  p.height = n.h;
  p.parent = n.parent > 0 ? yv::entryWindow(n.parent) : pl::kNoWindow;
  p.id = n.idIsIndex ? index : n.id;
  pl::Window w = pl::createWindow(p);
  if (w == pl::kNoWindow) return -1;
  // Looked up by index after the window is made, so no reference into the table is held while the
  // creation runs.
  Gx_Window_Entry& e = gxWindowTable.entries[static_cast<std::size_t>(index)];
  e.window = yv::toHandle(w);
  e.parent = n.parent;
  e.width = n.w;
  e.height = n.h;
  e.background = n.background;
  e.dc = pl::getDC(w);
  e.expose = n.expose;
  e.second = n.second;
  e.inUse = 1;
  e.shown = 0;
  return index;
}

void readDisplayMetrics(GxDc dc) {
  Gx_Display_Metrics& m = gxDisplayMetrics;
  m.bitsPerPixel = pl::getDeviceCaps(dc, pl::DeviceCap::BitsPixel);
  m.planes = pl::getDeviceCaps(dc, pl::DeviceCap::Planes);
  // Depth counts both factors: 8 bits on 1 plane and 1 bit on 8 planes give 8.
  m.colourBits = m.bitsPerPixel * m.planes;
  m.colours = pl::getDeviceCaps(dc, pl::DeviceCap::NumColours);
  m.paletteSize = pl::getDeviceCaps(dc, pl::DeviceCap::SizePalette);
  m.reservedEntries = 0;
  m.colourResolution = m.colourBits;
  m.verticalResolution = pl::getDeviceCaps(dc, pl::DeviceCap::VertRes);
  m.horizontalResolution = pl::getDeviceCaps(dc, pl::DeviceCap::HorzRes);
}

int displayOption(const char* key, int defaultValue) {
  return iniReadInt(kDisplayOptionsSection, key, defaultValue, yv::mainIniFile());
}

int savedOrigin(const char* key) {
  int v = displayOption(key, 0);
  return v < 0 || v > kLargestSavedOrigin ? 0 : v;
}

}  // namespace

// ---- start and end

int gxInitGUI() {
  // A second start succeeds without doing anything; the existing window and tables stay.
  if (gxToolkitUp) return 1;
  yv::clearCommandPath();
  tbMakeButtonTable(kButtonTableRoom);
  yv::makeWindowTable();
  gxRegisterClasses();

  int left = savedOrigin("left");
  int top = savedOrigin("top");
  int width = displayOption("width", metric(pl::Metric::screenWidth));
  int height = displayOption("height", metric(pl::Metric::screenHeight));
  int index = gxCreateMainWindow(0, left, top, width, height, kMainBackground,
                                 pl::ws::overlappedWindow | pl::ws::clipChildren, nullptr, nullptr);
  if (index < 0) return 0;
  Gx_Window_Entry& main = gxWindowTable.entries[static_cast<std::size_t>(index)];
  // Entry 0 has no window made here, so it borrows the main window's device context.
  gxWindowTable.entries[0].dc = main.dc;
  gxTextDC = main.dc;
  readDisplayMetrics(main.dc);
  hwndMain = main.window;
  // The window was made before its handle was known here, so the move that
  // made it was not counted: toolboxes follow its moves from this place on.
  yv::rememberMainWindowPlace(yv::toWindow(hwndMain));
  // The code here and in the layout reaches the main window by this fixed index, so another index
  // counts as a failed start.
  if (index != kMainWindowIndex) return 0;

  gxShowMainWindow();
  yv::makeColourPens();
  tbLoadButtonFrames();
  // Set last, so the failing returns above do not leave the toolkit marked as up.
  gxToolkitUp = 1;
  return 1;
}

void gxShowMainWindow() {
  Gx_Window_Entry& e = gxWindowTable.entries[kMainWindowIndex];
  int normal = displayOption("normal", 1);
  // The result tells whether the window was visible before, not whether the call worked; the flag
  // is raised when the window had been hidden.
  bool wasVisible =
      pl::showWindow(yv::toWindow(e.window), normal ? pl::sw::normal : pl::sw::maximized);
  if (!wasVisible) e.shown = 1;
}

// The main window is destroyed before its class and the window table are freed, because both are
// still needed while it goes. With an empty table only the remaining resources are released.
void gxCloseGUI() {
  if (gxWindowTable.count > 0) {
    gxHelpQuit();
    gxDestroyWindow(kMainWindowIndex);
  }
  yv::freeColourPens();
  tbFreeButtonFrames();
  gxFreeClasses();
  tbFreeButtonTable();
  yv::freeWindowTable();
  yv::clearCommandPath();
  if (g.toolboxSystemMenu != pl::kNoMenu) pl::destroyMenu(g.toolboxSystemMenu);
  // The titles survive the reset, so a later start names the main window as before.
  std::string title0 = g.title[0], title1 = g.title[1];
  g = ToolkitState{};
  g.title[0] = title0;
  g.title[1] = title1;
  hwndMain = 0;
  gxTextDC = 0;
  gxToolkitUp = 0;
}

void gxSetProgramTitle(const std::string& text) { g.title[0] = g.title[1] = text; }
const std::string& gxProgramTitle() { return g.title[0]; }

void gxScreenResolution(int& horizontal, int& vertical) {
  horizontal = gxDisplayMetrics.horizontalResolution;
  vertical = gxDisplayMetrics.verticalResolution;
}

// ---- creators

int gxCreateMainWindow(int parent, int x, int y, int w, int h, std::uint32_t background,
                       std::uint32_t style, GxExposeCallback expose, GxSecondCallback second) {
  if (!goodParent(parent)) return -1;
  captionOffset(parent, style, x, y);
  return makeWindow({"Main", g.title[0], style, 0, x, y, std::max(w, kMinimumWindowSide),
                     std::max(h, kMinimumWindowSide), parent, background, expose, second, 0});
}

int gxCreateDialogWindow(int parent, int x, int y, int w, int h, std::uint32_t background,
                         std::uint32_t style, int plainFrame, GxExposeCallback expose,
                         GxSecondCallback second) {
  if (!goodParent(parent)) return -1;
  std::uint32_t exStyle = plainFrame ? 0 : pl::wsx::modalFrame;
  // The window system gives these windows no system menu of their own, so
  // there are no Restore, Size, Minimize, Maximize or Close items to take out.
  return makeWindow({"DialogBoxClass", "", style, exStyle, x, y, std::max(w, kMinimumWindowSide),
                     std::max(h, kMinimumWindowSide), parent, background, expose, second, 0});
}

int gxCreateToolbox(int parent, int x, int y, int w, int h, std::uint32_t background,
                    std::uint32_t style, GxExposeCallback expose, GxSecondCallback second) {
  if (!goodParent(parent)) return -1;
  if (style == 0) style = kStyleDefaultPopup;
  // What is added to the position is kept for gxToolboxOffsets: moving (10, 10) to (14, 33) leaves
  // (4, 23). Without a caption, only y moves, and only while INI writes are blocked. A toolbox
  // under another parent leaves the last offsets alone.
  if (parent == kMainWindowIndex) {
    int x0 = x, y0 = y;
    if (hasCaption(style)) {
      captionOffset(parent, style, x, y);
    } else if (Ini_Write_Blocked) {
      y += pl::windowRect(yv::entryWindow(kMainWindowIndex)).top;
    }
    g.toolboxOffsetX = x - x0;
    g.toolboxOffsetY = y - y0;
  }
  // A floating toolbox is a tool window of the window it stands over: the
  // display keeps it above that window alone, and it moves with the main
  // window (gui/toolbox_following.h).
  const std::uint32_t ex = (style & pl::ws::popup) ? pl::wsx::toolWindow : 0u;
  int index =
      makeWindow({"ToolBoxClass", g.title[0], style, ex, x, y, std::max(w, kMinimumWindowSide),
                  std::max(h, kMinimumWindowSide), parent, background, expose, second, 0});
  // One popup serves the toolboxes that have a system menu. Making another such toolbox destroys
  // the old popup, so a handle from gxToolboxSystemMenu holds only until then.
  if (index >= 0 && (style & pl::ws::systemMenu)) {
    if (g.toolboxSystemMenu != pl::kNoMenu) pl::destroyMenu(g.toolboxSystemMenu);
    g.toolboxSystemMenu = pl::createPopupMenu();
    pl::appendMenu(g.toolboxSystemMenu, pl::mf::separator, 0, "");
    pl::appendMenu(g.toolboxSystemMenu, pl::mf::string, kAllButtonsCommand, "All Buttons");
  }
  return index;
}

int gxCreateStatusBoxWindow(int parent, int x, int y, int w, int h, std::uint32_t background,
                            std::uint32_t style, GxExposeCallback expose, GxSecondCallback second) {
  if (!goodParent(parent)) return -1;
  // Replaced before the title is chosen, since a style with a system menu gets its title from the
  // message table and others a blank.
  if (style == 0) style = kStyleDefaultPopup;
  std::string title = (style & pl::ws::systemMenu) ? yv::messageUsed(kStatusBoxTitleMessage) : " ";
  captionOffset(parent, style, x, y);
  return makeWindow({"StatusBoxClass", title, style, 0, x, y, std::max(w, kMinimumWindowSide),
                     std::max(h, kMinimumWindowSide), parent, background, expose, second, 0});
}

// The sides are used as given, without the minimum the popup creators apply, so the caller clamps
// them.
int gxCreateDrawingWindow(int x, int y, int w, int h) {
  if (!goodParent(kMainWindowIndex)) return -1;
  int index =
      makeWindow({"yv2dwindow", "yv2dwindow", pl::ws::child | pl::ws::clipChildren | pl::ws::border,
                  0, x, y, w, h, kMainWindowIndex, 0, nullptr, nullptr, 0});
  if (index >= 0) {
    const Gx_Window_Entry& e = gxWindowTable.entries[static_cast<std::size_t>(index)];
    g.drawingWindow = e.window;
    g.drawingDc = e.dc;
    yv::noteDrawingWindow(e.window);
  }
  return index;
}

// The style has no visible bit, so the window stays hidden until it is shown; the layout's bars
// start with their shown flag at 0.
int gxCreateGraphicWindow(int parent, int x, int y, int w, int h, int border) {
  if (!goodParent(parent)) return -1;
  std::uint32_t style = pl::ws::child | (border ? pl::ws::border : 0u);
  return makeWindow({"GWindowClass", "", style, 0, x, y, w, h, parent,
                     pl::getSysColour(pl::SysColour::ButtonFace), nullptr, nullptr, 0});
}

int gxCreateSpin(int parent, GxHandle buddy, int w, int h, int minimum, int maximum, int position) {
  if (!goodParent(parent)) return -1;
  NewWindow n{pl::controlClass::upDown,
              "",
              pl::ws::child | pl::ws::visible | pl::uds::alignRight | pl::uds::setBuddyInt |
                  pl::uds::arrowKeys,
              0,
              0,
              0,
              w,
              h,
              parent,
              pl::getSysColour(pl::SysColour::ButtonFace),
              nullptr,
              nullptr,
              0};
  n.idIsIndex = true;
  int index = makeWindow(n);
  if (index < 0) return -1;
  pl::Window spin = yv::entryWindow(index);
  // The order is buddy, range, position: with setBuddyInt the control writes its position into the
  // buddy's text, and a position outside the current range is pulled into it. For 1 to 100 the
  // range word is 0x00010064, so each limit must fit 16 bits.
  pl::sendMessage(spin, pl::udm::setBuddy, static_cast<pl::WParam>(buddy), 0);
  // One word: the maximum in the low half, the minimum in the high half.
  pl::sendMessage(spin, pl::udm::setRange, 0, pl::makeLParam(maximum, minimum));
  pl::sendMessage(spin, pl::udm::setPos, 0, static_cast<pl::LParam>(position));
  return index;
}

void gxToolboxOffsets(int& x, int& y) {
  x = g.toolboxOffsetX;
  y = g.toolboxOffsetY;
}

GxHandle gxDrawingWindowHandle() { return g.drawingWindow; }
GxDc gxDrawingWindowDC() { return g.drawingDc; }
unsigned gxToolboxSystemMenu() { return static_cast<unsigned>(g.toolboxSystemMenu); }

// ---- menus

void gxLoadMenu(int index, const char* name) {
  if (!name) return;
  pl::Menu m = pl::loadMenu(name);
  pl::setMenu(yv::entryWindow(index), m);
  g.lastMenu = m;
  if (index == kMainWindowIndex) g.mainMenu = m;
}

// The menu is not remembered in g, so gxEnableTopMenus does not reach it.
void gxSetDialogMenu(int index, const char* name) {
  if (!name) return;
  pl::setMenu(yv::entryWindow(index), pl::loadMenu(name));
}

void gxLoadMainMenu() {
  gxLoadMenu(kMainWindowIndex, kMainMenuName);
  g.standardMenuLoaded = true;
  g.mainMenuShown = 1;
}

// While the kirn menu exists it is attached for either flag, and the flag then changes only what
// gxMainMenuShown answers. Otherwise 0 takes the menu off the window but keeps g.mainMenu, so it
// can be put back without loading.
void gxShowMainMenu(int flag) {
  pl::Window main = yv::entryWindow(kMainWindowIndex);
  pl::Menu kirn = pl::Menu{guiKirnMenuHandle()};
  if (flag) {
    // Loaded when first wanted, which gives g.mainMenu its value even when the kirn menu is
    // attached right after.
    if (!g.standardMenuLoaded) gxLoadMainMenu();
    pl::setMenu(main, guiKirnMenuExists() ? kirn : g.mainMenu);
  } else {
    pl::setMenu(main, guiKirnMenuExists() ? kirn : pl::kNoMenu);
  }
  g.mainMenuShown = flag;
}

int gxMainMenuShown() { return g.mainMenuShown; }
unsigned gxMainMenu() { return static_cast<unsigned>(g.mainMenu); }

void gxPopupMenu(const char* name) {
  if (!name) return;
  pl::Menu m = pl::loadMenu(name);
  if (m == pl::kNoMenu) return;
  pl::Point at = pl::cursorPosition();
  // The loaded menu is a bar, and its first submenu is what pops up. The call returns once the
  // popup is closed; destroying the bar then frees the submenu too.
  pl::trackPopupMenu(pl::subMenu(m, 0), pl::tpm::centreAlign, at.x, at.y, yv::toWindow(hwndMain));
  pl::destroyMenu(m);
  // A chosen command is posted as a message, so one waiting message is handled here and the choice
  // can take effect before the caller goes on.
  pl::Message msg;
  if (pl::peekMessage(msg, pl::kNoWindow, 0, 0, pl::Peek::remove) && msg.id != pl::msg::quit)
    pl::dispatchMessage(msg);
}

void gxEnableTopMenus(int flag) {
  unsigned state = pl::mf::byPosition | (flag ? pl::mf::enabled : pl::mf::grayed);
  // Runs over 15 positions however many entries the menu has; a position without an entry changes
  // nothing.
  for (int i = 0; i < kTopMenuItems; ++i) {
    if (g.mainMenu != pl::kNoMenu) pl::enableMenuItem(g.mainMenu, static_cast<unsigned>(i), state);
    if (g.lastMenu != pl::kNoMenu) {
      pl::enableMenuItem(g.lastMenu, static_cast<unsigned>(i), state);
      // The first item of each submenu follows the flag as well.
      pl::Menu sub = pl::subMenu(g.lastMenu, i);
      if (sub != pl::kNoMenu) pl::enableMenuItem(sub, 0, state);
    }
  }
  // Changing the items does not repaint the bar, so it is redrawn once at the end.
  pl::drawMenuBar(yv::toWindow(hwndMain));
}
