#pragma once
// The main window's layout: the menu bar, five bars (status line 1 with the
// menu toolbar, status line 2, the text window, the side toolbar and the
// status box) and the drawing window in the rest; the [display options] of
// the main INI file; the five display modes.

// Display modes and tool-bar layouts.
constexpr int kLayoutNormal = 0;
constexpr int kLayoutSimple = 2;
constexpr int kLayoutPresent = 3;
constexpr int kLayoutMinimum = 4;
constexpr int kLayoutFullScreen = 5;
constexpr int kSideToolbarWidth = 26;

struct Gui_Bar {
  unsigned char created = 0;
  unsigned char shown = 0;
  int index = 0;  // window-table index while created
  int width = 0;  // as last placed
  int height = 0;
};

struct Gui_Layout {
  Gui_Bar menuToolbar, statusLine2, textWindow, sideToolbar, statusBox;
  int drawingWindow = 0;  // window-table index, 0 none
  int sideToolbarMode = 0;
  int statusBoxDocked = 0;
  int pictureStripHeight = 0;        // while the picture strip is up
  int Toolbar_Mode = kLayoutNormal;  // until the saved layout is read
  int startMode = -1;
  int zuvaRidiv = 0;
  int sideWidth = kSideToolbarWidth;
  int statusBoxOptionRead = 0;  // the start-up read it once
};
extern Gui_Layout Main_Layout;

// Bar heights in pixels (status line 1, status line 2, text window) and the
// docked status box width.
int guiStatusLine1Height();
int guiStatusLine2Height();
int guiTextWindowHeight();
int guiStatusBoxWidth();

// Per bar: create (nothing when it exists), show (creates first; nothing when
// shown), hide (only when created and shown), destroy, place.
void guiCreateMenuToolbar();
void guiCreateStatusLine2();
void guiCreateTextWindow();
// Builds the bar again when asked for another mode.
void guiCreateSideToolbar(int mode);
// 1 docked, 0 floating.
void guiCreateStatusBox(int docked);
void guiCreateDrawingWindow();
void guiShowMenuToolbar();
void guiShowStatusLine2();
void guiShowTextWindow();
void guiShowSideToolbar();
void guiShowStatusBox();
// Shows the status box as it was made (docked or floating) and paints it.
void guiShowStatusBoxAsMade();
void guiHideMenuToolbar();
void guiHideStatusLine2();
void guiHideTextWindow();
void guiHideSideToolbar();
void guiHideStatusBox();
void guiDestroyMenuToolbar();
void guiDestroyStatusLine2();
void guiDestroyTextWindow();
void guiDestroySideToolbar();
void guiDestroyStatusBox();
void guiDestroyDrawingWindow();
void guiPlaceMenuToolbar();
void guiPlaceStatusLine2();
void guiPlaceTextWindow();
void guiPlaceSideToolbar();
void guiPlaceStatusBox();
void guiPlaceDrawingWindow();

bool guiMenuToolbarCreated();
bool guiMenuToolbarShown();
bool guiStatusLine2Created();
bool guiStatusLine2Shown();
bool guiTextWindowCreated();
bool guiTextWindowShown();
bool guiSideToolbarCreated();
bool guiSideToolbarShown();
bool guiStatusBoxCreated();
bool guiStatusBoxShown();
bool guiDrawingWindowCreated();

// Each flag shows (1) or hides (0) its bar, in this order; then the layout.
void guiSetBars(int statusLine1, int statusLine2, int textWindow, int statusBox, int sideToolbar);
// Places every bar and the drawing window for the main window's client size.
void guiLayoutBars();
// Start-up: the bars and the drawing window by [display options]; true.
bool guiLoadDisplayOptions();
// After the display device exists: the status box by [display options]
// (once; a later start of the display device leaves the status box as the
// user left it).
void guiLoadStatusBoxOption();
// Close-down: [display options] written (nothing in the minimum and full
// screen layouts) and the bars destroyed.
void guiSaveDisplayOptions();
// The display-mode command: 1 normal, 2 simple, 3 presentation, 4 minimum,
// 5 full screen; 11 to 15 the same without the notice.
void guiSetDisplayMode(int code);
void yvSetDisplayMode(int& code);
