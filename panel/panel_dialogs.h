#pragma once
// The library's dialogs and what they share: the viewer's objects they act
// on, reached through the viewer's own class definitions, and the owner the
// viewer's window stands for.
#include "platform/window/types.h"

namespace vz {
class CDataModelBase;
class CViewMode;
}  // namespace vz

namespace panelos {

// Dialog and control numbers the dialogs share.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

// The viewer's window is not a window of the platform layer: the dialogs
// are top-level windows of their own, centred on the screen.
inline pl::Window ownerOf(int /*viewerWindow*/) { return pl::kNoWindow; }

// The data model's current view mode (read again at each use), or null.
vz::CViewMode* currentMode(vz::CDataModelBase& dataModel);

// The scaling panel (dialog 200) on the current view's background scale.
void runScaleBackground(vz::CDataModelBase& dataModel);
// The About box (dialog 100): any command from 1 to 7 ends it.
void runAboutBox(pl::Window owner);
// The platform's colour dialog on the current view's background colour.
void runBackgroundColour(vz::CDataModelBase& dataModel);
// The centring dialog (dialog 206) on three ints: X on, Y on, Z mode.
void runCentring(pl::Window owner, int* settings);

}  // namespace panelos
