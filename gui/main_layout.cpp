/*
 * Makes, shows, hides and places the bars around the drawing window and keeps their state in
 * Main_Layout. Bars inside the main window start as small hidden children; showing and hiding them
 * also flips a flag, and guiLayoutBars computes the rectangles from those flags and the main
 * window's client size. A change of visibility therefore settles for the other bars only when the
 * layout runs again. Start-up makes the bars first and the drawing window after them, and the
 * status box follows through guiLoadStatusBoxOption. A change of display mode replaces or drops
 * the side toolbar and then goes through guiSetBars.
 */
#include "gui/main_layout.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/engine_reset.h"
#include "base/settings.h"
#include "gui/command_path.h"
#include "gui/event_reader.h"
#include "gui/main_window.h"
#include "gui/message_boxes.h"
#include "gui/picture_strip.h"
#include "gui/recent_list.h"
#include "gui/status_box.h"
#include "gui/status_line1.h"
#include "gui/status_panes.h"
#include "gui/text_window.h"
#include "gui/toolbox_bars.h"
#include "gui/toolkit_startup.h"
#include "gui/toolbar.h"
#include "gui/window_table.h"
#include "platform/window/window.h"
#include "shell/toolbox_visibility.h"

// The one record these functions share. Its flags must change together with the windows, because
// the placement sums read the flags and do not ask the window system.
YV_ENGINE_RECORD(Gui_Layout, Main_Layout);

namespace {
constexpr const char* kSection = "display options";
// The dialog font's cell height in pixels (8 points at 96 pixels per inch)
// and its vertical dialog unit (an eighth of it).
constexpr int kDialogFontHeight = 13;
constexpr int kMenuToolbarUnits = 12;
constexpr int kStatusLineUnits = 14;
constexpr int kDialogUnitsPerCell = 8;
constexpr int kButtonImageHeight = 22;
constexpr int kTextLineHeight = 16;
constexpr int kTextLines = 3;
// Must not be zero: gxCreateStatusBoxWindow replaces a zero style with its default popup style,
// which the floating box asks for by passing 0.
constexpr std::uint32_t kDockedStatusBoxStyle = pl::ws::child;
constexpr int kFloatingStatusBoxX = 300;
constexpr int kFloatingStatusBoxY = 100;
constexpr int kStatusBoxBackground = 251;

// Only the exact text "off" turns an option off; a missing key or "OFF" counts as on.
bool isOn(const char* key) {
  char value[16] = {};
  iniReadString(kSection, key, "on", value, sizeof value, yv::mainIniFile());
  return std::strcmp(value, "off") != 0;
}

std::string readText(const char* key, const char* defaultValue) {
  char value[64] = {};
  iniReadString(kSection, key, defaultValue, value, sizeof value, yv::mainIniFile());
  return value;
}

void writeText(const char* key, const std::string& value) {
  iniWriteString(kSection, key, value.c_str(), yv::mainIniFile());
}

void writeOnOff(const char* key, bool on) { writeText(key, on ? "on" : "off"); }

// Full screen has no name of its own and falls to "normal"; guiSaveDisplayOptions sets
// Ini_Write_Blocked in that layout before it writes the name.
const char* modeName(int mode) {
  switch (mode) {
    case kLayoutPresent: return "present";
    case kLayoutMinimum: return "minimum";
    case kLayoutSimple: return "simple";
    default: return "normal";
  }
}

int modeOfName(const std::string& name) {
  if (name == "simple") return kLayoutSimple;
  if (name == "present") return kLayoutPresent;
  if (name == "minimum") return kLayoutMinimum;
  return kLayoutNormal;
}

void mainClientSize(int& w, int& h) {
  w = 0;
  h = 0;
  if (gxWindowInUse(kMainWindowIndex)) gxClientSize(kMainWindowIndex, w, h);
}

// True only when this call made a new window. The creators fill a bar only on true, so a repeated
// create does not fill it twice and a failed one fills nothing.
bool makeBar(Gui_Bar& bar) {
  if (bar.created) return false;
  const int index = gxCreateGraphicWindow(kMainWindowIndex, 0, 0, 1, 1, 1);
  if (index < 0) return false;
  bar.index = index;
  bar.created = 1;
  bar.shown = 0;
  return true;
}

void showBar(Gui_Bar& bar) {
  if (!bar.created || bar.shown) return;
  gxShowWindow(bar.index);
  bar.shown = 1;
}

void hideBar(Gui_Bar& bar) {
  if (!bar.created || !bar.shown) return;
  gxHideWindow(bar.index);
  bar.shown = 0;
}

// Resets the whole record, so a caller that needs the old visibility has to read it before this
// call.
void destroyBar(Gui_Bar& bar) {
  if (!bar.created) return;
  gxDestroyWindow(bar.index);
  bar = Gui_Bar();
}

// The clamped size is kept in the record, because the text window's list and the status panes are
// fitted to it afterwards.
void placeBar(Gui_Bar& bar, int x, int y, int w, int h) {
  if (!bar.created) return;
  bar.width = std::max(w, 1);
  bar.height = std::max(h, 1);
  gxMoveWindow(bar.index, x, y, bar.width, bar.height);
}

// Serves as a factor in the layout sums: a hidden bar multiplies its height or width by 0 and
// takes no room.
int shown(const Gui_Bar& bar) { return bar.created && bar.shown ? 1 : 0; }

// The drawing window's rectangle by the layout rule.
void drawingArea(int& x, int& y, int& w, int& h) {
  // With the bars shown, no picture strip and a client area of 800 by 600, this gives x 26, y 26,
  // w 774 and h 600 - 26 - 51 - 22 = 501. A very small main window can give negative sizes, so the
  // callers clamp them.
  int cw = 0, ch = 0;
  mainClientSize(cw, ch);
  const Gui_Layout& l = Main_Layout;
  x = l.sideWidth * shown(l.sideToolbar);
  y = guiStatusLine1Height() * shown(l.menuToolbar) + l.pictureStripHeight;
  w = cw - x;
  h = ch - y - guiTextWindowHeight() * shown(l.textWindow) -
      guiStatusLine2Height() * shown(l.statusLine2);
}

// Menu bar of the main window: loaded and shown, or removed.
void showMenuBar(bool on) {
  if (!gxWindowInUse(kMainWindowIndex)) return;
  gxShowMainMenu(on ? 1 : 0);
}

void noticeBox(const char* line1) {
  dlgNoticeBox("Please Note", line1, "Return to Normal Mode by hitting Alt+1 keys.");
}
}  // namespace

