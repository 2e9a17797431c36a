// The scaling panel: three sliders stretch the background scene along X, Y
// and Z while the user moves them, a lock keeps Y and Z at X, Cancel puts
// the scale at opening back. The About box opens from it.
#include <cstdio>
#include <string>

#include "panel/panel_dialogs.h"
#include "platform/controls/button.h"
#include "platform/controls/label.h"
#include "platform/controls/trackbar.h"
#include "printlib/dialog_parts.h"
#include "viewer/data_model.h"
#include "viewer/view_mode.h"

namespace panelos {
namespace {

using yvdll::buttonItem;
using yvdll::dialogItem;
using yvdll::labelItem;

// The procedure finds the controls by these numbers, so each one must stay unique within the
// dialog. Items the code never addresses, the group box and the axis captions, carry -1 in the
// template instead.
enum : int {
  kAbout = 57664,
  kXValue = 1000,
  kYValue = 1001,
  kZValue = 1002,
  kXSlider = 1004,
  kYSlider = 1005,
  kZSlider = 1006,
  kLock = 1010,
};

// A slider's position times this single-precision hundredth is the scale,
// held as a double.
constexpr double kHundredth = static_cast<double>(0.01f);

pl::DialogTemplate scaleTemplate() {
  pl::DialogTemplate t;
  t.title = "Scaling Contral Panel";
  t.width = 267;
  t.height = 120;
  // Automatic ticks are what make the tick frequency set in open() take effect.
  const std::uint32_t slider = pl::ws::tabStop | pl::tbs::autoTicks;
  t.items = {
      buttonItem("OK", kOk, 210, 7, 50, true),
      buttonItem("Cancel", kCancel, 210, 24, 50),
      buttonItem("&About...", kAbout, 210, 41, 50),
      dialogItem(pl::controlClass::button, " Background Dimensions * scale ratio ", -1,
                 pl::bs::groupBox, 7, 7, 195, 84),
      labelItem("X  *", -1, 14, 24, 16),
      dialogItem(pl::controlClass::trackbar, "", kXSlider, slider, 32, 19, 130, 19),
      labelItem("1.0", kXValue, 168, 24, 28),
      labelItem("Y  *", -1, 14, 46, 16),
      dialogItem(pl::controlClass::trackbar, "", kYSlider, slider, 32, 41, 130, 19),
      labelItem("1.0", kYValue, 168, 46, 28),
      labelItem("Z  *", -1, 14, 68, 16),
      dialogItem(pl::controlClass::trackbar, "", kZSlider, slider, 32, 63, 130, 19),
      labelItem("1.0", kZValue, 168, 68, 28),
      dialogItem(pl::controlClass::button, "Lock on X", kLock,
                 pl::ws::tabStop | pl::bs::autoCheckBox, 14, 98, 80, 12),
  };
  return t;
}

// Three significant digits hide the single-precision step: position 37 gives 0.36999999..., shown
// as "0.37". The g format also drops trailing zeros, so a scale of 1 reads "1" once the dialog has
// opened, not the template's "1.0".
std::string shown(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", 3, value);
  return text;
}

int sliderPosition(double value) { return static_cast<int>(value * 100); }

// The dialog's state for one run. scale holds the values on display, atOpening the ones Cancel
// writes back, and locked mirrors the check box. Changes go into the view as they happen:
// released() and lockClicked() update scale, then the controls, then call applyScale(). OK
// therefore has nothing left to store.
struct ScaleBackgroundDialog {
  vz::CDataModelBase& dataModel;
  double scale[3] = {1, 1, 1};
  double atOpening[3] = {1, 1, 1};
  bool locked = false;

  explicit ScaleBackgroundDialog(vz::CDataModelBase& model) : dataModel(model) {
    // Without a current view both arrays keep 1, and the dialog still opens.
    if (vz::CViewMode* mode = currentMode(dataModel))
      for (int k = 0; k < 3; ++k) scale[k] = atOpening[k] = mode->backgroundScale().scale[k];
  }

  // Into the current view's options; the viewer's window is drawn again
  // from the dialog's loop.
  void applyScale(double x, double y, double z) {
    // The view is looked up on each call and no pointer to it is kept between messages. With no
    // current view the scale is dropped.
    vz::CViewMode* mode = currentMode(dataModel);
    if (mode == nullptr) return;
    double* target = mode->backgroundScale().scale;
    target[0] = x;
    target[1] = y;
    target[2] = z;
  }

  // Writes the dialog's state to the labels and the check box, so callers update scale and locked
  // first.
  void showValues(pl::Window d) {
    const int ids[] = {kXValue, kYValue, kZValue};
    for (int k = 0; k < 3; ++k) pl::setDialogItemText(d, ids[k], shown(scale[k]));
    pl::checkDialogButton(d, kLock, locked ? 1 : 0);
  }

  void setSlider(pl::Window d, int id, double value) {
    pl::sendDialogItemMessage(d, id, pl::tbm::setPos, 1, sliderPosition(value));
  }

