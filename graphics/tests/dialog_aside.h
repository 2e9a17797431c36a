#pragma once
// An option dialog that stays on screen after its choice stands over the
// middle of the drawing window; to point at what it covers, the user drags
// it by its caption to the right of the drawing window first.
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/toolkit_handles.h"
#include "gui/window_table.h"
#include "platform/window/metrics.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace yv::test {

// A step for the dialog that waits next: the drag of its caption (grabbed
// in its middle, clear of the system menu and the close box).
inline void dragDialogBeside(pl::Window drawing) {
  lookAtDialog([drawing](int row) {
    const pl::Window dialog = toWindow(gxWindowHandle(dlgRowWindow(row)));
    const pl::Rect shown = pl::windowRect(dialog);
    const pl::Rect area = pl::windowRect(drawing);
    const pl::Point grip =
        pl::screenToClient(dialog, {(shown.left + shown.right) / 2,
                                    shown.top + pl::systemMetric(pl::Metric::captionHeight) / 2});
    pl::test::drag(dialog, {grip, {grip.x + area.right - shown.left + 10, grip.y}});
  });
}

}  // namespace yv::test