// 12 * 13 / 8 is 19 in whole numbers, less than the button image with its margin, 22 + 2 = 24, so
// the height is 2 + 24 = 26.
int guiStatusLine1Height() {
  const int units = kMenuToolbarUnits * kDialogFontHeight / kDialogUnitsPerCell;
  return 2 + std::max(units, kButtonImageHeight + 2);
}
int guiStatusLine2Height() { return kStatusLineUnits * kDialogFontHeight / kDialogUnitsPerCell; }
int guiTextWindowHeight() { return kTextLines * kTextLineHeight + 3; }
int guiStatusBoxWidth() { return guiStatusBoxPixelWidth(kStatusBoxDockedType); }

int get_toolbar_mode() { return Main_Layout.Toolbar_Mode; }

bool guiMenuToolbarCreated() { return Main_Layout.menuToolbar.created != 0; }
bool guiMenuToolbarShown() { return shown(Main_Layout.menuToolbar) != 0; }
bool guiStatusLine2Created() { return Main_Layout.statusLine2.created != 0; }
bool guiStatusLine2Shown() { return shown(Main_Layout.statusLine2) != 0; }
bool guiTextWindowCreated() { return Main_Layout.textWindow.created != 0; }
bool guiTextWindowShown() { return shown(Main_Layout.textWindow) != 0; }
bool guiSideToolbarCreated() { return Main_Layout.sideToolbar.created != 0; }
bool guiSideToolbarShown() { return shown(Main_Layout.sideToolbar) != 0; }
bool guiStatusBoxCreated() { return Main_Layout.statusBox.created != 0; }
bool guiStatusBoxShown() { return shown(Main_Layout.statusBox) != 0; }
bool guiDrawingWindowCreated() { return Main_Layout.drawingWindow > 0; }

void guiCreateMenuToolbar() {
  if (makeBar(Main_Layout.menuToolbar)) guiFillMenuToolbar();
}
void guiCreateStatusLine2() {
  if (makeBar(Main_Layout.statusLine2)) guiFillStatusLine2();
}
void guiCreateTextWindow() {
  if (makeBar(Main_Layout.textWindow)) guiFillTextWindow();
}

