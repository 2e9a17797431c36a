/*
 * Replaces the GLUT window system for tests by drawing into memory through OSMesa and playing a
 * prepared script instead of waiting for a user. The test first queues steps; the main loop then
 * announces the size, draws once, and passes each step to the callbacks the program registered,
 * drawing again after a step if asked. Each buffer swap stores a picture in a list that the test
 * can inspect afterwards. A window must be created before anything is drawn, and timers run only
 * when the script contains ticks.
 */
#include "viewer/tests/offscreen_glut.h"

#include <GL/gl.h>

#include "viewer/event_handler.h"
#include "viewer/glut_app.h"

namespace vz::test {

COffscreenGlut::COffscreenGlut() = default;

COffscreenGlut::~COffscreenGlut() {
  if (context_ != nullptr) OSMesaDestroyContext(context_);
}

// Returning the object itself lets a test chain its steps; nothing is played until mainLoop()
// runs.
COffscreenGlut& COffscreenGlut::add(Step step) {
  script_.push_back(step);
  return *this;
}

// All kinds of step share the same few integer fields, and play() reads them back by position. Key
// and special events need only three of them, so a 0 fills the fourth and the modifiers land in
// their own field.
COffscreenGlut& COffscreenGlut::key(unsigned char key, int modifiers, int x, int y) {
  return add({Kind::Key, key, x, y, 0, modifiers});
}
COffscreenGlut& COffscreenGlut::special(int key, int modifiers, int x, int y) {
  return add({Kind::Special, key, x, y, 0, modifiers});
}
COffscreenGlut& COffscreenGlut::button(int button, int state, int x, int y, int modifiers) {
  return add({Kind::Button, button, state, x, y, modifiers});
}
COffscreenGlut& COffscreenGlut::motion(int x, int y) { return add({Kind::Motion, x, y}); }
COffscreenGlut& COffscreenGlut::passiveMotion(int x, int y) { return add({Kind::Passive, x, y}); }
COffscreenGlut& COffscreenGlut::wheel(int direction, int x, int y, int modifiers) {
  return add({Kind::Wheel, direction, x, y, 0, modifiers});
}
// The count is kept in a single step, and drawing is checked once after a step. ticks(6) is
// therefore followed by one check for a redraw, while six calls of ticks(1) are followed by six.
COffscreenGlut& COffscreenGlut::ticks(int count) { return add({Kind::Tick, count}); }
COffscreenGlut& COffscreenGlut::reshape(int width, int height) {
  return add({Kind::Reshape, width, height});
}
COffscreenGlut& COffscreenGlut::menu(int item) { return add({Kind::Menu, item}); }
COffscreenGlut& COffscreenGlut::closeBox() { return add({Kind::Close}); }

COffscreenGlut& COffscreenGlut::call(std::function<void()> code) {
  Step step{Kind::Call};
  step.code = std::move(code);
  return add(std::move(step));
}

// Sizes below 1 become 1, so the buffer is never empty. Assigning may move the memory, so the
// context has to be bound to the new address and size each time; otherwise GL would go on drawing
// into the old block.
void COffscreenGlut::resizeBuffer(int width, int height) {
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
  buffer_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
  OSMesaMakeCurrent(context_, buffer_.data(), GL_UNSIGNED_BYTE, width_, height_);
}

int COffscreenGlut::createWindow(const std::string& title, int x, int y, int width, int height,
                                 unsigned displayMode) {
  title_ = title;
  displayMode_ = displayMode;
  x_ = x;
  y_ = y;
  // Off screen there is no multisample visual: the buffer has depth and stencil.
  context_ = OSMesaCreateContextExt(OSMESA_RGBA, 24, 8, 0, nullptr);
  // Without a context no buffer is bound, and -1 tells the caller that there is no window. Success
  // gives window number 1.
  if (context_ == nullptr) return -1;
  resizeBuffer(width, height);
  return 1;
}

// The delay is ignored: a timer is due at the next tick of the script, which makes runs
// independent of real time.
void COffscreenGlut::addTimer(int, void (*callback)(int), int value) {
  timers_.push_back({callback, value});
}

void COffscreenGlut::positionWindow(int x, int y) {
  x_ = x;
  y_ = y;
}

// Only the buffer changes here; the reshape callback is not called, unlike for a Reshape step. A
// new size also ends full screen.
void COffscreenGlut::reshapeWindow(int width, int height) {
  if (context_ == nullptr) return;
  resizeBuffer(width, height);
  fullScreen_ = false;
}

void COffscreenGlut::swapBuffers() {
  // The buffer is read directly below, so all pending drawing must have reached it first.
  glFinish();
  pl::Surface frame(width_, height_);
  // The buffer's first row is the bottom of the picture.
  for (int y = 0; y < height_; ++y) {
    // With a height of 24, picture row 0 is read from buffer row 23.
    const unsigned char* row =
        buffer_.data() + static_cast<std::size_t>(height_ - 1 - y) * width_ * 4;
    for (int x = 0; x < width_; ++x) {
      const unsigned char* p = row + x * 4;
      // Red, green and blue are packed as 0xRRGGBB and alpha is dropped: 64, 128, 191 becomes
      // 0x4080bf.
      frame.setPixel(x, y, (pl::Pixel{p[0]} << 16) | (pl::Pixel{p[1]} << 8) | p[2]);
    }
  }
  frames_.push_back(std::move(frame));
}

void COffscreenGlut::drawIfAsked() {
  if (left_) return;
  // The idle callback runs before the check, so a redraw it asks for is done in the same round.
  if (callbacks_.idle != nullptr) callbacks_.idle();
  if (redisplay_ && callbacks_.display != nullptr) {
    // The request is cleared before drawing. Clearing it afterwards would lose a new request made
    // by the display callback itself.
    redisplay_ = false;
    callbacks_.display();
  }
}

void COffscreenGlut::play(const Step& step) {
  // The modifiers hold only while the step is played, so that a callback can ask for them, and are
  // cleared at the end.
  modifiers_ = step.modifiers;
  switch (step.kind) {
    case Kind::Key: callbacks_.keyboard(static_cast<unsigned char>(step.a), step.b, step.c); break;
    case Kind::Special: callbacks_.special(step.a, step.b, step.c); break;
    case Kind::Button: callbacks_.mouse(step.a, step.b, step.c, step.d); break;
    case Kind::Motion: callbacks_.motion(step.a, step.b); break;
    case Kind::Passive: callbacks_.passiveMotion(step.a, step.b); break;
    case Kind::Wheel: callbacks_.wheel(0, step.a, step.b, step.c); break;
    case Kind::Tick:
      for (int i = 0; i < step.a && !left_; ++i) {
        std::vector<Timer> due;
        // The due timers are taken out of the list before any is called. A callback that starts
        // its timer again thus adds to the emptied list and fires on the next tick, not endlessly
        // within this one.
        due.swap(timers_);
        for (const Timer& timer : due) timer.callback(timer.value);
      }
      break;
    case Kind::Reshape:
      // The buffer gets its new size first, and the callback receives the stored size, so a
      // request for 0 is announced as 1.
      resizeBuffer(step.a, step.b);
      callbacks_.reshape(width_, height_);
      break;
    case Kind::Menu:
      // The choice reaches the callback of the menu holding it; an item in
      // no menu (or with the menus off) goes to the handler as GLUT's
      // callback would hand it over.
      if (auto callback = menuCallbackFor(attached_, step.a, 0))
        callback(step.a);
      else
        glutApplication()->handler()->onMenu(step.a);
      break;
    case Kind::Close:
      if (callbacks_.close != nullptr) callbacks_.close();
      left_ = true;
      break;
    case Kind::Call: step.code(); break;
  }
  modifiers_ = 0;
}

int COffscreenGlut::createMenu(void (*callback)(int)) {
  const int id = nextMenu_++;
  menus_[id].callback = callback;
  // A new menu becomes the current one, so the entries added next go into it.
  current_ = id;
  return id;
}

// Positions count from 1. With no current menu or a position out of range the result is null, and
// the callers then change nothing. The pointer is good only until entries are added.
COffscreenGlut::MenuEntry* COffscreenGlut::entryAt(int position) {
  auto menu = menus_.find(current_);
  if (menu == menus_.end() || position < 1 ||
      position > static_cast<int>(menu->second.entries.size()))
    return nullptr;
  return &menu->second.entries[std::size_t(position - 1)];
}

void COffscreenGlut::addMenuEntry(const std::string& text, int id) {
  // The check comes first because the [] operator on the map would create a menu for an unknown
  // number.
  if (menus_.count(current_) != 0) menus_[current_].entries.push_back({text, id, 0});
}
void COffscreenGlut::addSubMenu(const std::string& text, int submenu) {
  if (menus_.count(current_) != 0) menus_[current_].entries.push_back({text, 0, submenu});
}
void COffscreenGlut::changeToMenuEntry(int position, const std::string& text, int id) {
  if (MenuEntry* entry = entryAt(position)) *entry = {text, id, 0};
}
void COffscreenGlut::changeToSubMenu(int position, const std::string& text, int submenu) {
  if (MenuEntry* entry = entryAt(position)) *entry = {text, 0, submenu};
}
void COffscreenGlut::attachMenu(int button) {
  if (button == glut::kRightButton) attached_ = current_;
}
void COffscreenGlut::detachMenu(int button) {
  if (button == glut::kRightButton) attached_ = 0;
}

// Searches the menu and its submenus in order of their entries and returns the callback of the
// menu that holds the item directly, not that of the menu above it. The depth limit ends the
// search if menus contain each other in a circle.
void (*COffscreenGlut::menuCallbackFor(int menu, int item, int depth) const)(int) {
  const auto found = menus_.find(menu);
  if (found == menus_.end() || depth > 8) return nullptr;
  for (const MenuEntry& entry : found->second.entries) {
    if (entry.submenu == 0 && entry.id == item) return found->second.callback;
    if (entry.submenu != 0)
      if (auto callback = menuCallbackFor(entry.submenu, item, depth + 1)) return callback;
  }
  return nullptr;
}

void COffscreenGlut::drawBitmapText(const std::string& text) {
  // The text itself is recorded, so tests can compare the words, while the picture shows the same
  // block for every character except the space.
  texts_.push_back(text);
  // A 9 x 15 cell: a 7 x 11 block two rows up, rows of 2 bytes.
  static const std::vector<GLubyte> block = [] {
    std::vector<GLubyte> rows(30, 0);
    for (int row = 2; row < 13; ++row) {
      rows[std::size_t(row * 2)] = 0x7F;
      rows[std::size_t(row * 2 + 1)] = 0x00;
    }
    return rows;
  }();
  static const std::vector<GLubyte> blank(30, 0);
  // Rows are 2 bytes long. With GL's default alignment of 4 each row would be taken as 4 bytes,
  // and 15 rows would read 60 bytes from a block of 30.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const char c : text) glBitmap(9, 15, 0, 0, 9, 0, c == ' ' ? blank.data() : block.data());
}

void COffscreenGlut::mainLoop() {
  // The window is shown: its size is announced, then it is drawn.
  if (callbacks_.reshape != nullptr) callbacks_.reshape(width_, height_);
  // The first drawing is forced, so a display callback that swaps buffers once gives picture 0
  // before any step is played.
  redisplay_ = true;
  drawIfAsked();
  for (const Step& step : script_) {
    // If a step has ended the run, the rest of the script is skipped and the close callback below
    // is not called.
    if (left_) return;
    play(step);
    ++played_;
    drawIfAsked();
  }
  // A script that does not end the run ends as the close box does.
  if (!left_ && callbacks_.close != nullptr) callbacks_.close();
  left_ = true;
}

}  // namespace vz::test
