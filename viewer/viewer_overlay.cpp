// What the viewer draws over the scene in window coordinates: the five icon
// buttons along the top, the logo at the lower right and the status line at
// the lower left, with the buttons' hit test and their places after a
// reshape.
#include <GL/gl.h>

#include "viewer/built_in_bitmaps.h"
#include "viewer/data_model.h"
#include "viewer/glut_seam.h"
#include "viewer/profile.h"
#include "viewer/view_mode.h"
#include "viewer/viewer_app.h"

namespace vz {
namespace {

struct ButtonPlace {
  int id;
  int resource;
  int x;  // from the left; the exit button's is set by the width
};
constexpr ButtonPlace kButtons[CViewerApp::kIconButtons] = {
    {101, 101, 10}, {102, 301, 60}, {103, 201, 110}, {104, 401, 160}, {105, 100, 0}};
constexpr std::size_t kStatusLimit = 79;
constexpr std::size_t kStatusBuffer = 4095;

}  // namespace

void CViewerApp::loadIconButtons() {
  for (int i = 0; i < kIconButtons; ++i)
    buttons_[std::size_t(i)].load(kButtons[i].id, kButtons[i].resource);
  // Uses the window size, which createWindow has stored by now.
  placeIconButtons();
  selectedButton_ = 0;
  clicked_ = false;
}

void CViewerApp::placeIconButtons() {
  // Positions count from the bottom edge, so a height of 480 puts the row at 430.
  const int y = windowHeight_ - 50;
  for (int i = 0; i < kIconButtons - 1; ++i) buttons_[std::size_t(i)].setPosition(kButtons[i].x, y);
  // A width of 640 puts the last button at 580. At 270 the formula gives 210, and narrower windows
  // keep that value so that it does not slide over the fourth button at 160.
  buttons_[kIconButtons - 1].setPosition(windowWidth_ >= 270 ? windowWidth_ - 60 : 210, y);
}

void CViewerApp::loadLogo() {
  CProfile& profile = *dataModel_->getProfile();
  std::string file;
  profile.getFilePath("SYSTEM", "logo_file", file, profile.resourceDirectory());
  // The built-in bitmap replaces a logo that is not configured or fails to load; placing comes
  // afterwards because it needs the size of the image.
  if (file.empty() || !logo_.loadFile(file)) logo_.loadResource(kLogoBitmap);
  placeLogo();
}

void CViewerApp::placeLogo() {
  int width = 0, height = 0;
  logo_.size(width, height);
  // Right-aligned: a logo 100 wide in a window of 640 starts at 540. One wider than the window
  // starts at 0.
  logo_.setPosition(windowWidth_ - width < 0 ? 0 : windowWidth_ - width, 0);
}

void CViewerApp::reshape(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
  placeIconButtons();
  placeLogo();
}

void CViewerApp::selectButton(int index) {
  // Released before the new one is set, so choosing the selected button again leaves it selected.
  buttons_[std::size_t(selectedButton_)].select(false);
  selectedButton_ = index;
  buttons_[std::size_t(index)].select(true);
}

void CViewerApp::buttonHit(double x, double y) {
  const int bx = static_cast<int>(x);
  // Mouse y counts down from the top and button positions up from the bottom: 20 in a window 480
  // high becomes 460.
  const int by = static_cast<int>(windowHeight_ - y);
  const bool fixup = viewerWindowState().internalWindowFixup != 0;
  for (int i = 0; i < kIconButtons; ++i) {
    if (!buttons_[std::size_t(i)].hitTest(bx, by, fixup)) continue;
    selectButton(i);
    clicked_ = true;
    return;
  }
}

void CViewerApp::setStatusText(const std::string& text) {
  std::string line = text.substr(0, kStatusBuffer);
  if (line.size() > kStatusLimit) line.resize(kStatusLimit);
  statusText_ = line;
  redisplay();
}

void CViewerApp::drawOverlay() {
  // Both matrices are saved, because the overlay needs its own projection and no camera, and the
  // caller gets its own back at the end.
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glClear(GL_DEPTH_BUFFER_BIT);
  // One unit is one pixel, with the origin at the lower left.
  glOrtho(0, windowWidth_, 0, windowHeight_, -1, 1);
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_ALPHA_TEST);
  // Drops fully transparent pixels, so the scene shows through them.
  glAlphaFunc(GL_GREATER, 0.0f);
  for (const CIconButton& button : buttons_) button.draw();
  logo_.draw();
  glDisable(GL_ALPHA_TEST);
  if (!statusText_.empty()) {
    const Colour4 background = (*dataModel_->currentViewMode())->backgroundColour();
    // The inverse of the background, white on black for instance. It must be set before
    // glRasterPos2i, which latches the current colour for the bitmap text.
    glColor4d(1 - background.red, 1 - background.green, 1 - background.blue, 1);
    glRasterPos2i(10, 10);
    glutSeam()->drawBitmapText(statusText_);
  }
  glPopAttrib();
  // The projection stack is still the selected one, so it is popped first; the model-view matrix
  // is then popped and stays selected.
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

}  // namespace vz
