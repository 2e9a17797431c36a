// The centring dialog: X, Y and Z boxes and, for Z, the choice of Middle or
// Bottom; OK writes the three ints back, Cancel leaves them.
#include "panel/panel_dialogs.h"
#include "platform/controls/button.h"
#include "printlib/dialog_parts.h"

namespace panelos {
namespace {

using yvdll::buttonItem;
using yvdll::dialogItem;

enum : int {
  kX = 1017,
  kY = 1018,
  kZ = 1019,
  kMiddle = 1020,
  kBottom = 1021,
};

pl::DialogTemplate centringTemplate() {
  pl::DialogTemplate t;
  t.title = "Centralizing Contral Dialog";
  t.width = 162;
  t.height = 67;
  const std::uint32_t box = pl::ws::tabStop | pl::bs::autoCheckBox;
  t.items = {
      buttonItem("OK", kOk, 105, 7, 50, true),
      buttonItem("Cancel", kCancel, 105, 24, 50),
      dialogItem(pl::controlClass::button, "X direction", kX, box, 7, 7, 80, 10),
      dialogItem(pl::controlClass::button, "Y direction", kY, box, 7, 21, 80, 10),
      dialogItem(pl::controlClass::button, "Z direction", kZ, box, 7, 35, 80, 10),
      dialogItem(pl::controlClass::button, "Middle", kMiddle,
                 pl::ws::tabStop | pl::ws::group | pl::bs::autoRadioButton, 19, 49, 40, 10),
      dialogItem(pl::controlClass::button, "Bottom", kBottom, pl::bs::autoRadioButton, 63, 49, 40,
                 10),
  };
  return t;
}

struct CentringDialog {
  // Borrowed from the caller: it must point to at least three ints that outlive the dialog. open
  // reads them and only OK writes to them.
  int* settings;
  bool x = false, y = false, z = false;
  int radio = 0;  // 0 Middle, 1 Bottom, -1 none

  void read(pl::Window d) {
    x = pl::isDialogButtonChecked(d, kX) == 1;
    y = pl::isDialogButtonChecked(d, kY) == 1;
    z = pl::isDialogButtonChecked(d, kZ) == 1;
    // Middle is asked first. With neither button checked the result is -1, which OK turns into 0,
    // the same value as an unticked Z.
    radio = pl::isDialogButtonChecked(d, kMiddle) == 1   ? 0
            : pl::isDialogButtonChecked(d, kBottom) == 1 ? 1
                                                         : -1;
  }
  // Works from the member z, not from the box itself, so open or read must have set z beforehand.
  void enableRadios(pl::Window d) {
    for (int id : {kMiddle, kBottom}) pl::enableWindow(pl::dialogItem(d, id), z);
  }
  // Any non-zero X or Y counts as ticked, and OK stores it as 1: an incoming 5 comes back as 1.
  void open(pl::Window d) {
    x = settings[0] != 0;
    y = settings[1] != 0;
    z = settings[2] != 0;
    // The third int chooses the button (2 Bottom), so that OK without a
    // change gives back what came in.
    radio = settings[2] == 2 ? 1 : 0;
    pl::checkDialogButton(d, kX, x ? 1 : 0);
    pl::checkDialogButton(d, kY, y ? 1 : 0);
    pl::checkDialogButton(d, kZ, z ? 1 : 0);
    // A button is chosen even when Z is off, so that ticking Z later finds Middle already
    // selected.
    pl::checkRadioButton(d, kMiddle, kBottom, radio == 1 ? kBottom : kMiddle);
    enableRadios(d);
  }
  pl::LResult procedure(pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam) {
    if (m == pl::ctl::initDialog) {
      open(d);
      return 1;
    }
    if (m != pl::msg::command) return 0;
    switch (pl::loWord(wp)) {
      // The auto check box has changed its own state before this command arrives, so read sees the
      // new tick and the radio buttons follow it at once.
      case kZ:
        read(d);
        enableRadios(d);
        return 1;
      case kOk:
        read(d);
        settings[0] = x ? 1 : 0;
        settings[1] = y ? 1 : 0;
        // With Z ticked, Middle (0) is stored as 1 and Bottom (1) as 2; with Z off the stored
        // value is 0 whichever button is chosen.
        settings[2] = z ? radio + 1 : 0;
        pl::endDialog(d, kOk);
        return 1;
      case kCancel: pl::endDialog(d, kCancel); return 1;
      default: return 0;
    }
  }
};

}  // namespace

void runCentring(pl::Window owner, int* settings) {
  // The handler below holds this local by reference, which works because dialogBox returns after
  // the dialog has ended.
  CentringDialog dialog{settings};
  pl::dialogBox(centringTemplate(), owner,
                [&dialog](pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
                  return dialog.procedure(d, m, wp, lp);
                });
}

}  // namespace panelos
