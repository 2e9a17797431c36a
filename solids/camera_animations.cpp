// Walk-through and fly-over: the 3D view moved along a path curve, the eye
// at each of its points looking ahead along the path (walk-through) or at
// one fixed point (fly-over); each view can be saved as a picture and the
// pictures played again.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entity_picking.h"
#include "database/unit_files.h"
#include "display/camera_view.h"
#include "display/compound_sweep_path.h"
#include "display/curve_points.h"
#include "display/picture_files.h"
#include "display/view_history.h"
#include "geometry/view_records.h"
#include "graphics/axes_icon.h"
#include "graphics/interrupt_polling.h"
#include "graphics/locator_waits.h"
#include "gui/bar_fields.h"
#include "solids/animation_command.h"
#include "solids/animation_commands.h"
#include "solids/animation_keys.h"
#include "solids/camera_path.h"
#include "solids/hidden_line_redraw_question.h"
#include "solids/hidden_line_view.h"
#include "solids/picture_names.h"
#include "solids/picture_player.h"

namespace C = yv::camera;

namespace {

// The twelve items of the command, then the picture file's name in a field
// of its own (the replay item is a check box).
constexpr int kItems = 13;
enum Item {
  kRepeat,
  kWaitKey,
  kHiddenLine,
  kFit,
  kModel,
  kUpX,
  kUpY,
  kUpZ,
  kFrames,
  kPause,
  kSave,
  kReplay,
  kName
};
constexpr int kPrompts[kItems] = {2949, 3507, 1525, 2932, 2933, 1522, 1523,
                                  1524, 2931, 2936, 2937, 2938, 4091};
constexpr int kCheck = 1, kWhole = 2, kReal = 3, kText = 5;
constexpr int kKinds[kItems] = {kCheck, kCheck, kCheck, kCheck, kCheck, kReal, kReal,
                                kReal,  kWhole, kReal,  kCheck, kCheck, kText};
constexpr double kBig = 1e9;
constexpr double kRanges[2 * kItems] = {0, 1,     0,    1,     0,    1,     0,    1, 0,
                                        1, -kBig, kBig, -kBig, kBig, -kBig, kBig, 1, 999,
                                        0, 3600,  0,    1,     0,    1,     0,    0};
constexpr int kWalkTitle = 4089, kFlyTitle = 4090, kWalkSecondTitle = 4089;
constexpr int kPathPrompt = 774, kWrongCurve = 1260;
constexpr int kEyeHeightPrompt = 2975, kLookAheadPrompt = 2972;
constexpr int kPathKind = 6, kOtherPathKind = 7;
constexpr double kDefaultEyeHeight = 10.0, kDefaultLookAhead = 10000.0;
constexpr int kTifKind = 0;
constexpr int kNameChars = 80;

// What one command's dialog keeps from one use to the next.
struct Camera_Dialog_Values {
  double values[kItems];
  std::string name;
};

struct Camera_Dialogs_Record {
  Camera_Dialog_Values walk{{0, 0, 1, 0, 0, 0, 0, 1, 3, 0, 0, 0, 0}, "WALKTXXX.SHA"};
  Camera_Dialog_Values fly{{0, 0, -1, 1, 0, 0, 0, 1, 3, 0, 0, 0, 0}, "FLYOVXXX.SHA"};
};
YV_ENGINE_RECORD(Camera_Dialogs_Record, Camera_Dialogs);

bool on(double v) { return v != 0.0; }

struct Camera_Run {
  bool walk = true;
  bool repeat = false, waitKey = false, save = false;
  int hiddenLine = 0;
  double up[3] = {0, 0, 1};
  int pauseTenths = 0;
  std::string first;  // the full name of the first picture
  double eyeHeight = 0.0, lookAhead = kDefaultLookAhead;
  C::Point3 target;
  int curve = 0;
};

// The dialog; -1 cancelled, else its result word.
int showDialog(bool walk, Camera_Dialog_Values& d) {
  d.values[kSave] = 0;
  d.values[kReplay] = 0;
  int prompts[kItems], kinds[kItems];
  std::copy(std::begin(kPrompts), std::end(kPrompts), prompts);
  std::copy(std::begin(kKinds), std::end(kKinds), kinds);
  // The walk-through has no use for the fit flag: the item is left out, so
  // that no box without a prompt can switch it on.
  if (walk) prompts[kFit] = 0, kinds[kFit] = 0, d.values[kFit] = 0;
  std::string texts[kItems];
  texts[kName] = yv::fixedField(d.name, kNameChars);
  // A text item's value is the length of its text as shown.
  d.values[kName] = static_cast<double>(d.name.size());
  int result = 0;
  Option_Dialog(walk ? kWalkTitle : kFlyTitle, kItems, kinds, prompts, d.values, texts, 1, kRanges,
                result);
  d.name = yv::usedText(texts[kName]);
  return result;
}

void putSettingsBack() {
  View3D_State.fitAfterStep = 0;
  View3D_State.modelAfterStep = 0;
  Camera_Settings.eyeHeight = 1.0;
}

// The picture file's full name in the work folder; empty when it cannot be
// written there.
std::string pictureFile(const std::string& name) {
  std::string field = yv::fixedField(yv::picture_files::inWorkFolder(name), 256);
  int result = 0;
  Open_Unit_File(0, field, kTifKind, result);
  if (result != 0) return {};
  return yv::usedText(field);
}

bool pickPath(int& curve) {
  for (;;) {
    Prompt_Message(kPathPrompt);
    int found = 0, mode = 0;
    double x = 0, y = 0, z = 0;
    Pick_Curve(found, x, y, z, mode);
    if (found < 1 || mode > 2) return false;
    const int kind = Curve_Kind(found);
    if (kind == kPathKind || kind == kOtherPathKind) {
      curve = found;
      return true;
    }
    Show_Message(kWrongCurve);
  }
}

bool askWalkDistances(Camera_Run& r) {
  static double values[2] = {kDefaultEyeHeight, kDefaultLookAhead};
  constexpr int kinds[2] = {kReal, kReal}, prompts[2] = {kEyeHeightPrompt, kLookAheadPrompt};
  constexpr double ranges[4] = {-kBig, kBig, -kBig, kBig};
  std::string texts[2];
  int result = 0;
  Option_Dialog(kWalkSecondTitle, 2, kinds, prompts, values, texts, 1, ranges, result);
  if (result < 0) return false;
  r.eyeHeight = values[0];
  r.lookAhead = values[1];
  return true;
}

bool askFlyTarget(Camera_Run& r) {
  int number = 0, status = 0;
  double x = 0, y = 0, z = 0;
  Get_Point(number, x, y, z, status);
  if (status > 2) return false;
  r.target = {x, y, z};
  return true;
}

bool askFlyEyeHeight(Camera_Run& r) {
  double h = kDefaultEyeHeight;
  int status = 0;
  Ask_Real(kEyeHeightPrompt, kDefaultEyeHeight, h, -kBig, kBig, status);
  if (status > 2) return false;
  r.eyeHeight = h;
  return true;
}

// One view; false when the user stops the run.
bool showView(const Camera_Run& r, const C::Point3& point, const C::Point3& target, int i) {
  const C::Point3& eye = point;
  const C::Point3 look = r.walk ? C::raised(target, r.up, r.eyeHeight) : target;
  const double e[3] = {eye.x, eye.y, eye.z}, t[3] = {look.x, look.y, look.z};
  int key = 0, stop = 0;
  Set_Camera_View(e, t, r.up, i, r.eyeHeight, key);
  if (key != 0) {
    Wait_Key_Prompt(stop);
    if (stop == 1) return false;
  }
  if (r.save) {
    const std::string name = Picture_File_Name(r.first, i);
    yv::picture_files::saveDrawingPicture(name);
  }
  if (r.pauseTenths > 0) {
    int n = r.pauseTenths;
    Pause_For_Key(n);
  }
  if (r.waitKey) {
    Wait_Key_Prompt(stop);
    if (stop == 1) return false;
  }
  Check_Key_Interrupt(stop);
  return stop != 1;
}

void runViews(Camera_Run& r) {
  const std::vector<C::Point3> path = C::pathViewPoints(r.curve);
  if (path.empty()) return;
  const std::vector<C::Point3> targets = r.walk ? C::lookAheadTargets(path, r.lookAhead)
                                                : std::vector<C::Point3>(path.size(), r.target);
  Hidden_Line_Run.displayFlag = r.hiddenLine;
  int mode = 1;
  Draw_Axes_Icon(mode);
  Push_View_History(0);
  int off = 1;
  Set_Interrupt_Off(off);
  Camera_Settings.eyeHeight = r.eyeHeight;
  bool going = true;
  while (going) {
    for (std::size_t i = 0; going && i < path.size(); ++i)
      going = showView(r, path[i], targets[i], static_cast<int>(i) + 1);
    // A repeat with no one to stop it would never end.
    going = going && r.repeat && !no_user_can_answer();
  }
  off = 0;
  Set_Interrupt_Off(off);
  Camera_Settings.eyeHeight = 1.0;
  Animation_End_Redraw();
}

// The dialog's answers taken into the run.
void takeValues(const Camera_Dialog_Values& d, bool walk, Camera_Run& r) {
  const double* v = d.values;
  r.walk = walk;
  r.repeat = on(v[kRepeat]);
  r.waitKey = on(v[kWaitKey]);
  r.save = on(v[kSave]) && !r.repeat;
  r.hiddenLine = on(v[kHiddenLine]) ? 1 : 0;
  View3D_State.fitAfterStep = on(v[kFit]) ? 1 : 0;
  View3D_State.modelAfterStep = on(v[kModel]) ? 1 : 0;
  const double length = std::sqrt(v[kUpX] * v[kUpX] + v[kUpY] * v[kUpY] + v[kUpZ] * v[kUpZ]);
  const double up[3] = {v[kUpX], v[kUpY], v[kUpZ]};
  for (int c = 0; c < 3; ++c) r.up[c] = length > 0 ? up[c] / length : (c == 2 ? 1.0 : 0.0);
  r.pauseTenths = static_cast<int>(std::lround(v[kPause] * 10.0));
}

// Steps 3 to 5: false goes back to the dialog.
bool prepare(Camera_Dialog_Values& d, Camera_Run& r) {
  if (r.save) {
    r.first = pictureFile(d.name);
    if (r.first.empty()) return false;
  }
  if (Hidden_Line_Display_On() && Ask_Hidden_Line_Redraw() == 0) return false;
  if (!r.walk && r.hiddenLine != 0 && !on(d.values[kFit]) && !askFlyEyeHeight(r)) return false;
  if (!pickPath(r.curve)) return false;
  if (r.walk) return askWalkDistances(r);
  return askFlyTarget(r);
}

void cameraCommand(bool walk) {
  Camera_Dialog_Values& d = walk ? Camera_Dialogs.walk : Camera_Dialogs.fly;
  // The fly-over's hidden-line item starts as the display is.
  if (d.values[kHiddenLine] < 0) d.values[kHiddenLine] = Hidden_Line_Display_On() ? 1 : 0;
  for (;;) {
    const int result = showDialog(walk, d);
    if (result < 0) break;
    if (on(d.values[kReplay])) {
      dlgCloseOptionDialogs();
      Play_Animation_Pictures(yv::picture_files::inWorkFolder(d.name));
      break;
    }
    Camera_Run r;
    takeValues(d, walk, r);
    if (!prepare(d, r)) continue;
    dlgCloseOptionDialogs();
    runViews(r);
    break;
  }
  putSettingsBack();
}

}  // namespace

void Walk_Through() { cameraCommand(true); }
void Fly_Over() { cameraCommand(false); }

std::vector<C::Point3> yv::camera::pathViewPoints(int curve) {
  std::vector<C::Point3> points;
  for (const auto& row : yv::sweep::collectPath(curve)) {
    if (static_cast<int>(points.size()) == C::kMostViews) break;
    points.push_back({row.p.x, row.p.y, row.p.z});
  }
  return points;
}