// The same mode again changes nothing. Another mode needs a new window, and since destroyBar
// clears the shown flag, the visibility is saved first and restored at the end.
void guiCreateSideToolbar(int mode) {
  Gui_Bar& bar = Main_Layout.sideToolbar;
  if (bar.created && Main_Layout.sideToolbarMode == mode) return;
  const bool wasShown = bar.shown != 0;
  guiRemoveSideToolbox();
  destroyBar(bar);
  Main_Layout.sideToolbarMode = mode;
  if (!makeBar(bar)) return;
  guiDockSideToolbox(bar.index, mode, Main_Layout.zuvaRidiv);
  if (wasShown) showBar(bar);
}

// An existing box stays as it is, whatever docked asks for, so changing between docked and
// floating takes a destroy first.
void guiCreateStatusBox(int docked) {
  Gui_Bar& bar = Main_Layout.statusBox;
  if (bar.created) return;
  Main_Layout.statusBoxDocked = docked;
  guiInitStatusBox(docked ? kStatusBoxDockedType : kStatusBoxFloatingType);
  if (docked) {
    // A plain child of the main window, painted by the status box's own
    // window procedure.
    const int index = gxCreateStatusBoxWindow(kMainWindowIndex, 0, 0, 1, 1, kStatusBoxBackground,
                                              kDockedStatusBoxStyle, nullptr, nullptr);
    if (index < 0) return;
    bar.index = index;
    bar.created = 1;
    bar.shown = 0;
    return;
  }
  // Floating: a captioned window of its own whose client area holds the
  // seven rows; the frame adds its caption and borders.
  const int clientW = guiStatusBoxPixelWidth(kStatusBoxFloatingType);
  const int clientH = guiStatusBoxPixelHeight(kStatusBoxFloatingType);
  const int index = gxCreateStatusBoxWindow(
      kMainWindowIndex, kFloatingStatusBoxX, kFloatingStatusBoxY, clientW,
      clientH + gxCaptionHeight(), kStatusBoxBackground, 0, nullptr, nullptr);
  if (index < 0) return;
  // The frame is measured on the finished window and added to the wanted client size. If a window
  // 200 wide has a client area of 194, the new width is 200 + 200 - 194 = 206, which leaves 200
  // inside. With noMove the zero position is ignored.
  int outerW = 0, outerH = 0, innerW = 0, innerH = 0;
  gxWindowSize(index, outerW, outerH);
  gxClientSize(index, innerW, innerH);
  pl::setWindowPosition(pl::Window{gxWindowHandle(index)}, pl::kNoWindow, 0, 0,
                        clientW + outerW - innerW, clientH + outerH - innerH,
                        pl::swp::noMove | pl::swp::noZOrder);
  bar.index = index;
  bar.created = 1;
  bar.shown = 0;
}

void guiCreateDrawingWindow() {
  if (Main_Layout.drawingWindow > 0) return;
  int x = 0, y = 0, w = 0, h = 0;
  drawingArea(x, y, w, h);
  const int index = gxCreateDrawingWindow(x, y, std::max(w, 1), std::max(h, 1));
  if (index > 0) {
    Main_Layout.drawingWindow = index;
    gxShowWindow(index);
  }
}

void guiShowMenuToolbar() {
  guiCreateMenuToolbar();
  if (shown(Main_Layout.menuToolbar)) return;
  showBar(Main_Layout.menuToolbar);
  // The pickers are filled the first time, the layer list every time.
  guiFillPickers();
  guiFillLayerList();
  if (guiSideToolbarShown()) guiPlaceSideToolbar();
}

void guiShowStatusLine2() {
  guiCreateStatusLine2();
  if (shown(Main_Layout.statusLine2)) return;
  showBar(Main_Layout.statusLine2);
  if (guiSideToolbarShown()) guiPlaceSideToolbar();
}

void guiShowTextWindow() {
  guiCreateTextWindow();
  showBar(Main_Layout.textWindow);
}

// Falls back to mode 0 only when there is no bar; a caller that wants another mode creates the bar
// before this call.
void guiShowSideToolbar() {
  if (!Main_Layout.sideToolbar.created) guiCreateSideToolbar(0);
  showBar(Main_Layout.sideToolbar);
}

// A hidden box is thrown away and made again, because the text window may have come or gone
// meanwhile: with it the box is docked, without it floating.
void guiShowStatusBox() {
  if (shown(Main_Layout.statusBox)) return;
  guiDestroyStatusBox();
  guiCreateStatusBox(guiTextWindowShown() ? 1 : 0);
  guiShowStatusBoxAsMade();
}

