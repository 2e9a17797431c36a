// The option dialogs of rotation angles (and scale factors) about x, y and z.
#include <array>
#include <string>

#include "console/option_lists.h"
#include "console/value_entry.h"
#include "geometry/local_axes.h"

namespace {
// Item kinds of the option dialog; a negative code makes the item end the
// dialog.
constexpr int kCheckBox = 1, kReal = 3, kExitButton = -6;
constexpr int kXYZTitle = 2163;
constexpr int kAngleLabels[3] = {1569, 1570, 1571};
constexpr int kLocalAnglesLabel = 3035;
constexpr int kInverseAnglesLabel = 3045, kBackLabel = 3046;
constexpr int kLocalAnglesItem = 4, kInverseAnglesItem = 5, kBackItem = 6;
constexpr int kLocalAnglesMode = 4, kInverseAnglesMode = 5;
constexpr double kAngleLimit = 360.0;

// The caption: rotation alone for kind 9, else rotation and scale.
constexpr int kRotationOnlyTitle = 2985, kRotationScaleCaption = 3628;
constexpr int kScaleLabels[3] = {3617, 3618, 3619};
constexpr int kKeepAnglesLabel = 2985, kKeepScaleLabel = 2993;
constexpr double kScaleLow = 0.001, kScaleHigh = 1000.0;
constexpr int kRotationOnlyKind = 9;
constexpr int kTwoBoxesAbove = 8;
// Items of the rotation-and-scale dialog (1-based results).
constexpr int kTakeAnglesItem = 7;
constexpr int kCancelled = 1, kBack = -1;
}  // namespace

void Ask_XYZ_Dialog(int mode, double& ax, double& ay, double& az, int& status) {
  constexpr int kItems = 6;
  std::array<int, kItems> kinds = {kReal, kReal, kReal, kExitButton, kExitButton, kExitButton};
  std::array<int, kItems> prompts = {kAngleLabels[0], kAngleLabels[1], kAngleLabels[2], 0, 0, 0};
  if (mode == kLocalAnglesMode) prompts[kLocalAnglesItem - 1] = kLocalAnglesLabel;
  if (mode == kInverseAnglesMode) {
    prompts[kInverseAnglesItem - 1] = kInverseAnglesLabel;
    prompts[kBackItem - 1] = kBackLabel;
  }
  std::array<std::string, kItems> texts;
  texts.fill(std::string(2, ' '));
  const std::array<double, 2 * kItems> ranges = {-kAngleLimit,
                                                 kAngleLimit,
                                                 -kAngleLimit,
                                                 kAngleLimit,
                                                 -kAngleLimit,
                                                 kAngleLimit,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0};
  std::array<double, kItems> values = {ax, ay, az, 0, 0, 0};
  for (;;) {
    int result = 0;
    Option_Dialog(kXYZTitle, kItems, kinds.data(), prompts.data(), values.data(), texts.data(), 1,
                  ranges.data(), result);
    if (result < 0) {
      status = kCancelled;
      return;
    }
    if (result == kLocalAnglesItem && prompts[kLocalAnglesItem - 1] != 0) {
      Local_Axes_Angles(0, values[0], values[1], values[2]);
      continue;
    }
    if (result == kInverseAnglesItem && prompts[kInverseAnglesItem - 1] != 0) {
      if (Local_Axes_On() != 0) {
        int failed = 0;
        Get_Inverse_Axes_Angles(values[0], values[1], values[2], failed);
      }
      continue;
    }
    if (result == kBackItem && prompts[kBackItem - 1] != 0) {
      status = kBack;
      return;
    }
    ax = values[0];
    ay = values[1];
    az = values[2];
    status = 0;
    return;
  }
}

void Ask_Rotation_Scale_Dialog(int kind, double& ax, double& ay, double& az, int& flags, double& sx,
                               double& sy, double& sz, int& choice, int& status) {
  constexpr int kItems = 9;
  const std::array<int, kItems> kinds = {kReal, kReal,       kReal,     kReal,    kReal,
                                         kReal, kExitButton, kCheckBox, kCheckBox};
  const std::array<int, kItems> prompts = {kAngleLabels[0],   kAngleLabels[1],  kAngleLabels[2],
                                           kScaleLabels[0],   kScaleLabels[1],  kScaleLabels[2],
                                           kLocalAnglesLabel, kKeepAnglesLabel, kKeepScaleLabel};
  std::array<std::string, kItems> texts;
  texts.fill(std::string(2, ' '));
  const std::array<double, 2 * kItems> ranges = {-kAngleLimit,
                                                 kAngleLimit,
                                                 -kAngleLimit,
                                                 kAngleLimit,
                                                 -kAngleLimit,
                                                 kAngleLimit,
                                                 kScaleLow,
                                                 kScaleHigh,
                                                 kScaleLow,
                                                 kScaleHigh,
                                                 kScaleLow,
                                                 kScaleHigh,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0};
  std::array<double, kItems> values = {ax, ay, az, 1.0, 1.0, 1.0, 0, 0, 0};
  const int title = kind == kRotationOnlyKind ? kRotationOnlyTitle : kRotationScaleCaption;
  for (;;) {
    int result = 0;
    Option_Dialog(title, kItems, kinds.data(), prompts.data(), values.data(), texts.data(), 1,
                  ranges.data(), result);
    if (result < 0) {
      status = kCancelled;
      return;
    }
    if (result == kTakeAnglesItem) {
      Local_Axes_Angles(0, values[0], values[1], values[2]);
      continue;
    }
    break;
  }
  ax = values[0];
  ay = values[1];
  az = values[2];
  sx = values[3];
  sy = values[4];
  sz = values[5];
  const int first = values[7] >= 1.0 ? 1 : 0;
  const int second = values[8] >= 1.0 ? 1 : 0;
  flags = first | (second << 1);
  choice = first + (kind > kTwoBoxesAbove && second != 0 ? 2 : 0);
  status = 0;
}
