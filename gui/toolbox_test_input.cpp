/*
 * Finds the button through the toolbox model and clicks the middle of its client area. Buttons
 * without a window are passed over, the search goes on through further toolboxes of the same
 * title, and the first match ends it.
 */
#include "gui/toolbox_test_input.h"

#include "gui/toolkit_handles.h"
#include "platform/window/test.h"
#include "platform/window/window.h"
#include "shell/toolbox_model.h"

namespace yv::test {
bool clickToolboxButton(const std::string& toolboxTitle, const std::string& command) {
  const int wanted = tbFindCommand(command);
  for (const Toolbox& t : Toolbox_Model.toolboxes) {
    if (!t.in_use || t.title.value_or(std::string()) != toolboxTitle) continue;
    for (const ToolboxButton& b : t.buttons) {
      if (b.command != wanted || b.window == 0) continue;
      const pl::Window button = yv::toWindow(b.window);
      const pl::Rect r = pl::clientRect(button);
      pl::test::click(button, {r.width() / 2, r.height() / 2});
      return true;
    }
  }
  return false;
}
}  // namespace yv::test