  // The value labels are greyed together with their sliders, so a locked axis looks locked as a
  // whole.
  void enableYZ(pl::Window d, bool on) {
    for (int id : {kYSlider, kZSlider, kYValue, kZValue})
      pl::enableWindow(pl::dialogItem(d, id), on);
  }

  void open(pl::Window d) {
    const int sliders[] = {kXSlider, kYSlider, kZSlider};
    for (int k = 0; k < 3; ++k) {
      // The range goes in before the position, because a trackbar holds its position within its
      // range. Positions 0 to 100 stand for scales 0 to 1, with a tick at each tenth.
      pl::sendDialogItemMessage(d, sliders[k], pl::tbm::setRange, 0, pl::makeLParam(0, 100));
      pl::sendDialogItemMessage(d, sliders[k], pl::tbm::setTickFrequency, 10, 0);
      setSlider(d, sliders[k], scale[k]);
    }
    showValues(d);
  }

  // A slider let go: its value, and with the lock on Y and Z follow X.
  void released(pl::Window d, int id) {
    const int position = static_cast<int>(pl::sendDialogItemMessage(d, id, pl::tbm::getPos, 0, 0));
    const double value = position * kHundredth;
    // With the lock on, X is the one slider still enabled, so the lock needs handling in this
    // branch alone.
    if (id == kXSlider) {
      scale[0] = value;
      if (locked) {
        scale[1] = scale[2] = value;
        setSlider(d, kYSlider, value);
        setSlider(d, kZSlider, value);
      }
    } else {
      // The procedure passes one of the three slider ids, so whatever is neither X nor Y here is
      // Z.
      scale[id == kYSlider ? 1 : 2] = value;
    }
    showValues(d);
    applyScale(scale[0], scale[1], scale[2]);
  }

  void lockClicked(pl::Window d) {
    // The box is an automatic check box and has already toggled itself when the click arrives, so
    // its state is read, not inverted.
    locked = pl::isDialogButtonChecked(d, kLock) == 1;
    // Unlocking gives Y and Z back to the user at the values they had under the lock; the scene
    // needs no change.
    if (!locked) {
      enableYZ(d, true);
      return;
    }
    // Y and Z take X's value at once, without waiting for the next move of X. Their former values
    // are not kept, so unlocking does not bring them back.
    scale[1] = scale[2] = scale[0];
    setSlider(d, kYSlider, scale[0]);
    setSlider(d, kZSlider, scale[0]);
    showValues(d);
    enableYZ(d, false);
    applyScale(scale[0], scale[0], scale[0]);
  }

  pl::LResult procedure(pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
    if (m == pl::ctl::initDialog) {
      open(d);
      return 1;
    }
    if (m == pl::ctl::hScroll) {
      // The slider releases the mouse at the end of a drag.
      if (pl::loWord(wp) != pl::tb::thumbPosition) return 1;
      // The message carries the slider's window, not its id, so the id is found by comparing
      // windows.
      const auto slider = static_cast<pl::Window>(lp);
      for (int id : {kXSlider, kYSlider, kZSlider})
        if (pl::dialogItem(d, id) == slider) released(d, id);
      return 1;
    }
    if (m != pl::msg::command) return 0;
    switch (pl::loWord(wp)) {
      case kOk: pl::endDialog(d, kOk); return 1;
      case kCancel:
        // The view already holds the user's changes, so Cancel has to write the opening scale back
        // before the dialog ends.
        applyScale(atOpening[0], atOpening[1], atOpening[2]);
        pl::endDialog(d, kCancel);
        return 1;
      case kAbout: runAboutBox(d); return 1;
      case kLock:
        if (pl::hiWord(wp) == pl::bn::clicked) lockClicked(d);
        return 1;
      default: return 0;
    }
  }
};

}  // namespace

void runScaleBackground(vz::CDataModelBase& dataModel) {
  ScaleBackgroundDialog dialog(dataModel);
  const ViewerOwner owner(dataModel.window());
  pl::dialogBox(scaleTemplate(), owner.window(),
                [&dialog](pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
                  // The lambda refers to the local dialog object, which works because dialogBox is
                  // modal and returns after endDialog. Its result is not needed: both ways of
                  // closing have left the view as it should be.
                  return dialog.procedure(d, m, wp, lp);
                });
}

void runAboutBox(pl::Window owner) {
  pl::DialogTemplate t;
  t.title = "About";
  t.width = 136;
  t.height = 81;
  t.items = {
      buttonItem("OK", kOk, 43, 60, 50, true),
      dialogItem(pl::controlClass::button, "", -1, pl::bs::groupBox, 7, 4, 122, 50),
      dialogItem(pl::controlClass::label, "Panelos Version 1.0", -1, pl::ss::centre, 14, 24, 108,
                 10),
  };
  pl::dialogBox(t, owner, [](pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam) {
    if (m == pl::ctl::initDialog) return pl::LResult{1};
    // A command numbered 1 to 7 closes the box, with that number as its result.
    if (m == pl::msg::command && pl::loWord(wp) >= 1 && pl::loWord(wp) <= 7) {
      pl::endDialog(d, pl::loWord(wp));
      return pl::LResult{1};
    }
    return pl::LResult{0};
  });
}

}  // namespace panelos