void guiShowStatusBoxAsMade() {
  showBar(Main_Layout.statusBox);
  guiPaintStatusBox();
}

void guiHideMenuToolbar() { hideBar(Main_Layout.menuToolbar); }
void guiHideStatusLine2() { hideBar(Main_Layout.statusLine2); }

void guiHideTextWindow() {
  if (!shown(Main_Layout.textWindow)) return;
  // A docked status box goes floating first, so it is not lost with the
  // text window's place.
  if (Main_Layout.statusBox.created && Main_Layout.statusBoxDocked) {
    const bool wasShown = Main_Layout.statusBox.shown != 0;
    destroyBar(Main_Layout.statusBox);
    guiCreateStatusBox(0);
    if (wasShown) guiShowStatusBoxAsMade();
  }
  hideBar(Main_Layout.textWindow);
}

void guiHideSideToolbar() { hideBar(Main_Layout.sideToolbar); }
void guiHideStatusBox() { hideBar(Main_Layout.statusBox); }

// The toolbox and the widgets are taken out while their parent window still exists; the window
// itself goes last.
void guiDestroyMenuToolbar() {
  guiRemoveMenuToolbox();
  guiEmptyMenuToolbar();
  destroyBar(Main_Layout.menuToolbar);
}
void guiDestroyStatusLine2() {
  guiClearStatusLine2();
  destroyBar(Main_Layout.statusLine2);
}
void guiDestroyTextWindow() {
  guiClearTextWindow();
  destroyBar(Main_Layout.textWindow);
}
void guiDestroySideToolbar() {
  guiRemoveSideToolbox();
  destroyBar(Main_Layout.sideToolbar);
}
void guiDestroyStatusBox() { destroyBar(Main_Layout.statusBox); }

void guiDestroyDrawingWindow() {
  if (Main_Layout.drawingWindow <= 0) return;
  gxDestroyWindow(Main_Layout.drawingWindow);
  Main_Layout.drawingWindow = 0;
}

void guiPlaceMenuToolbar() {
  int w = 0, h = 0;
  mainClientSize(w, h);
  placeBar(Main_Layout.menuToolbar, 0, 0, w, guiStatusLine1Height());
  guiFitBarToolboxes();
}

void guiPlaceSideToolbar() {
  int w = 0, h = 0;
  mainClientSize(w, h);
  const Gui_Layout& l = Main_Layout;
  const int top = guiStatusLine1Height() * shown(l.menuToolbar);
  placeBar(Main_Layout.sideToolbar, 0, top, l.sideWidth,
           h - top - guiTextWindowHeight() * shown(l.textWindow) -
               guiStatusLine2Height() * shown(l.statusLine2));
  guiFitBarToolboxes();
}

void guiPlaceTextWindow() {
  int w = 0, h = 0;
  mainClientSize(w, h);
  const Gui_Layout& l = Main_Layout;
  // Only a docked and shown status box takes width from the text window; a floating one takes
  // none.
  const int width = w - (l.statusBoxDocked && shown(l.statusBox) ? guiStatusBoxWidth() : 0);
  placeBar(Main_Layout.textWindow, 0,
           h - guiTextWindowHeight() - guiStatusLine2Height() * shown(l.statusLine2), width,
           guiTextWindowHeight());
  guiFitTextWindowList(Main_Layout.textWindow.width);
}

void guiPlaceStatusBox() {
  if (!Main_Layout.statusBoxDocked) return;
  int w = 0, h = 0;
  mainClientSize(w, h);
  const int boxHeight = guiTextWindowHeight();
  placeBar(Main_Layout.statusBox, w - guiStatusBoxWidth(),
           h - boxHeight - guiStatusLine2Height() * shown(Main_Layout.statusLine2),
           guiStatusBoxWidth(), boxHeight);
}

void guiPlaceStatusLine2() {
  int w = 0, h = 0;
  mainClientSize(w, h);
  placeBar(Main_Layout.statusLine2, 0, h - guiStatusLine2Height(), w, guiStatusLine2Height());
  guiPlaceStatusPanes(Main_Layout.statusLine2.width, Main_Layout.statusLine2.height);
}

