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

// The owner of the library's dialogs: the viewer's window, which freeglut
// made on the display, stood for by a window of the platform layer while
// the object lives. The dialogs are centred over the viewer's window and
// kept above it; the viewer's window itself is not disabled meanwhile.
class ViewerOwner {
 public:
  explicit ViewerOwner(int viewerWindow);
  ~ViewerOwner();
  ViewerOwner(const ViewerOwner&) = delete;
  ViewerOwner& operator=(const ViewerOwner&) = delete;
  // kNoWindow when the viewer named no window.
  pl::Window window() const { return window_; }

 private:
  pl::Window window_;
};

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
