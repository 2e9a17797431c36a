#pragma once
// Start and end of the windowing toolkit: the window table, the classes, the
// main window (index 1) at its saved place, the colour pens; the creators of
// every other toolkit window; the main menu.
#include <cstdint>
#include <string>

#include "gui/window_table.h"

// Style words of the creators (the window system's values).
inline constexpr std::uint32_t kStyleChild = 0x40000000u;
inline constexpr std::uint32_t kStylePopup = 0x80000000u;
inline constexpr std::uint32_t kStyleVisible = 0x10000000u;
inline constexpr std::uint32_t kStyleClipChildren = 0x02000000u;
inline constexpr std::uint32_t kStyleBorder = 0x00800000u;
inline constexpr std::uint32_t kStyleCaption = 0x00C00000u;
inline constexpr std::uint32_t kStyleSystemMenu = 0x00080000u;
inline constexpr std::uint32_t kStyleSizingFrame = 0x00040000u;
inline constexpr std::uint32_t kStyleMinimizeBox = 0x00020000u;
inline constexpr std::uint32_t kStyleMaximizeBox = 0x00010000u;
inline constexpr std::uint32_t kStyleOverlappedWindow =
    kStyleCaption | kStyleSystemMenu | kStyleSizingFrame | kStyleMinimizeBox | kStyleMaximizeBox;
// The default popup of toolboxes and the status box (style 0).
inline constexpr std::uint32_t kStyleDefaultPopup = kStylePopup | kStyleCaption | kStyleSystemMenu |
                                                    kStyleSizingFrame | kStyleMinimizeBox |
                                                    kStyleMaximizeBox;
inline constexpr int kMinimumWindowSide = 4;
inline constexpr int kMainBackground = 251;
inline constexpr int kAllButtonsCommand = 1002;
inline constexpr int kStatusBoxTitleMessage = 2764;
inline constexpr const char* kMainMenuName = "yorvane";
inline constexpr const char* kDisplayOptionsSection = "display options";

// Display metrics read from the main window's device context.
struct Gx_Display_Metrics {
  int bitsPerPixel = 0;
  int planes = 0;
  int colourBits = 0;  // below 9: a palette display
  int colours = 0;
  int paletteSize = 0;
  int reservedEntries = 0;
  int colourResolution = 0;
  int verticalResolution = 0;
  int horizontalResolution = 0;
};
extern Gx_Display_Metrics gxDisplayMetrics;

// 1 on success (a second call returns 1 at once), 0 when the main window did
// not get index 1.
int gxInitGUI();
void gxCloseGUI();
void gxSetProgramTitle(const std::string& text);
const std::string& gxProgramTitle();
// Shows the main window: [display options] "normal" non-zero normally, 0
// maximized.
void gxShowMainWindow();
void gxScreenResolution(int& horizontal, int& vertical);

// Creators: each returns the new index, or -1 when the parent index is
// negative, not below the count or not in use (or the window cannot be made).
int gxCreateMainWindow(int parent, int x, int y, int w, int h, std::uint32_t background,
                       std::uint32_t style, GxExposeCallback expose, GxSecondCallback second);
int gxCreateDialogWindow(int parent, int x, int y, int w, int h, std::uint32_t background,
                         std::uint32_t style, int plainFrame, GxExposeCallback expose,
                         GxSecondCallback second);
int gxCreateToolbox(int parent, int x, int y, int w, int h, std::uint32_t background,
                    std::uint32_t style, GxExposeCallback expose, GxSecondCallback second);
int gxCreateStatusBoxWindow(int parent, int x, int y, int w, int h, std::uint32_t background,
                            std::uint32_t style, GxExposeCallback expose, GxSecondCallback second);
int gxCreateDrawingWindow(int x, int y, int w, int h);
int gxCreateGraphicWindow(int parent, int x, int y, int w, int h, int border);
// An up-down control on the buddy window (an edit box), placed at its right
// and keeping the buddy's number; its control id is its window-table index.
// The range is minimum .. maximum (16-bit words), the position as given.
int gxCreateSpin(int parent, GxHandle buddy, int w, int h, int minimum, int maximum, int position);
void gxToolboxOffsets(int& x, int& y);
// The drawing window's handle and device context (the display layer draws
// through them); 0 before it exists.
GxHandle gxDrawingWindowHandle();
GxDc gxDrawingWindowDC();
// The menu handle word of the last toolbox's own system menu (0 none).
unsigned gxToolboxSystemMenu();

// Menus.
void gxLoadMenu(int index, const char* name);
void gxSetDialogMenu(int index, const char* name);
void gxLoadMainMenu();
void gxShowMainMenu(int flag);
int gxMainMenuShown();
void gxPopupMenu(const char* name);
void gxEnableTopMenus(int flag);
// The menu handle word of the main menu (0 before it is loaded).
unsigned gxMainMenu();
