// The printing-control dialog: four buttons whose enabling, and the dialog's
// end, the caller decides through its callback.
#include "platform/window/message_box.h"
#include "printlib/dialog_parts.h"
#include "printlib/yvdll_records.h"

#define YVDLL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

enum : int { kOk = 1, kCancel = 2, kSetup = 3, kOptions = 4, kPreview = 5, kPrint = 6 };
// Events the callback gets: the dialog opened, then one per button 3 to 6.
constexpr int kOpened = 11;
constexpr int kFirstButtonEvent = 12;

pl::DialogTemplate printControlTemplate() {
  using yvdll::buttonItem;
  pl::DialogTemplate t;
  t.title = "Yorvane Printing Control";
  t.width = 159;
  t.height = 115;
  t.items = {
      buttonItem("Printer Setup", kSetup, 42, 7, 76),
      buttonItem("Print Options", kOptions, 42, 24, 76),
      buttonItem("Print Preview", kPreview, 42, 41, 76),
      buttonItem("Print", kPrint, 42, 59, 76),
      buttonItem("OK", kOk, 54, 94, 50, true),
  };
  return t;
}

// One reply serves the whole dialog: a word the callback leaves alone at one event keeps its value
// from the event before.
struct Print_Control_Dialog {
  PrintControlCallback callback;
  // Cleared once, so a callback that leaves words unset reads as 0.
  PrintControlReply reply{};

  void ask(pl::Window d, int event) {
    callback(event, &reply);
    const int words[] = {reply.enable_setup, reply.enable_options, reply.enable_preview,
                         reply.enable_print};
    // Relies on the ids from kSetup running in the order of words: i = 2 reaches id 5, kPreview. A
    // change to either order must be made in both.
    for (int i = 0; i < 4; ++i) pl::enableWindow(pl::dialogItem(d, kSetup + i), words[i] != 0);
    // The caller's end_result becomes the dialog's result, after the buttons are updated.
    if (reply.end != 0) pl::endDialog(d, reply.end_result);
  }

  pl::LResult print_control_dlg_proc(pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam) {
    if (m == pl::ctl::initDialog) {
      ask(d, kOpened);
      return 1;
    }
    if (m != pl::msg::command) return 0;
    const int id = pl::loWord(wp);
    if (id >= kSetup && id <= kPrint) {
      // Button ids 3 to 6 become events 12 to 15: Print gives 12 + 6 - 3 = 15.
      ask(d, kFirstButtonEvent + id - kSetup);
      return 1;
    }
    // Both end the dialog with 0 without asking the callback; kCancel has no button in the
    // template.
    if (id == kOk || id == kCancel) {
      pl::endDialog(d, 0);
      return 1;
    }
    return 0;
  }
};

}  // namespace

YVDLL_EXPORT int dlg_yv_print_control(void* owner, PrintControlCallback callback) {
  // Refused here because ask calls the callback unchecked.
  if (callback == nullptr) return -1;
  pl::registerControlClasses();
  // The handler below holds a reference to this local, so it has to outlast the dialog.
  Print_Control_Dialog dialog{callback};
  return static_cast<int>(
      pl::dialogBox(printControlTemplate(), yvdll::ownerWindow(owner),
                    [&dialog](pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
                      return dialog.print_control_dlg_proc(d, m, wp, lp);
                    }));
}
