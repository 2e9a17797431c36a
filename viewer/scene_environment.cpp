// The environment's keys, its scenery pictures and lists through their
// lifecycle, what it draws of them for the current mode, its turns and the
// projection onto the ground that makes floor shadows.
#include <GL/gl.h>

#include <cmath>

#include "viewer/data_model.h"
#include "viewer/environment_lists.h"
#include "viewer/scene_math.h"
#include "viewer/scene_object.h"

namespace vz {
namespace {

// A turn of the scene moves at most this far in one step.
constexpr double kSceneTurnLimit = 30.0;

// The order fixes the slots of images_: compileScenery takes 0 for the ground, 1 for the wall and
// 2 for the cover.
constexpr const char* kImageKeys[3] = {"img_ground", "img_sky_wall", "img_sky_cover"};

// The key's value when it lies in [low, high], else the default (a missing
// key reads as 0).
double ranged(CProfile& profile, const std::string& section, const char* key, double low,
              double high, double fallback) {
  double value = 0;
  profile.getDouble(section, key, &value);
  // The lower limits passed by readKeys are all 1 or more, so the 0 of a missing key falls outside
  // the range and gives the default.
  return value >= low && value <= high ? value : fallback;
}

// Each component is checked alone: 300, 20, 40 becomes 0, 20, 40.
void readColour(CProfile& profile, const char* key, int (&colour)[3]) {
  int values[3] = {0, 0, 0};
  profile.getInt3("SKY_BACKGROUND", key, values);
  for (int k = 0; k < 3; ++k) colour[k] = values[k] >= 0 && values[k] <= 255 ? values[k] : 0;
}

// Takes the id by reference and sets it to -1, so a repeated call does nothing and callList skips
// the list.
void deleteList(int& id) {
  if (id != -1) glDeleteLists(static_cast<GLuint>(id), 1);
  id = -1;
}

void callList(int id) {
  if (id != -1) glCallList(static_cast<GLuint>(id));
}

}  // namespace

// Deleting lists needs their GL context to be current, so the object has to go before the context
// does.
CEnvironment::~CEnvironment() { releaseGL(); }

void CEnvironment::readKeys() {
  CProfile& p = profile_;
  keys_.groundRepeats = ranged(p, name_, "ground_mat_num", 1, 100, 2);
  keys_.skyWallRadius = ranged(p, name_, "sky_wall_radius", 150, 1000, 300);
  keys_.skyWallHeight = ranged(p, name_, "sky_wall_height", 50, 500, 200);
  keys_.skyWallRepeats = ranged(p, name_, "sky_wall_image_num", 1, 50, 2);
  keys_.skyCoverRepeats = ranged(p, name_, "sky_cover_num", 1, 100, 1);
  readColour(p, "sky_a_colour", keys_.skyA);
  readColour(p, "sky_b_colour", keys_.skyB);
  readColour(p, "floor_colour", keys_.floor);
}

// Reads settings only and makes no GL call. The pictures follow in loadResources and the lists in
// buildDisplayLists, in that order, because the scenery lists take the pictures' texture ids.
bool CEnvironment::load(const std::string&) {
  int texture = 0;
  profile_.getInt(name_, "auto_texture", &texture);
  enabled_ = texture != 0;
  double colour[3] = {0, 0, 0};
  profile_.getDouble3("SYSTEM", "background_color", colour);
  backgroundColour_ = {colour[0], colour[1], colour[2], 1.0};
  // The ground z = 0 through (-10, -10, 0), (10, -10, 0), (10, 10, 0): the
  // normal (p2 - p1) x (p3 - p1) = (0, 0, 400), not normalised.
  const float plane[4] = {0, 0, 400, 0};
  std::copy(plane, plane + 4, groundPlane_);
  readKeys();
  return true;
}

// The plane, background colour and keys are copied by hand after assign, so a further member
// filled by load needs its own line here.
CRenderObject* CEnvironment::clone(CDataModelBase* newOwner) const {
  auto* copy = new CEnvironment(name_, newOwner);
  copy->assign(*this);
  std::copy(groundPlane_, groundPlane_ + 4, copy->groundPlane_);
  copy->backgroundColour_ = backgroundColour_;
  copy->keys_ = keys_;
  return copy;
}

// The result is true even when a picture is missing; compileScenery then passes -1 as its texture.
bool CEnvironment::loadResources() {
  if (!enabled_) return true;
  for (std::size_t k = 0; k < images_.size(); ++k) {
    std::string path;
    profile_.getResourcePath(name_, kImageKeys[k], path);
    images_[k].reset(createImageForFile(path));
    // A picture that does not load leaves its slot empty.
    if (images_[k] != nullptr && !images_[k]->loadTexture(path, true)) images_[k].reset();
  }
  return true;
}

// Pictures and scenery lists go together, since the lists were compiled with the texture ids of
// these pictures.
void CEnvironment::releaseScenery() {
  for (auto& image : images_) image.reset();
  deleteList(groundList_);
  deleteList(skyCoverList_);
  deleteList(skyWallList_);
}

// Overwrites the three ids without deleting what they name, so callers delete the old lists first.
void CEnvironment::compileScenery() {
  auto texture = [this](int k) { return images_[k] != nullptr ? images_[k]->textureId() : -1; };
  groundList_ = environment_lists::ground(keys_, texture(0));
  skyWallList_ = environment_lists::skyWall(keys_, texture(1));
  skyCoverList_ = environment_lists::skyCover(keys_, texture(2));
}

void CEnvironment::setEnabled(bool on) {
  // Set before loadResources, which returns at once while the flag is off.
  enabled_ = on;
  if (on) {
    // The keys are read again, so values changed in the profile since load reach the new scenery
    // lists.
    readKeys();
    loadResources();
    deleteList(groundList_);
    deleteList(skyCoverList_);
    deleteList(skyWallList_);
    compileScenery();
  } else {
    releaseScenery();
  }
}

// Also drops the pictures, so loadResources has to run again before buildDisplayLists if the
// scenery is to have its textures back.
void CEnvironment::releaseGL() {
  releaseScenery();
  deleteList(axesList_);
  deleteList(meshList_);
  deleteList(halfAxesList_);
  deleteList(skyGradientList_);
}

void CEnvironment::buildDisplayLists(bool) {
  deleteList(axesList_);
  deleteList(meshList_);
  deleteList(halfAxesList_);
  deleteList(skyGradientList_);
  axesList_ = environment_lists::axes();
  meshList_ = environment_lists::mesh();
  halfAxesList_ = environment_lists::halfAxes();
  if (enabled_) {
    deleteList(groundList_);
    deleteList(skyCoverList_);
    deleteList(skyWallList_);
    compileScenery();
  }
  // Compiled even when the scenery is off, because drawSkyGradient needs it in just that case.
  skyGradientList_ = environment_lists::skyGradient(keys_);
}

// Callers see a fixed order in which the cover comes before the wall, unlike the picture slots. A
// list not compiled shows as -1.
std::array<int, 7> CEnvironment::listIds() const {
  return {axesList_,     meshList_,    halfAxesList_,   groundList_,
          skyCoverList_, skyWallList_, skyGradientList_};
}

// The step is clamped first, then the sum wrapped: 350 with a delta of 50 becomes 380, then 20.
void CEnvironment::spin(double delta) {
  rotation_[0] = std::fmod(
      rotation_[0] + std::fmin(kSceneTurnLimit, std::fmax(-kSceneTurnLimit, delta)), 360.0);
}

void CEnvironment::tilt(double delta) {
  rotation_[1] = std::fmod(
      rotation_[1] + std::fmin(kSceneTurnLimit, std::fmax(-kSceneTurnLimit, delta)), 360.0);
}

// Each call multiplies the current matrix from the right, so vertices are turned about z first,
// then y, then x. Both x and y use the tilt angle.
void CEnvironment::applyRotation(bool x, bool y, bool z) {
  if (x) glRotated(rotation_[1], 1, 0, 0);
  if (y) glRotated(rotation_[1], 0, 1, 0);
  if (z) glRotated(rotation_[0], 0, 0, 1);
}

void CEnvironment::applyRotationSteps(int m1, int m2, int m3, int angle1, int angle2, int angle3,
                                      int axis1, int axis2, int axis3) {
  const int factors[3] = {m1, m2, m3}, angles[3] = {angle1, angle2, angle3},
            axes[3] = {axis1, axis2, axis3};
  for (int k = 0; k < 3; ++k) {
    if (factors[k] == 0) continue;
    // Selector 1 gives no turn, 2 the tilt and any other value the spin. With factor -1, selector
    // 2, axis 1 and a tilt of 20 the call is glRotated(-20, 1, 0, 0).
    const double angle = angles[k] == 1 ? 0.0 : angles[k] == 2 ? rotation_[1] : rotation_[0];
    glRotated(factors[k] * angle, axes[k] == 1 ? 1 : 0, axes[k] == 2 ? 1 : 0,
              axes[k] != 1 && axes[k] != 2 ? 1 : 0);
  }
}

// Looks the mode up on every call, so a switch of mode shows at the next draw. The result points
// into that mode and is null without an owner or a current mode; callers must check it.
CViewOptions* CEnvironment::options() const {
  CViewMode** mode = owner_ != nullptr ? owner_->currentViewMode() : nullptr;
  return mode != nullptr && *mode != nullptr ? &(*mode)->backgroundScale() : nullptr;
}

void CEnvironment::drawScenery() {
  const CViewOptions* shown = options();
  if (shown == nullptr) return;
  if (shown->axisShown) callList(axesList_);
  if (shown->groundMeshShown) {
    callList(meshList_);
    // Without the axes the mesh keeps its two half lines through the origin.
    if (!shown->axisShown) callList(halfAxesList_);
  }
  if (enabled_ && shown->backSceneShown) {
    callList(groundList_);
    callList(skyCoverList_);
    // The wall alone takes the background scale; the matrix is kept rather
    // than scaled back, so that a scale of 0 leaves no trace.
    const double* s = shown->scale;
    glPushMatrix();
    glScaled(s[0], s[1], s[2]);
    callList(skyWallList_);
    glPopMatrix();
  }
}

void CEnvironment::drawSkyGradient() {
  const CViewOptions* shown = options();
  if (shown == nullptr || !shown->skyBackground) return;
  // The exact opposite of the scenery condition in drawScenery, so gradient and scenery are not
  // both drawn.
  if (!enabled_ || !shown->backSceneShown) callList(skyGradientList_);
}

// The corners run counter-clockwise seen from above, so under GL's default culling the square
// shows from above only. Culling is left off afterwards, whatever it was before.
void CEnvironment::drawShadowReceiver() {
  glEnable(GL_CULL_FACE);
  glColor4f(1, 1, 1, 0);
  glBegin(GL_QUADS);
  glVertex3f(-300, -300, 0);
  glVertex3f(300, -300, 0);
  glVertex3f(300, 300, 0);
  glVertex3f(-300, 300, 0);
  glEnd();
  glDisable(GL_CULL_FACE);
}

void CEnvironment::applyGroundShadowMatrix(const Vector3& light) {
  // The fourth component 0 makes the light a direction, so the shadow rays are parallel.
  const float l[4] = {static_cast<float>(light.x), static_cast<float>(light.y),
                      static_cast<float>(light.z), 0.0f};
  const float* plane = groundPlane_;
  // This becomes the w of each projected point, and the division by w cancels the plane's length
  // of 400. A light with z = 0 makes it 0 and gives no usable projection.
  const float dot = plane[0] * l[0] + plane[1] * l[1] + plane[2] * l[2] + plane[3] * l[3];
  float m[16];
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) m[4 * j + i] = (i == j ? dot : 0.0f) - l[i] * plane[j];
  // The array is column by column, as GL expects. With light (1, 0, 1) the point (2, 3, 5) lands
  // on (-3, 3, 0). The current matrix is changed, so the caller has to save and restore it.
  glMultMatrixf(m);
}

}  // namespace vz
