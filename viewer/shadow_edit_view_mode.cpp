/*
 * Collects the corners of a polygon from left clicks and draws the unfinished outline over the
 * scene as a rubber band that ends at the cursor. Corners gather in points_ as window pixels
 * counted from the bottom, and handPointsToLayout passes them to the layout and empties the list,
 * so a non-empty points_ means an edit is under way. Closing the polygon, resetting it and loading
 * it from the profile share that one path. The layout is looked up by name in init and clone, and
 * without one the points are simply dropped.
 */
#include "viewer/shadow_edit_view_mode.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "viewer/data_model.h"
#include "viewer/gl_passes.h"
#include "viewer/scene_object.h"

namespace vz {
namespace {

constexpr const char* kSection = "SCENE2D";
// A click this near the first corner (in pixels) closes the polygon.
constexpr double kCloseDistance = 5.0;

std::string pointKey(int i, char axis) {
  char key[40];
  std::snprintf(key, sizeof key, "ShadowPoint%d%c", i, axis);
  return key;
}

}  // namespace

// The first object with the name ends the search, and if it is not a CLayout2D the cast leaves
// layout_ null.
void CShadowEditViewMode::findLayout() {
  layout_ = nullptr;
  for (CRenderObject* object : owner_->layoutObjects()) {
    if (object->name() == "LAYOUT2D") {
      layout_ = dynamic_cast<CLayout2D*>(object);
      break;
    }
  }
}

bool CShadowEditViewMode::init() {
  CViewMode::init();
  readBackground();
  findLayout();
  return true;
}

void CShadowEditViewMode::enter(CViewMode* previous, int copySettings) {
  CEnteredViewMode::enter(previous, copySettings);
  // This also throws away corners left over from an edit that was never closed.
  resetShadowPoints();
}

CViewMode* CShadowEditViewMode::clone(CDataModel* newOwner) const {
  auto* copy = new CShadowEditViewMode(name_, newOwner);
  copy->assign(*this);
  copy->background_ = background_;
  copy->loaded_ = loaded_;
  // layout_ points to an object of the owner's list, so the copy has to look up the one that
  // belongs to its new owner.
  copy->findLayout();
  return copy;
}

Vector3 CShadowEditViewMode::windowPoint(double x, double y) const {
  const int fixup = viewerWindowState().internalWindowFixup;
  // Turns y upwards to match the projection in drawScene: in a window 600 high with a fixup of 0,
  // a mouse y of 10 becomes 590. The constant z adds nothing to the distance between two clicks.
  return {x, windowSize_.y - y + fixup, -1.0};
}

void CShadowEditViewMode::handPointsToLayout() {
  if (layout_ != nullptr) layout_->setPoints(points_);
  points_.clear();
}

void CShadowEditViewMode::resetShadowPoints() {
  points_.assign(3, Vector3{0, 0, 0});
  handPointsToLayout();
}

void CShadowEditViewMode::loadShadowPoints() {
  if (loaded_) return;
  // Set before LoadPosition is read, so a run that finds it 0 does not look again.
  loaded_ = true;
  CProfile& profile = *owner_->getProfile();
  int load = 0;
  profile.getInt(kSection, "LoadPosition", &load);
  if (load == 0) return;
  int count = 0;
  profile.getInt(kSection, "NumShadowPoints", &count);
  points_.clear();
  for (int i = 0; i < count; ++i) {
    Vector3 p;
    profile.getDouble(kSection, pointKey(i, 'X'), &p.x);
    profile.getDouble(kSection, pointKey(i, 'Y'), &p.y);
    profile.getDouble(kSection, pointKey(i, 'Z'), &p.z);
    points_.push_back(p);
  }
  handPointsToLayout();
}

void CShadowEditViewMode::saveShadowPoints() {
  CProfile& profile = *owner_->getProfile();
  // Without a layout a count of 0 is stored. Point keys above the new count are not touched here,
  // and loadShadowPoints reads only as far as the count.
  const int count = layout_ != nullptr ? layout_->pointCount() : 0;
  profile.setInt(kSection, "NumShadowPoints", &count);
  for (int i = 0; i < count; ++i) {
    const Vector3 p = layout_->point(i);
    profile.setDouble(kSection, pointKey(i, 'X'), &p.x);
    profile.setDouble(kSection, pointKey(i, 'Y'), &p.y);
    profile.setDouble(kSection, pointKey(i, 'Z'), &p.z);
  }
}

void CShadowEditViewMode::backToPhoto() { owner_->setViewMode(modeName::kPhoto); }

int CShadowEditViewMode::handleEvent(int code, double x, double y, int key, int modifiers,
                                     const int* mouse) {
  switch (code) {
    case event::kLeftButton: {
      if (key != 0) break;  // a release
      const Vector3 p = windowPoint(x, y);
      // Closing is tested only once two corners exist, so a second click close to the first adds a
      // corner.
      if (points_.size() > 1) {
        const Vector3& first = points_.front();
        const double d =
            std::sqrt((p.x - first.x) * (p.x - first.x) + (p.y - first.y) * (p.y - first.y) +
                      (p.z - first.z) * (p.z - first.z));
        // With the first corner at (100, 100), a click at (103, 104) is exactly 5 away and closes
        // the polygon. The closing click itself is not added as a corner.
        if (d <= kCloseDistance) {
          // Must come before the hand-over, which clears points_ and leaves the reference first
          // dangling.
          cursorPoint_ = first;
          handPointsToLayout();
          backToPhoto();
          break;
        }
      }
      points_.push_back(p);
      break;
    }
    case event::kPassiveMotion:
      // With no corner set the cursor point is zero, which drawScene reads as no cursor to draw
      // to.
      if (points_.empty())
        cursorPoint_ = {0, 0, 0};
      else if (mouse != nullptr)
        cursorPoint_ = windowPoint(mouse[0], mouse[1]);
      break;
    case event::kDelete:
      resetShadowPoints();
      backToPhoto();
      break;
    case event::kMenu:
      if (parent() != nullptr) parent()->handleEvent(code, x, y, key, modifiers, mouse);
      break;
    default: break;
  }
  return 0;
}

void CShadowEditViewMode::setProjection() {
  if (parent() != nullptr)
    parent()->setProjection();
  else
    CViewMode::setProjection();
}

void CShadowEditViewMode::setSceneProjection() {
  if (parent() != nullptr)
    parent()->setSceneProjection();
  else
    CViewMode::setSceneProjection();
}

void CShadowEditViewMode::drawScene() {
  CEnteredViewMode::drawScene();
  if (points_.empty()) return;
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // One unit is one pixel with the origin at the bottom left, so the points of windowPoint can be
  // drawn as they are.
  glOrtho(0, windowSize_.x, 0, windowSize_.y, -1, 1);
  const gl_passes::OverlayState saved = gl_passes::beginOverlay();
  glColor3d(0.85, 0, 0);
  glBegin(GL_LINE_STRIP);
  for (const Vector3& p : points_) glVertex2d(p.x, p.y);
  const Vector3& c = cursorPoint_;
  if (c.x != 0 || c.y != 0 || c.z != 0) glVertex2d(c.x, c.y);
  glEnd();
  gl_passes::endOverlay(saved);
  // The pops mirror the pushes: the projection matrix is still current here, and the modelview
  // matrix comes back only after the mode is switched.
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

}  // namespace vz
