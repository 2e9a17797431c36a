#include "viewer/viewer_app.h"

#include "viewer/data_model.h"
#include "viewer/pending.h"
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
  const IntPair size = (*dataModel_->currentViewMode())->windowSize();
  windowWidth_ = size.x;
  windowHeight_ = size.y;
  // The logo, the pop-up menus (skipped while they are switched off) and the
  // icon buttons come with the window's furniture.
  YV_PENDING();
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
  int item = kModelViewItem;
  for (const StartMode& mode : kStartModes)
    if (initial == mode.name) item = mode.item;
  dispatchEvent(5000, 0, 0, item, 0, nullptr);
}

void CViewerApp::dispatchEvent(int, double, double, int, int, const int*) {
  // Menu check marks and the selected icon button come with the menus.
  YV_PENDING();
}

void CViewerApp::drawOverlay() {
  // Icon buttons, logo and status text come with the window's furniture.
  YV_PENDING();
}

int CViewerApp::takeClickedButton() {
  const int button = clickedButton_;
  clickedButton_ = 0;
  return button;
}

void CViewerApp::reshape(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
}

}  // namespace vz