void guiPlaceDrawingWindow() {
  if (Main_Layout.drawingWindow <= 0) return;
  int x = 0, y = 0, w = 0, h = 0;
  drawingArea(x, y, w, h);
  gxMoveWindow(Main_Layout.drawingWindow, x, y, std::max(w, 1), std::max(h, 1));
}

// The text window is settled before the status box, because guiShowStatusBox docks the box only
// when the text window is shown. The layout runs once at the end, when the flags are final.
void guiSetBars(int statusLine1, int statusLine2, int textWindow, int statusBox, int sideToolbar) {
  statusLine1 ? guiShowMenuToolbar() : guiHideMenuToolbar();
  statusLine2 ? guiShowStatusLine2() : guiHideStatusLine2();
  textWindow ? guiShowTextWindow() : guiHideTextWindow();
  statusBox ? guiShowStatusBox() : guiHideStatusBox();
  sideToolbar ? guiShowSideToolbar() : guiHideSideToolbar();
  guiLayoutBars();
}

void guiLayoutBars() {
  // While the picture strip is up, it does the placing and the normal layout is skipped.
  if (Picture_Strip.up) {
    guiPlacePictureStrip();
    return;
  }
  guiPlaceSideToolbar();
  guiPlaceMenuToolbar();
  guiPlaceTextWindow();
  guiPlaceStatusBox();
  guiPlaceStatusLine2();
  guiPlaceDrawingWindow();
}

// Both status lines are shown first and hidden again when their option is off, so their windows
// exist either way; the text window is made only when it is on. The side toolbar comes after the
// mode and zuvaRidiv, which its creation needs.
bool guiLoadDisplayOptions() {
  Main_Layout.sideWidth = kSideToolbarWidth;
  showMenuBar(isOn("mainmenu"));
  guiShowMenuToolbar();
  if (!isOn("statusline1")) guiHideMenuToolbar();
  guiShowStatusLine2();
  if (!isOn("statusline2")) guiHideStatusLine2();
  if (isOn("textwindow")) guiShowTextWindow();
  Main_Layout.Toolbar_Mode = modeOfName(readText("toolbarmode", "normal"));
  Main_Layout.startMode = Main_Layout.Toolbar_Mode;
  Main_Layout.zuvaRidiv = readText("ZuvaRidiv", "0") != "0" ? 1 : 0;
  if (isOn("toolbar")) {
    guiCreateSideToolbar(Main_Layout.Toolbar_Mode);
    guiShowSideToolbar();
  }
  // No drawing window exists yet on a first start, so this places only the bars;
  // guiCreateDrawingWindow then computes its own rectangle.
  guiLayoutBars();
  guiCreateDrawingWindow();
  gxAcceptFiles(kMainWindowIndex, 1);
  gxFlushMessages();
  return true;
}

void guiLoadStatusBoxOption() {
  if (Main_Layout.statusBoxOptionRead != 0) return;
  // Set before the option is looked at, so a status box switched off in the INI file is not
  // considered again at a later call.
  Main_Layout.statusBoxOptionRead = 1;
  if (!isOn("statusbox")) return;
  guiCreateStatusBox(guiTextWindowShown() ? 1 : 0);
  showBar(Main_Layout.statusBox);
  guiLayoutBars();
}

