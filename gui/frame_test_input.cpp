#include "gui/frame_test_input.h"

#include <string>

#include "gui/window_table.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace yv::test {
namespace {
pl::Window mainWindow() { return pl::Window{hwndMain}; }
}  // namespace

void postMenuCommand(int id) {
  pl::postMessage(mainWindow(), pl::msg::command, static_cast<pl::WParam>(id), 0);
}

void postMainWindowClose() { pl::postMessage(mainWindow(), pl::msg::sysCommand, pl::sc::close, 0); }

void postRightPressOnMainWindow() { pl::postMessage(mainWindow(), pl::msg::rightDown, 0, 0); }

void postCharacter(int character) {
  pl::postMessage(mainWindow(), pl::msg::character, static_cast<pl::WParam>(character), 0);
}

const char* mainWindowCaptionShown() {
  static std::string caption;
  caption = pl::windowText(mainWindow());
  return caption.c_str();
}

void mainWindowClientSize(int& width, int& height) { gxClientSize(kMainWindowIndex, width, height); }
}  // namespace yv::test
