/*
 * Overrides all of CGlutSeam except makesGlTextures(), which therefore keeps answering true here.
 * The menu, bitmap text and displayNow() calls, no-ops in the base class, are overridden too.
 */
#pragma once
// The seam on freeglut: the viewer's real window on the X display, with
// Mesa's OpenGL through GLX.
#include "viewer/glut_seam.h"

namespace vz {

class CFreeglutSeam : public CGlutSeam {
 public:
  // True when the display that DISPLAY names can be opened.
  static bool displayAvailable();

  // CGlutApp passes glut::kDisplayMode, 178, which includes the multisample bit 0x80 (128);
  // without that bit 50 remains.
  int createWindow(const std::string& title, int x, int y, int width, int height,
                   unsigned displayMode) override;
  int windowHandle() override;
  void registerCallbacks(const GlutCallbacks& callbacks) override;
  void addTimer(int millis, void (*callback)(int value), int value) override;
  void postRedisplay() override;
  void displayNow() override;
  void swapBuffers() override;
  void fullScreen() override;
  void positionWindow(int x, int y) override;
  void reshapeWindow(int width, int height) override;
  void setWindowTitle(const std::string& title) override;
  void setCursor(int cursor) override;
  int modifiers() override;
  void openPopupMenu(int x, int y) override;
  int createMenu(void (*callback)(int item)) override;
  void destroyMenu(int menu) override;
  void setMenu(int menu) override;
  void addMenuEntry(const std::string& text, int id) override;
  void addSubMenu(const std::string& text, int submenu) override;
  // The position is the entry's 1-based place in the menu chosen by the last setMenu(), so
  // CGlutMenu selects its menu before it gets here.
  void changeToMenuEntry(int position, const std::string& text, int id) override;
  void changeToSubMenu(int position, const std::string& text, int submenu) override;
  void attachMenu(int button) override;
  void detachMenu(int button) override;
  void drawBitmapText(const std::string& text) override;
  void mainLoop() override;
  void leaveMainLoop() override;
  bool requestClose(int window) override;

 private:
  // Held per object, so a second CFreeglutSeam starts from false again.
  bool initialised_ = false;
};

}  // namespace vz