void guiSaveDisplayOptions() {
  if (gxWindowInUse(kMainWindowIndex)) gxHideWindow(kMainWindowIndex);
  gxAcceptFiles(kMainWindowIndex, 0);
  if (Main_Layout.drawingWindow > 0) gxAcceptFiles(Main_Layout.drawingWindow, 0);
  guiDestroyDrawingWindow();
  // Put back at the end, so a block that was already set outlives this function.
  const int blocked = Ini_Write_Blocked;
  // The minimum and full-screen layouts are not saved: the next start comes
  // up in the layout saved last.
  if (Main_Layout.startMode > kLayoutPresent || Main_Layout.Toolbar_Mode > kLayoutPresent)
    Ini_Write_Blocked = 1;
  writeOnOff("mainmenu", gxMainMenuShown() != 0);
  const struct {
    const char* key;
    Gui_Bar* bar;
  } bars[] = {{"statusbox", &Main_Layout.statusBox},
              {"textwindow", &Main_Layout.textWindow},
              {"toolbar", &Main_Layout.sideToolbar}};
  // Each state is written before its bar is destroyed, which clears the flag. destroyBar is called
  // directly, as guiHideTextWindow would turn a docked status box into a floating one.
  for (const auto& b : bars) {
    writeOnOff(b.key, shown(*b.bar) != 0);
    if (shown(*b.bar)) destroyBar(*b.bar);
  }
  writeText("toolbarmode", modeName(Main_Layout.Toolbar_Mode));
  writeOnOff("statusline2", shown(Main_Layout.statusLine2) != 0);
  if (shown(Main_Layout.statusLine2)) destroyBar(Main_Layout.statusLine2);
  writeOnOff("statusline1", shown(Main_Layout.menuToolbar) != 0);
  // Its toolbox and widgets go with it.
  if (shown(Main_Layout.menuToolbar)) guiDestroyMenuToolbar();
  if (gxWindowInUse(kMainWindowIndex)) {
    const pl::Window main{gxWindowHandle(kMainWindowIndex)};
    const pl::WindowPlacement placement = pl::placementOf(main);
    // This is the restored rectangle, so a maximized window still saves its normal size. Edges at
    // 100 and 900 are stored as left 100 and width 800.
    const pl::Rect& r = placement.normal;
    writeText("left", std::to_string(r.left));
    writeText("top", std::to_string(r.top));
    writeText("width", std::to_string(r.right - r.left));
    writeText("height", std::to_string(r.bottom - r.top));
    writeText("normal", placement.show == pl::sw::maximized ? "0" : "1");
  }
  Ini_Write_Blocked = blocked;
}

void guiSetDisplayMode(int code) {
  bool notice = true;
  // 11 to 15 become 1 to 5: 14 is minimum mode without its notice.
  if (code > 10) {
    code -= 10;
    notice = false;
  }
  // Codes 2 to 5 have the same numbers as the stored layouts, so asking for the current one ends
  // here. Normal is stored as 0 but has code 1, which passes this test.
  if (code == Main_Layout.Toolbar_Mode) return;
  const bool noWrites = Ini_Write_Blocked != 0;
  switch (code) {
    case 1:
    case 2:
      // The new bar then starts hidden with the right mode, and guiSetBars only has to show it.
      guiDestroySideToolbar();
      guiCreateSideToolbar(code == 1 ? kLayoutNormal : kLayoutSimple);
      if (code == 1) {
        showMenuBar(true);
        guiLoadRecentList();
      } else {
        showMenuBar(false);
      }
      guiSetBars(1, 1, 1, 1, 1);
      Main_Layout.Toolbar_Mode = code == 1 ? kLayoutNormal : kLayoutSimple;
      // The simple layout leaves the toolboxes' permission as it is.
      if (code == 1) tbSetToolboxesVisible(1);
      break;
    case 3:
      showMenuBar(false);
      guiDestroySideToolbar();
      guiCreateSideToolbar(kLayoutPresent);
      guiSetBars(0, 1, 0, 0, 1);
      Main_Layout.Toolbar_Mode = kLayoutPresent;
      tbSetToolboxesVisible(1);
      break;
    case 4:
      // Coming down from full screen gives no notice. The box appears before anything changes, so
      // the old layout still stands behind it.
      if (notice && !noWrites && Main_Layout.Toolbar_Mode < kLayoutMinimum)
        noticeBox("Going into Minimum Mode;");
      showMenuBar(false);
      guiDestroySideToolbar();
      guiCreateSideToolbar(kLayoutMinimum);
      guiSetBars(0, 0, 0, 0, 1);
      Main_Layout.Toolbar_Mode = kLayoutMinimum;
      // Forbidden from now on; the ones shown stay as they are.
      tbAllowToolboxes(0);
      break;
    case 5:
      if (notice && !noWrites) noticeBox("Going into Full Screen Mode;");
      showMenuBar(false);
      // No side toolbar is made for this mode; the next mode that needs one builds its own.
      guiDestroySideToolbar();
      guiSetBars(0, 0, 0, 0, 0);
      Main_Layout.Toolbar_Mode = kLayoutFullScreen;
      tbAllowToolboxes(0);
      break;
    default: return;
  }
  yvSetKeepPicture(1);
  if (Main_Layout.drawingWindow > 0) gxInvalidate(Main_Layout.drawingWindow);
}

void yvSetDisplayMode(int& code) { guiSetDisplayMode(code); }

// The display start-up's part: the status box once the display device is up
// on the drawing window the layout made.
void gxApplyStatusBoxSetting() {
  // Without a drawing window the option stays unread, so a later call can still apply it.
  if (guiDrawingWindowCreated()) guiLoadStatusBoxOption();
}
