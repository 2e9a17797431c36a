// The main window's title as the shell sets it.
#include "gui/main_title.h"

#include "gui/main_window.h"
#include "gui/toolkit_handles.h"
#include "platform/window/window.h"

void gxSetMainTitle(const std::string& text) {
  gxSetProgramTitle(text);
  if (hwndMain != 0) pl::setWindowText(yv::toWindow(hwndMain), text);
}

namespace yv {
const std::string& mainTitle() { return gxProgramTitle(); }
}  // namespace yv
