// What the library's dialogs share of the viewer: the owner its window
// stands for and its current view mode.
#include "panel/panel_dialogs.h"
#include "platform/window/window.h"
#include "viewer/data_model.h"

namespace panelos {

// The viewer hands its X window id as an int; 0 (or less) names none.
ViewerOwner::ViewerOwner(int viewerWindow)
    : window_(viewerWindow > 0 ? pl::foreignWindow(static_cast<std::uintptr_t>(viewerWindow))
                               : pl::kNoWindow) {}

ViewerOwner::~ViewerOwner() {
  if (window_ != pl::kNoWindow) pl::destroyWindow(window_);
}

vz::CViewMode* currentMode(vz::CDataModelBase& dataModel) {
  vz::CViewMode** slot = dataModel.currentViewMode();
  return slot != nullptr ? *slot : nullptr;
}

}  // namespace panelos
