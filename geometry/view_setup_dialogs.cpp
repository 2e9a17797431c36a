// The dialogs of the 3D view set-up: eye, target and up typed or picked, and
// the perspective settings that lead into the key navigation.
#include <cmath>
#include <string>

#include "console/macro_keys.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "geometry/space_vectors.h"
#include "geometry/view_records.h"
#include "geometry/view_setup.h"
#include "graphics/arrow_key_navigation.h"
#include "graphics/input_state.h"
#include "graphics/text_bridges.h"

namespace {

// Option item kinds: 1 check box, 3 real, 6 push button; negative ends the
// dialog when changed or pressed.
constexpr int kCheck = 1, kReal = 3, kExitReal = -3, kExitButton = -6;
constexpr int kResultCancelled = -1;
constexpr int kPointCancelled = 3;  // Get_Point statuses from here on
// Tolerance on the z part of a unit vector: 1 - 1e-5 corresponds to about 0.26 degrees off the z
// axis.
constexpr double kStraightAlongZ = 1e-5;

constexpr int kEyeTitle = 2131;
constexpr int kEyeItems = 13;
// Items count from 1, these arrays from 0. Items 1 to 6 are eye and target, 7 to 9 up; only the up
// values and the two pick buttons end the dialog by themselves.
constexpr int kEyeKinds[kEyeItems] = {kReal, kReal,       kReal,      kReal,     kReal,
                                      kReal, kExitReal,   kExitReal,  kExitReal, kCheck,
                                      kReal, kExitButton, kExitButton};
constexpr int kEyePrompts[kEyeItems] = {1516, 1517, 1518, 1519, 1520, 1521, 1522,
                                        1523, 1524, 1525, 0,    2364, 2365};
constexpr int kPerspectiveItem = 10;
constexpr int kFirstUpItem = 7, kLastUpItem = 9;
constexpr int kPickEyeItem = 12, kPickTargetItem = 13;

constexpr int kSettingsItems = 5;
constexpr int kSettingsTitle = 4005;  // titled with what it sets, not left untitled
constexpr int kSettingsKinds[kSettingsItems] = {kCheck, kCheck, kCheck, kExitButton, kReal};
constexpr int kSettingsPrompts[kSettingsItems] = {1525, 2932, 2933, 2934, 2935};
constexpr int kNewTargetItem = 4;
constexpr double kMostStep = 90.0;
constexpr int kNavigationMessage = 322;
constexpr int kKeysEnded = 3;
constexpr int kCancelArea = 3;  // Run_Macro_Key results from here on end the navigation

double& cell(int c, int n) { return View3D_State.View3D_Eye_Table[c][n - 1]; }

// A picked point; false when the pick was cancelled.
bool pickPoint(int message, double* p) {
  yvDlgCloseOptions();
  Show_Message(message);
  int number = 0, status = 0;
  double x = 0, y = 0, z = 0;
  Get_Point(number, x, y, z, status);
  // p is written only after an accepted pick, so a cancelled one leaves the caller's point as it
  // was.
  if (status >= kPointCancelled) return false;
  p[0] = x;
  p[1] = y;
  p[2] = z;
  return true;
}

void loadEyeValues(int n, double* values) {
  // Relies on the nine table columns from kEyeX on being eye, target and up, each as x, y, z, in
  // the order of the dialog's first nine items.
  for (int c = 0; c < 9; ++c) values[c] = cell(yv::kEyeX + c, n);
  // The check box follows the mode of the current view, not the stored flag, and the flag is then
  // brought into line with it.
  values[kPerspectiveItem - 1] = View3D_State.currentMode >= yv::kViewPerspective ? 1.0 : 0.0;
  View3D_State.perspective = values[kPerspectiveItem - 1] != 0 ? 1 : 0;
}

// Up along y when the eye looks straight along z, else along z.
void upForLineOfSight(double* values) {
  double d[3], length = 0;
  Direction_And_Length_3D(values[0], values[1], values[2], values[3], values[4], values[5], d[0],
                          d[1], d[2], length);
  Take_Vector_Error();
  // An up direction parallel to the line of sight would fix no rotation about it. Eye (0, 0, 10)
  // and target (0, 0, 0) give |d[2]| = 1, so up becomes (0, 1, 0).
  const bool alongZ = std::fabs(std::fabs(d[2]) - 1.0) < kStraightAlongZ;
  values[6] = 0;
  values[7] = alongZ ? 1 : 0;
  values[8] = alongZ ? 0 : 1;
}

}  // namespace

