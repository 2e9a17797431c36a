/*
 * Clicks a picture strip button through its real window, so a test takes the same path as a user's
 * mouse.
 */
#include "gui/picture_strip_test_input.h"

#include "gui/dlg_values.h"
#include "gui/picture_strip.h"
#include "gui/toolkit_handles.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace yv::test {
bool clickPictureStripButton(int id) {
  if (!Picture_Strip.up || Picture_Strip.row < 0) return false;
  // The strip's dialog row and the button id lead to the window.
  const pl::Window button =
      yv::toWindow(yv::dialogWidgetWindow(Picture_Strip.row, kDlgPushButton, id));
  if (button == pl::kNoWindow) return false;
  const pl::Rect r = pl::clientRect(button);
  pl::test::click(button, {r.width() / 2, r.height() / 2});
  return true;
}
}  // namespace yv::test
