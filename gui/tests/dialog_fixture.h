#pragma once
// A toolkit with the control classes and the dialog layer up, fresh for each
// test, and small helpers to look at dialog windows.
#include <string>

#include "gui/dlg_events.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/tests/toolkit_fixture.h"
#include "platform/controls/controls.h"

namespace guitest {

// One control event as the queue gives it.
struct Event {
  int id, value, notification;
  bool operator==(const Event&) const = default;
};

// The oldest queued event (zeros when there is none).
inline Event next() {
  Event e{};
  dlgNextEvent(e.id, e.value, e.notification);
  return e;
}

class Dialogs : public Toolkit {
 protected:
  void SetUp() override {
    Toolkit::SetUp();
    yv::resetDialogLayer();
    pl::registerControlClasses();
    ASSERT_EQ(gxInitGUI(), 1);
    drain();
    ASSERT_TRUE(dlgInit());
  }
  void TearDown() override {
    yv::resetDialogLayer();
    Toolkit::TearDown();
  }
  static pl::Window dialogWindow(int row) { return pl::Window{gxWindowHandle(dlgRowWindow(row))}; }
  static pl::Window window(GxHandle h) { return pl::Window{h}; }
  // A modal dialog 100 x 60 base units with a title.
  static int modal(const char* title = "Test") {
    return dlgCreate(title, 10, 10, 100, 60, nullptr, nullptr);
  }
};

}  // namespace guitest
