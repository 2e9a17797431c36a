/*
 * Connects the GLUT framework's drawing steps and events to whichever view mode is current. Each
 * step follows the data model's pointer afresh, so a change of mode shows at the next call, and
 * the overlay is drawn after the scene. At the start, initialise sends a menu event for the
 * configured mode, so that marks, Controls submenu and buttons agree with it.
 */
#include "viewer/viewer_app.h"

#include "viewer/data_model.h"
#include "viewer/single_viewer.h"
#include "viewer/view_mode.h"

namespace vz {
namespace {

// Menu items of the view modes, as the start mode's marks are set.
struct StartMode {
  const char* name;
  int item;
};
constexpr StartMode kStartModes[] = {
    {modeName::kModel, 2001}, {modeName::kWalk, 2002}, {modeName::kPhoto, 2004}};
constexpr int kModelViewItem = 2001;

}  // namespace

CViewerDisplay::CViewerDisplay(CDataModelBase& dataModel)
    : currentMode_(dataModel.currentViewMode()) {}

void CViewerDisplay::clear() { mode().clearFrame(); }

void CViewerDisplay::background() {
  mode().setProjection();
  mode().preDraw();
}

void CViewerDisplay::camera() { mode().setCamera(); }

void CViewerDisplay::scene() {
  mode().setSceneProjection();
  mode().drawScene();
  glutApplication()->drawOverlay();
}

void CViewerApp::createWindow() {
  CProfile& profile = *dataModel_->getProfile();
  CGlutApp::createWindow();
  recordRunningViewer(dataModel_->window());
  // The size must be known before the logo and buttons load, since both are placed from it.
  const IntPair size = (*dataModel_->currentViewMode())->windowSize();
  windowWidth_ = size.x;
  windowHeight_ = size.y;
  loadLogo();
  buildMenus();
  loadIconButtons();
  // The menu step is done: the guard's confirmation goes to the source at
  // once, so an end by the close box cannot switch the menus off.
  const int one = 1;
  profile.setInt("SYSTEM", "TempMenuWorks", &one);
  copyWorkingToSource();
}

void CViewerApp::initialise() {
  CGlutApp::initialise();
  std::string initial;
  dataModel_->getProfile()->getString("SYSTEM", "initial_view_mode", initial);
  // A name that is not in the table, the zoom mode's included, starts with the model view's marks.
  int item = kModelViewItem;
  for (const StartMode& mode : kStartModes)
    if (initial == mode.name) item = mode.item;
  dispatchEvent(5000, 0, 0, item, 0, nullptr);
}

void CViewerApp::dispatchEvent(int code, double x, double y, int key, int, const int*) {
  // Tested before the menu check, so the icon buttons still react while the menus are off.
  if (code == 1001 && key == 0) buttonHit(x, y);
  if (viewerWindowState().menuDisabled || menus_[kMain] == nullptr) return;
  if (code == 2006) {
    const std::string mode = (*dataModel_->currentViewMode())->name();
    if (mode == modeName::kModel) resetControlMarks(kModelControls);
    if (mode == modeName::kWalk) resetControlMarks(kWalkControls);
  } else if (code == 5000) {
    menuBookkeeping(key);
  }
}

int CViewerApp::takeClickedButton() {
  if (!clicked_) return 0;
  // Clearing the flag as it is read reports each click once; 0 means that there was none.
  clicked_ = false;
  return buttons_[std::size_t(selectedButton_)].id();
}

}  // namespace vz
