#pragma once
// The toolkit's window table and event record. Every window the toolkit makes
// for itself (main window, drawing window, toolboxes, the status box, dialog
// boxes, graphic areas, spin controls) is an entry of gxWindowTable and is
// named by its index; entry 0 stands for the screen, entry 1 is the main
// window. Every toolkit window procedure leaves the outcome of the message it
// handled in gxEventState, as one of the event codes below or a command id.
//
// Window handles and device contexts are kept as the window system's 32-bit
// handle words (0: none), so engine code can hold them without the system
// layer's headers.
#include <cstdint>
#include <vector>

using GxHandle = std::uint32_t;  // a window handle word; 0 none
using GxDc = std::uint32_t;      // a device-context handle word; 0 none
using GxObject = std::uint32_t;  // a drawing-object handle word; 0 none
using GxExposeCallback = void (*)(int index);
using GxSecondCallback = void (*)(int index);

// Event codes (0 and above: a command id).
inline constexpr int G_RIGHT_UP = -1;
inline constexpr int G_MIDDLE_UP = -2;
inline constexpr int G_LEFT_UP = -3;
inline constexpr int G_RIGHT_DOWN = -4;
inline constexpr int G_MIDDLE_DOWN = -5;
inline constexpr int G_LEFT_DOWN = -6;
inline constexpr int G_MOTION = -7;
inline constexpr int G_ENTER = -8;
inline constexpr int G_LEAVE = -9;
inline constexpr int G_EXPOSE = -10;
inline constexpr int G_KBD = -11;
inline constexpr int G_NO_WINDOW = -12;
inline constexpr int G_NONE = -13;
inline constexpr int G_CLOSE = -15;
inline constexpr int G_QUIT = -16;
inline constexpr int G_CHAR = -17;

// The value a typed Enter leaves in the x-or-value field.
inline constexpr int kEnterKeyValue = 272;

struct Gx_Window_Entry {
  GxHandle window = 0;
  int parent = 0;  // index of the entry the window was created in
  int width = 0;   // as last set through the toolkit
  int height = 0;
  std::uint32_t background = 0;  // 0x00BBGGRR
  unsigned char inUse = 0;
  unsigned char shown = 0;
  GxDc dc = 0;  // obtained once, kept for the window's life
  GxExposeCallback expose = nullptr;
  GxSecondCallback second = nullptr;  // stored, never called
};

struct Gx_Window_Table {
  std::vector<Gx_Window_Entry> entries;  // size() is the capacity
  int count = 0;                         // index positions handed out so far
};

struct Gx_Event_State {
  int code = G_NONE;    // an event code or a command id
  int x = 0;            // x in client pixels, or a value (272 for Enter)
  int y = 0;            // y in client pixels
  GxHandle window = 0;  // the window whose procedure ran last
};

// Capacity steps of the window table.
inline constexpr int kWindowTableStep = 30;
// Index of the main window.
inline constexpr int kMainWindowIndex = 1;
// What gxFindWindow answers for an unknown handle.
inline constexpr int kNoWindowIndex = -12;

extern Gx_Window_Table gxWindowTable;
extern Gx_Event_State gxEventState;
extern GxHandle hwndMain;
// The text device context (the main window's), used for all text measuring.
extern GxDc gxTextDC;
// Set when the main window, its pens and its button images exist.
extern int gxToolkitUp;

// ---- index operations
int gxNewWindowEntry();
int gxFindWindow(GxHandle handle);
// -1 when the index is outside 1 .. count-1 (in use is not checked).
GxHandle gxWindowHandle(int index);
bool gxWindowInUse(int index);
int gxWindowParent(int index);
void gxDestroyWindow(int index);
void gxShowWindow(int index);
void gxSetShowNoActivate(int flag);
void gxHideWindow(int index);
void gxClientSize(int index, int& w, int& h);
void gxWindowSize(int index, int& w, int& h);
void gxWindowOrigin(int index, int& x, int& y);
void gxWindowPosition(int index, int& x, int& y);
void gxMoveWindow(int index, int x, int y, int w, int h);
void gxMoveWindowFramed(int index, int x, int y, int w, int h);
void gxRaiseWindow(int index);
void gxBringToTop(int index);
void gxMoveWindowHandle(GxHandle handle, int x, int y);
void gxSetFocus(int index);
void gxInvalidate(int index);
void gxDisableWindow(int index);
void gxEnableWindow(int index);
void gxCapture(int index);
void gxReleaseCapture();
void gxAcceptFiles(int index, int flag);
GxDc gxWindowDC(int index);
GxDc gxGetDC(int index);
void gxReleaseDC(int index, GxDc dc);
GxObject gxSelectObject(int index, GxObject object);
void gxDestroyMain();

namespace yv {
// Makes the table with entry 0 (the screen) and count 1; frees it.
void makeWindowTable();
void freeWindowTable();
// True when index names an entry (0 .. count-1).
bool validWindowIndex(int index);
}  // namespace yv
