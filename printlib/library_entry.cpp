// The print preview entry point: an invisible host dialog whose
// initialisation runs the whole preview, then ends the dialog unseen, so that
// the caller's window takes no input while the preview is shown.
#include "platform/window/message_box.h"
#include "platform/window/window.h"
#include "printlib/dialog_parts.h"
#include "printlib/print_preview.h"
#include "printlib/yvdll_exports.h"

#define YVDLL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

pl::DialogTemplate previewHostTemplate() {
  pl::DialogTemplate t;
  t.title = "Dialog";
  t.width = 186;
  t.height = 90;
  t.items = {
      yvdll::buttonItem("OK", pl::id::ok, 129, 7, 50, true),
      yvdll::buttonItem("Cancel", pl::id::cancel, 129, 24, 50),
  };
  return t;
}

// The host's owner would be disabled only once the host is up, which is
// after its initialisation: it is disabled for the preview's time here.
void runDisablingOwner(pl::Window owner, void* printer, void* deviceMode,
                       DrawPageCallback callback) {
  const pl::Window top = pl::isWindow(owner) ? pl::topLevelOf(owner) : pl::kNoWindow;
  const bool wasEnabled = top != pl::kNoWindow && pl::isEnabled(top);
  if (wasEnabled) pl::enableWindow(top, false);
  yvdll::run_print_preview(printer, deviceMode, callback);
  if (wasEnabled && pl::isWindow(top)) pl::enableWindow(top, true);
}

}  // namespace

YVDLL_EXPORT int print_preview_win(void* printer, void* deviceMode, DrawPageCallback callback) {
  pl::registerControlClasses();
  const pl::Window owner = pl::activeWindow();
  const pl::LResult r =
      pl::dialogBox(previewHostTemplate(), owner,
                    [=](pl::Window d, std::uint32_t m, pl::WParam, pl::LParam) -> pl::LResult {
                      if (m != pl::ctl::initDialog) return 0;
                      runDisablingOwner(owner, printer, deviceMode, callback);
                      pl::endDialog(d, yvdll::kPreviewClosed);
                      return 1;
                    });
  return r == -1 ? -1 : yvdll::kPreviewClosed;
}
