#pragma once
// The thin seam between the viewer and its window library: everything the
// application asks of GLUT goes through CGlutSeam, so the same application
// runs on freeglut in a real window and, in tests, on an off-screen stand-in
// that plays a script of callbacks. The key, button and modifier numbers are
// GLUT's own.
#include <string>

namespace vz {

namespace glut {
// Mouse buttons and their states.
inline constexpr int kLeftButton = 0;
inline constexpr int kMiddleButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kDown = 0;
inline constexpr int kUp = 1;
// Modifier bits.
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
// Special keys.
inline constexpr int kKeyF1 = 1;
inline constexpr int kKeyF2 = 2;
inline constexpr int kKeyLeft = 100;
inline constexpr int kKeyUp = 101;
inline constexpr int kKeyRight = 102;
inline constexpr int kKeyDown = 103;
inline constexpr int kKeyPageUp = 104;
inline constexpr int kKeyPageDown = 105;
inline constexpr int kKeyHome = 106;
inline constexpr int kKeyEnd = 107;
inline constexpr int kKeyInsert = 108;
// Cursors.
inline constexpr int kCursorArrow = 1;
inline constexpr int kCursorWait = 7;
// The display mode asked for: RGBA, double buffer, depth, stencil and
// multisample.
inline constexpr unsigned kDisplayMode = 178;
inline constexpr unsigned kMultisample = 0x80;
}  // namespace glut

// The callbacks the application registers, one per GLUT callback kind.
struct GlutCallbacks {
  void (*display)() = nullptr;
  void (*reshape)(int width, int height) = nullptr;
  void (*idle)() = nullptr;
  void (*keyboard)(unsigned char key, int x, int y) = nullptr;
  void (*special)(int key, int x, int y) = nullptr;
  void (*mouse)(int button, int state, int x, int y) = nullptr;
  void (*motion)(int x, int y) = nullptr;
  void (*passiveMotion)(int x, int y) = nullptr;
  void (*wheel)(int wheel, int direction, int x, int y) = nullptr;
  // The window is being closed (its close box, or a request from outside).
  void (*close)() = nullptr;
};

class CGlutSeam {
 public:
  virtual ~CGlutSeam() = default;
  // Makes the window with the display mode (the multisample bit is dropped
  // where no such visual exists); gives the window id, -1 when it fails.
  virtual int createWindow(const std::string& title, int x, int y, int width, int height,
                           unsigned displayMode) = 0;
  // The system's handle of the window as an int (0 before it exists).
  virtual int windowHandle() = 0;
  virtual void registerCallbacks(const GlutCallbacks& callbacks) = 0;
  virtual void addTimer(int millis, void (*callback)(int value), int value) = 0;
  virtual void postRedisplay() = 0;
  virtual void swapBuffers() = 0;
  virtual void fullScreen() = 0;
  virtual void positionWindow(int x, int y) = 0;
  virtual void reshapeWindow(int width, int height) = 0;
  virtual void setWindowTitle(const std::string& title) = 0;
  virtual void setCursor(int cursor) = 0;
  // The modifier bits of the event being handled.
  virtual int modifiers() = 0;
  // Opens the pop-up menu as a right click at (x, y) would.
  virtual void openPopupMenu(int x, int y) = 0;
  // GLUT's pop-up menus: a seam without menus takes these as no-ops (menu
  // id 0). Positions are the 1-based places of the entries in their menu.
  virtual int createMenu(void (*)(int item)) { return 0; }
  virtual void destroyMenu(int) {}
  virtual void setMenu(int) {}
  virtual void addMenuEntry(const std::string&, int) {}
  virtual void addSubMenu(const std::string&, int) {}
  virtual void changeToMenuEntry(int, const std::string&, int) {}
  virtual void changeToSubMenu(int, const std::string&, int) {}
  virtual void attachMenu(int) {}
  virtual void detachMenu(int) {}
  // Draws the text at the current raster position in GLUT's 9 by 15 bitmap
  // font (nothing on a seam without fonts).
  virtual void drawBitmapText(const std::string&) {}
  // Draws the frame at once, outside the event loop: the window stays drawn
  // while a modal dialog runs its own loop (nothing on a seam without
  // drawing).
  virtual void displayNow() {}
  // False on a seam without a GL context: textures are read as pixels
  // only, since the GL texture calls need a context.
  virtual bool makesGlTextures() { return true; }
  // Runs the event loop until leaveMainLoop.
  virtual void mainLoop() = 0;
  virtual void leaveMainLoop() = 0;
  // Asks another program's window to close as its close box would; false
  // when no such window exists (the record that named it was stale).
  virtual bool requestClose(int window) = 0;
};

// The seam the application runs on; set by the program's main or a test.
CGlutSeam*& glutSeam();

// A window that closes as soon as the loop starts: the viewer's run without
// any display (YV_HEADLESS=1). It draws nothing and ends as a closed window.
class CHeadlessSeam : public CGlutSeam {
 public:
  int createWindow(const std::string&, int, int, int, int, unsigned) override { return 1; }
  int windowHandle() override { return 0; }
  void registerCallbacks(const GlutCallbacks& callbacks) override { callbacks_ = callbacks; }
  void addTimer(int, void (*)(int), int) override {}
  void postRedisplay() override {}
  void swapBuffers() override {}
  void fullScreen() override {}
  void positionWindow(int, int) override {}
  void reshapeWindow(int, int) override {}
  void setWindowTitle(const std::string&) override {}
  void setCursor(int) override {}
  int modifiers() override { return 0; }
  void openPopupMenu(int, int) override {}
  void mainLoop() override;
  void leaveMainLoop() override { left_ = true; }
  bool requestClose(int) override { return true; }
  bool makesGlTextures() override { return false; }

 private:
  GlutCallbacks callbacks_;
  bool left_ = false;
};

}  // namespace vz
