/*
 * Turns key, mouse, menu and timer events into camera moves, light changes and model animation.
 * handleEvent picks a branch by event code, leaves the walking keys to the table kWalkSteps
 * through handleMove, and renews the status text after each event. init and clone both run
 * findWalkObjects, which looks up the scene objects and torch_ among those of the owner. torch_
 * stays null when the scene has no such light, so each use tests it first.
 */
#include "viewer/walk_view_mode.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "viewer/data_model.h"
#include "viewer/glut_app.h"
#include "viewer/glut_seam.h"
#include "viewer/message_pool.h"
#include "viewer/scene_object.h"

namespace vz {
namespace {

constexpr double kPi = 3.14159265358979323846;

// What a key does to the camera.
enum class Move { kForward, kSideways, kUp, kSpin, kTilt };

// A key with its modifiers: kAny stands for every other combination.
constexpr int kAny = -1;
constexpr int kShiftCtrl = glut::kShift | glut::kCtrl;

// The modifiers must equal those of the event exactly. Alt+Shift+Up equals none of the named
// combinations, so it takes the kAny row and moves 0.5 forward, not the 5 of Shift+Up. A kAny row
// must therefore stand last among the rows of its code.
struct WalkStep {
  int code;  // an event code, or 3000 + the lower-case character
  int modifiers;
  Move move;
  double amount;
};

// The first row of the code whose modifiers match (or kAny) applies.
constexpr WalkStep kWalkSteps[] = {
    {event::kUp, kShiftCtrl, Move::kUp, 5.0},
    {event::kUp, glut::kCtrl, Move::kUp, 1.0},
    {event::kUp, glut::kShift, Move::kForward, 5},
    {event::kUp, kAny, Move::kForward, 0.5},
    {event::kDown, kShiftCtrl, Move::kUp, -5.0},
    {event::kDown, glut::kCtrl, Move::kUp, -1.0},
    {event::kDown, glut::kShift, Move::kForward, -5},
    {event::kDown, kAny, Move::kForward, -0.5},
    {event::kLeft, kShiftCtrl, Move::kSideways, 5.0},
    {event::kLeft, glut::kCtrl, Move::kSideways, 0.5},
    {event::kLeft, glut::kShift, Move::kSpin, 10},
    {event::kLeft, kAny, Move::kSpin, 1},
    {event::kRight, kShiftCtrl, Move::kSideways, -5.0},
    {event::kRight, glut::kCtrl, Move::kSideways, -0.5},
    {event::kRight, glut::kShift, Move::kSpin, -10},
    {event::kRight, kAny, Move::kSpin, -1},
    {event::kPageUp, glut::kShift, Move::kTilt, 5},
    {event::kPageUp, kAny, Move::kTilt, 1},
    {event::kPageDown, glut::kShift, Move::kTilt, -5},
    {event::kPageDown, kAny, Move::kTilt, -1},
    {event::kCharacter + 'w', glut::kShift, Move::kForward, 10},
    {event::kCharacter + 'w', kAny, Move::kForward, 0.5},
    {event::kCharacter + 's', glut::kShift, Move::kForward, -10},
    {event::kCharacter + 's', kAny, Move::kForward, -0.5},
    {event::kCharacter + 'a', glut::kShift, Move::kSideways, 10},
    {event::kCharacter + 'a', kAny, Move::kSideways, 0.5},
    {event::kCharacter + 'd', glut::kShift, Move::kSideways, -10},
    {event::kCharacter + 'd', kAny, Move::kSideways, -0.5},
};

// Menu commands of the walk controls of their own; 2017 and 3101 to 3106
// are the options shared with the model view.
enum Command {
  kTorch = 3107,
  kCentringDialog = 3108,
};

// The sign of the amount gives the direction. The table has positive amounts for the left keys and
// negative ones for the right, so one case serves both.
void apply(CCamera& camera, Move move, double amount) {
  switch (move) {
    case Move::kForward: camera.moveX(amount); break;
    case Move::kSideways: camera.moveY(amount); break;
    case Move::kUp: camera.moveZ(amount); break;
    case Move::kSpin: camera.spin(amount); break;
    case Move::kTilt: camera.tilt(amount); break;
  }
}

}  // namespace

CWalkViewMode::CWalkViewMode(std::string name, CDataModel* owner)
    : CModelViewMode(std::move(name), owner) {
  // Both shadows start on; readViewOptions replaces these values with the switches of the profile.
  floorShadow_ = true;
  modelShadow_ = true;
}

// Clears torch_ first, so a repeated search cannot keep an old pointer. A light named TORCH that
// is not a CTorch is passed over and the search goes on to the next.
void CWalkViewMode::findWalkObjects() {
  findSceneObjects();
  torch_ = nullptr;
  for (CRenderObject* light : owner_->lights()) {
    if (light->name() == "TORCH") {
      torch_ = dynamic_cast<CTorch*>(light);
      if (torch_ != nullptr) break;
    }
  }
}

bool CWalkViewMode::init() {
  CCommonViewMode::init();
  findWalkObjects();
  reportMissing();
  if (torch_ == nullptr)
    logWarning("%s without TORCH light: the torch commands do nothing.\n", name_.c_str());
  // camera_ is used without a test from here on, so this call has to come first.
  ensureCamera();
  camera_->fitToModel(model0_, 0, 0, 1600.0);
  // An angle still 0 after the profile was asked counts as not given and becomes 45 degrees.
  double angle = 0;
  owner_->getProfile()->getDouble(name_, "projection_angle", &angle);
  camera_->fieldOfView = angle == 0 ? 45.0 : angle;
  camera_->keepPlacement();
  return true;
}

CViewMode* CWalkViewMode::clone(CDataModel* newOwner) const {
  auto* copy = new CWalkViewMode(name_, newOwner);
  copy->assign(*this);
  // assign cannot bring torch_ along, since it is a private field of this class, which has no
  // assign of its own. The copy searches its own owner and so never points at the torch of this
  // view.
  copy->findWalkObjects();
  copyProxiesTo(*copy, newOwner);
  return copy;
}

void CWalkViewMode::readViewOptions() {
  CProfile& profile = *owner_->getProfile();
  options_.skyBackground = readSwitch(profile, name_, "sky_background");
  options_.axisShown = readSwitch(profile, name_, "axis_state");
  options_.groundMeshShown = readSwitch(profile, name_, "ground_mesh_state");
  floorShadow_ = readSwitch(profile, name_, "shadow_state");
  modelShadow_ = readSwitch(profile, name_, "new_shadow_state");
  int centralize[3] = {0, 0, 0};
  profile.getInt3(name_, "model_centralize", centralize);
  for (int k = 0; k < 3; ++k) modelCentralize_[k] = centralize[k];
  // The first two numbers act as on/off flags, while the third is passed on as a number.
  if (modelProxy_ != nullptr)
    modelProxy_->setAlignment(centralize[0] != 0, centralize[1] != 0, centralize[2]);
  if (torch_ != nullptr) torch_->setOn(false);
}

void CWalkViewMode::drawScene() {
  // The torch is applied before the base class draws, because OpenGL lights vertices with the
  // light state in force when they are issued.
  if (torch_ != nullptr) torch_->applyLight();
  CModelViewMode::drawScene();
}

// readViewOptions comes last and switches the torch off, so the torch is off after a reset
// whatever resetTorch leaves behind.
void CWalkViewMode::reset() {
  CViewMode::reset();
  if (torch_ != nullptr) torch_->resetTorch();
  readViewOptions();
}

// The arc cosine gives only 0 to pi, so the sign of hy selects the half plane: a view along -y has
// c = 0 and hy < 0 and yields -pi/2. The early returns avoid a division by zero and settle
// directions very close to the x axis.
double CWalkViewMode::heading() const {
  if (camera_ == nullptr) return 0;
  const double hx = camera_->target.x - camera_->position().x;
  const double hy = camera_->target.y - camera_->position().y;
  const double d = std::sqrt(hx * hx + hy * hy);
  if (d < 1e-6) return 0;
  const double c = hx / d;
  if (c > 0.999999) return 0;
  if (c < -0.999999) return kPi;
  const double a = std::acos(c);
  return hy < 0 ? -a : a;
}

// Turns the drag into the walking direction, so the light moves relative to the viewer. With a
// heading of pi/2, a is 0 and a drag of dx = 10 changes the x offset by -1; with a heading of 0
// the same drag changes the y offset by +1.
void CWalkViewMode::moveLightByHeading(double dx, double dy) {
  const double a = heading() - kPi / 2;
  lightOffset_[0] += 0.1 * (std::sin(a) * dy - std::cos(a) * dx);
  lightOffset_[1] += 0.1 * (-std::cos(a) * dy - std::sin(a) * dx);
}

// Dividing by the model scale turns scene coordinates back into model units: a height of 1.6 at a
// scale of 0.001 is shown as 1600. Without a camera the eye counts as the origin.
std::string CWalkViewMode::statusText() {
  Vector3 eye = camera_ != nullptr ? camera_->position() : Vector3{};
  const Vector3 scale = owner_->modelScale();
  // A scale of 0 on an axis leaves that coordinate as it is.
  eye.x = scale.x != 0 ? eye.x / scale.x : eye.x;
  eye.y = scale.y != 0 ? eye.y / scale.y : eye.y;
  eye.z = scale.z != 0 ? eye.z / scale.z : eye.z;
  char text[128];
  std::snprintf(text, sizeof text, "eyes position(MM): x(%6.0lf), y(%6.0lf), h(%6.0lf)", eye.x,
                eye.y, eye.z);
  return text;
}

bool CWalkViewMode::handleMove(int code, int key, int modifiers) {
  if (camera_ == nullptr) return false;
  // The mask keeps the argument of tolower within 0 to 255, the range it accepts besides EOF. 'W'
  // and 'w' find the same rows, so the Shift modifier and not the case of the letter selects the
  // larger step.
  const int lookup =
      code == event::kCharacter ? event::kCharacter + std::tolower(key & 0xFF) : code;
  for (const WalkStep& step : kWalkSteps) {
    if (step.code != lookup || (step.modifiers != kAny && step.modifiers != modifiers)) continue;
    apply(*camera_, step.move, step.amount);
    return true;
  }
  return false;
}

void CWalkViewMode::handleCommand(int command) {
  // The shared options get the first chance; a command they handle never reaches the switch.
  if (handleSharedCommand(command, 3100)) return;
  switch (command) {
    case kTorch:
      if (torch_ != nullptr) torch_->setOn(!torch_->isOn());
      break;
    case kCentringDialog: centringDialog(); break;
    default: break;
  }
}

int CWalkViewMode::handleEvent(int code, double x, double y, int key, int modifiers, const int*) {
  if (code == event::kMenu) {
    handleCommand(key);
  } else if (code == event::kLeftDrag) {
    if (modifiers == glut::kAlt) {
      moveLightByHeading(x, y);
    } else if (camera_ != nullptr) {
      // A positive x spins the same way as the right arrow, whose amounts are negative too.
      camera_->spin(-x);
      camera_->tilt(y);
    }
  } else if (code == event::kHome) {
    reset();
  } else if (code == event::kTimer) {
    forEachModel([](CModel& model) { model.advanceFrame(); });
  } else if (!handleMove(code, key, modifiers) && code == event::kCharacter) {
    // Reached only when handleMove found no row for the character, so a walking key never changes
    // the speed. The keys '.' and ',' do the same as '+' and '-'.
    const int delta = key == '+' || key == '.' ? 1 : key == ',' || key == '-' ? -1 : 0;
    if (delta != 0) forEachModel([delta](CModel& model) { model.changeSpeed(delta); });
  }
  // Done for every event, the timer included, so the text follows the eye however it was moved.
  if (glutApplication() != nullptr) glutApplication()->setStatusText(statusText());
  return 0;
}

}  // namespace vz
