// Registers the control classes that are not registered yet.
#include "platform/controls/control_classes.h"
#include "platform/controls/controls.h"

namespace pl {

// Walks a table that pairs each class name with the function registering it, and calls the
// function where classInfo finds no class of that name.
void registerControlClasses() {
  struct Entry {
    const char* name;
    void (*reg)();
  };
  // A new control class needs a row here to be registered by this call. The name must be the one
  // its function registers, or the check below looks for the wrong class.
  static const Entry entries[] = {
      {controlClass::button, controls::registerButtonClass},
      {controlClass::edit, controls::registerEditClass},
      {controlClass::label, controls::registerLabelClass},
      {controlClass::listBox, controls::registerListBoxClass},
      {controlClass::comboBox, controls::registerComboBoxClass},
      {controlClass::scrollBar, controls::registerScrollBarClass},
      {controlClass::upDown, controls::registerUpDownClass},
      {controlClass::trackbar, controls::registerTrackbarClass},
      {controlClass::progressBar, controls::registerProgressBarClass},
      {controlClass::toolbar, controls::registerToolbarClass},
      {controlClass::statusBar, controls::registerStatusBarClass},
      {controlClass::rebar, controls::registerRebarClass},
      {controlClass::tooltip, controls::registerTooltipClass},
  };
  for (const Entry& e : entries)
    if (!classInfo(e.name)) e.reg();
}

}  // namespace pl
