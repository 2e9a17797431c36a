// The library's four entry points, the only names it exports. Each runs its
// dialog modally and returns true, whatever the user chose: the effects are
// the changes the dialog made to the viewer's objects or to the three ints.
#include <cstdio>

#include "panel/output_panel.h"
#include "panel/panel_dialogs.h"
#include "platform/controls/controls.h"
#include "platform/window/window.h"
#include "viewer/data_model.h"
#include "viewer/pending.h"

#define PANELOS_EXPORT extern "C" __attribute__((visibility("default")))

namespace vz {

// The library cannot reach the viewer's message log: its unfinished
// services say so on the standard error stream.
void pendingCall(const char* function, const char* /*file*/, int /*line*/) {
  std::fprintf(stderr, "Panelos: Not built yet: %s\n", function);
}

}  // namespace vz

PANELOS_EXPORT bool Panelo_ScaleBackground(vz::CDataModelBase* dataModel) {
  if (dataModel == nullptr) return true;
  pl::registerControlClasses();
  panelos::runScaleBackground(*dataModel);
  return true;
}

PANELOS_EXPORT bool Panelo_Output(vz::CDataModelBase* dataModel) {
  if (dataModel == nullptr) return true;
  pl::registerControlClasses();
  panelos::COutputPanelDlg panel(*dataModel);
  panel.run();
  return true;
}

PANELOS_EXPORT bool Panelo_SetBackGroundColor(vz::CDataModelBase* dataModel) {
  if (dataModel == nullptr) return true;
  pl::registerControlClasses();
  panelos::runBackgroundColour(*dataModel);
  return true;
}

PANELOS_EXPORT bool Panelo_CentCtrl(int ownerWindow, int* settings) {
  if (settings == nullptr) return true;
  pl::registerControlClasses();
  const panelos::ViewerOwner owner(ownerWindow);
  panelos::runCentring(owner.window(), settings);
  return true;
}