namespace yv {

void eyeTargetUpDialog(int n, int& status) {
  auto& v = View3D_State;
  double values[kEyeItems] = {};
  std::string texts[kEyeItems];
  for (auto& t : texts) t = "+-";
  const double ranges[2 * kEyeItems] = {};
  bool reload = true;
  for (;;) {
    // Reloading after a pick would overwrite the picked point, which so far stands only in values;
    // it is done on the first showing and after an up value was stored.
    if (reload) loadEyeValues(n, values);
    reload = false;
    int result = 0;
    Option_Dialog(kEyeTitle, kEyeItems, kEyeKinds, kEyePrompts, values, texts, 1, ranges, result);
    if (result == kResultCancelled) {
      status = 1;
      return;
    }
    if (result == kPickEyeItem || result == kPickTargetItem) {
      const int first = result == kPickEyeItem ? 0 : 3;
      double p[3];
      if (pickPoint(kEyePrompts[result - 1], p))
        for (int c = 0; c < 3; ++c) values[first + c] = p[c];
      upForLineOfSight(values);
      continue;
    }
    v.perspective = values[kPerspectiveItem - 1] == 1.0 ? 1 : 0;
    if (result >= kFirstUpItem && result <= kLastUpItem) {
      const double u = values[result - 1];
      // A full 1 or -1 means up lies along that axis, so the other two are cleared: typing 1 for y
      // over (0, 0, 1) gives (0, 1, 0). Other values, such as 0.5, leave their neighbours alone,
      // so a slanted up can be entered.
      if (u == 1.0 || u == -1.0)
        for (int c = kFirstUpItem; c <= kLastUpItem; ++c)
          if (c != result) values[c - 1] = 0;
    }
    for (int c = 0; c < 9; ++c) cell(kEyeX + c, n) = values[c];
    // Only a starting value: finishViewSetup refines it to plain, perspective or along z.
    v.viewportMode[n] = kViewParallel;
    if (result >= kFirstUpItem && result <= kLastUpItem) {
      reload = true;
      continue;
    }
    finishViewSetup(n);
    return;
  }
}

void perspectiveSettings(int n, int& status) {
  auto& v = View3D_State;
  auto& memory = View_Setup_Memory;
  std::string texts[kSettingsItems];
  for (auto& t : texts) t = "+-";
  double ranges[2 * kSettingsItems] = {};
  // Each item has a low and high limit side by side, so the step angle, the fifth item, has its
  // upper limit at index 9.
  ranges[2 * (kSettingsItems - 1) + 1] = kMostStep;
  for (;;) {
    // Cleared at each showing, so the 1 set after a new target holds only while finishViewSetup
    // runs.
    memory.repeat = 0;
    double values[kSettingsItems] = {static_cast<double>(v.perspective),
                                     static_cast<double>(memory.fitChoice),
                                     static_cast<double>(memory.modelChoice), 0, v.stepAngle};
    int result = 0;
    Option_Dialog(kSettingsTitle, kSettingsItems, kSettingsKinds, kSettingsPrompts, values, texts,
                  1, ranges, result);
    if (result == kResultCancelled) {
      status = 1;
      return;
    }
    // Stored before the button is looked at, so settings changed in the same showing survive
    // picking a new target.
    v.perspective = values[0] == 1.0 ? 1 : 0;
    v.stepAngle = values[4];
    // The choice is kept twice because the flags in View3D_State are zeroed when the navigation
    // ends, while the memory fills the next showing.
    v.fitAfterStep = memory.fitChoice = static_cast<int>(std::lround(values[1]));
    v.modelAfterStep = memory.modelChoice = static_cast<int>(std::lround(values[2]));
    if (result == kNewTargetItem) {
      double p[3];
      if (!pickPoint(kSettingsPrompts[kNewTargetItem - 1], p)) continue;
      for (int c = 0; c < 3; ++c) {
        // Eye and target move together, which keeps viewing direction and distance. The eye must
        // go first, as it needs the old target: eye (0, -10, 5), target (0, 0, 0) and pick (3, 2,
        // 0) give eye (3, -8, 5).
        cell(kEyeX + c, n) += p[c] - cell(kTargetX + c, n);
        cell(kTargetX + c, n) = p[c];
      }
      memory.repeat = 1;
      finishViewSetup(n);
      continue;
    }
    Show_Message(kNavigationMessage);
    // While a macro is playing no keys are read here, and the dialog ends straight after the
    // message.
    if (macroWord(kMacroPlaying) == 0) {
      // Escape ends the keys where the cancel area is selected.
      const int area = Get_Output_Area();
      Select_Output_Area(kCancelArea);
      Set_Arrow_Key_Navigation(1);
      // Ends when a quit was seen or Run_Macro_Key gives 3 or more; either way the lines below
      // switch the navigation off and bring back the earlier output area.
      while (Input_State.quitSeen == 0) {
        int key = 0, done = 0;
        Run_Macro_Key(key, done);
        if (key >= kKeysEnded) break;
      }
      Set_Arrow_Key_Navigation(0);
      Select_Output_Area(area);
      v.fitAfterStep = v.modelAfterStep = 0;
      const std::string tag = "AK_END";
      Write_Mex_Key(0, 0, 1, 0, tag, static_cast<int>(tag.size()));
    }
    status = 1;
    return;
  }
}

}  // namespace yv
