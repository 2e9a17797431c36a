#pragma once
// The viewer's window library stand-in for tests: the window is an OSMesa
// buffer, the event loop plays a script of callbacks (keys with modifiers,
// buttons, motion, wheel, timer ticks, reshapes, menu choices, the close
// box) and every swapped frame is kept as a picture.
#include <GL/osmesa.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "viewer/glut_seam.h"

namespace vz::test {

class COffscreenGlut : public CGlutSeam {
 public:
  COffscreenGlut();
  ~COffscreenGlut() override;
  COffscreenGlut(const COffscreenGlut&) = delete;
  COffscreenGlut& operator=(const COffscreenGlut&) = delete;

  // ---- the script, played in order by mainLoop ----
  COffscreenGlut& key(unsigned char key, int modifiers = 0, int x = 10, int y = 10);
  COffscreenGlut& special(int key, int modifiers = 0, int x = 10, int y = 10);
  COffscreenGlut& button(int button, int state, int x, int y, int modifiers = 0);
  COffscreenGlut& motion(int x, int y);
  COffscreenGlut& passiveMotion(int x, int y);
  COffscreenGlut& wheel(int direction, int x, int y, int modifiers = 0);
  COffscreenGlut& ticks(int count);
  COffscreenGlut& reshape(int width, int height);
  COffscreenGlut& menu(int item);
  COffscreenGlut& closeBox();
  // Test code run at that point of the loop, with the window's GL context
  // current (as a command of the viewer would run).
  COffscreenGlut& call(std::function<void()> code);

  // The modifier bits handlers see when a test calls them directly.
  void setModifiers(int modifiers) { modifiers_ = modifiers; }

  // ---- what the application did ----
  const std::vector<pl::Surface>& frames() const { return frames_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& title() const { return title_; }
  unsigned displayMode() const { return displayMode_; }
  bool isFullScreen() const { return fullScreen_; }
  int positionX() const { return x_; }
  int positionY() const { return y_; }
  int popupsOpened() const { return popups_; }
  bool leftLoop() const { return left_; }
  // The pop-up menus the application made: each entry's text, id and, for a
  // submenu entry, the submenu's menu id.
  struct MenuEntry {
    std::string text;
    int id = 0;
    int submenu = 0;
  };
  const std::vector<MenuEntry>& menuEntries(int menu) const { return menus_.at(menu).entries; }
  bool hasMenu(int menu) const { return menus_.count(menu) != 0; }
  int attachedMenu() const { return attached_; }
  std::size_t menuCount() const { return menus_.size(); }
  // The texts the application drew in the bitmap font, in order.
  const std::vector<std::string>& textsDrawn() const { return texts_; }
  // Steps played before the loop was left.
  std::size_t stepsPlayed() const { return played_; }

  // ---- the seam ----
  int createWindow(const std::string& title, int x, int y, int width, int height,
                   unsigned displayMode) override;
  int windowHandle() override { return context_ != nullptr ? 4242 : 0; }
  void registerCallbacks(const GlutCallbacks& callbacks) override { callbacks_ = callbacks; }
  void addTimer(int millis, void (*callback)(int value), int value) override;
  void postRedisplay() override { redisplay_ = true; }
  // A frame drawn from a dialog's loop.
  void displayNow() override {
    redisplay_ = true;
    drawIfAsked();
  }
  void swapBuffers() override;
  void fullScreen() override { fullScreen_ = true; }
  void positionWindow(int x, int y) override;
  void reshapeWindow(int width, int height) override;
  void setWindowTitle(const std::string& title) override { title_ = title; }
  void setCursor(int) override {}
  int modifiers() override { return modifiers_; }
  void openPopupMenu(int, int) override { ++popups_; }
  int createMenu(void (*callback)(int item)) override;
  void destroyMenu(int menu) override { menus_.erase(menu); }
  void setMenu(int menu) override { current_ = menu; }
  void addMenuEntry(const std::string& text, int id) override;
  void addSubMenu(const std::string& text, int submenu) override;
  void changeToMenuEntry(int position, const std::string& text, int id) override;
  void changeToSubMenu(int position, const std::string& text, int submenu) override;
  void attachMenu(int button) override;
  void detachMenu(int button) override;
  // Each letter is drawn as a 9 x 15 cell holding a block (blanks empty).
  void drawBitmapText(const std::string& text) override;
  void mainLoop() override;
  void leaveMainLoop() override { left_ = true; }
  // Windows in `goneWindows` no longer exist: the request is not sent.
  bool requestClose(int window) override {
    for (int gone : goneWindows)
      if (gone == window) return false;
    closeRequests_.push_back(window);
    return true;
  }
  std::vector<int> goneWindows;
  const std::vector<int>& closeRequests() const { return closeRequests_; }

 private:
  enum class Kind {
    Key,
    Special,
    Button,
    Motion,
    Passive,
    Wheel,
    Tick,
    Reshape,
    Menu,
    Close,
    Call
  };
  struct Step {
    Kind kind;
    int a = 0, b = 0, c = 0, d = 0;
    int modifiers = 0;
    std::function<void()> code{};  // Call
  };
  struct Timer {
    void (*callback)(int);
    int value;
  };
  COffscreenGlut& add(Step step);
  void play(const Step& step);
  void resizeBuffer(int width, int height);
  void drawIfAsked();
  // The callback of the menu (the attached one or one below it) holding
  // an entry with the id; null when there is none.
  void (*menuCallbackFor(int menu, int item, int depth) const)(int);
  MenuEntry* entryAt(int position);
  struct RecordedMenu {
    void (*callback)(int) = nullptr;
    std::vector<MenuEntry> entries;
  };
  std::map<int, RecordedMenu> menus_;
  int nextMenu_ = 1, current_ = 0, attached_ = 0;
  std::vector<std::string> texts_;

  std::vector<Step> script_;
  std::vector<Timer> timers_;
  std::vector<pl::Surface> frames_;
  std::vector<unsigned char> buffer_;
  std::vector<int> closeRequests_;
  GlutCallbacks callbacks_;
  OSMesaContext context_ = nullptr;
  std::string title_;
  unsigned displayMode_ = 0;
  int width_ = 0, height_ = 0, x_ = 0, y_ = 0;
  int modifiers_ = 0;
  int popups_ = 0;
  bool fullScreen_ = false;
  bool redisplay_ = false;
  bool left_ = false;
  std::size_t played_ = 0;
};

}  // namespace vz::test
