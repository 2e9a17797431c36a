/*
 * Runs the dialog that turns the cube and hands back angles, eye and up vector. The controls are
 * built first, then an event loop passes button turns, resets and mouse events to code that
 * changes one file-wide state and redraws from it. The angles are worked out from the orientation
 * when the mouse button is released and again on OK. While a macro plays, the answers come from
 * the replay and no window opens; otherwise the answers are recorded once the dialog ends.
 */
#include "geometry/view_direction_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/dialog_answer_records.h"
#include "console/macro_state.h"
#include "geometry/vector_library.h"
#include "gui/colour_pens.h"
#include "gui/dialog_script.h"
#include "gui/dlg_events.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/message_boxes.h"
#include "gui/window_table.h"

namespace {

namespace V = yv::view_direction;
namespace C = yv::view_cube;

constexpr double kStartStep = 0.0872664625997165;  // 5 degrees
constexpr double kDegree = 0.017453292519943295;
constexpr double kToDegrees = 57.29577951308232;
constexpr double kStepLimit = 359;
constexpr int kStepChars = 6, kShownStepChars = 4;
constexpr int kAutoRepeat = 100;
constexpr int kReadOnly = 3, kEditable = 1;
constexpr int kPlacedX = -3, kPlacedY = -2;

enum Text {
  kOkText,
  kCancelText,
  kResetText,
  kIncrementText,
  kTitleText,
  kProgramText,
  kRangeText
};
constexpr const char* kTexts[] = {"OK",
                                  "Cancel",
                                  "Reset",
                                  "Increment",
                                  "View",
                                  "Yorvane",
                                  "Increment value out of range (-360, 360):"};

struct Dialog_State {
  C::Orientation orientation{1, 0, 0, 0, 1, 0, 0, 0, 1};
  double step = kStartStep;
  // The trackball: the previous ball point, whether it is valid, and whether
  // the button is held.
  double previous[3] = {0, 0, 0};
  bool previousValid = false;
  bool dragging = false;
  // The area: picture size, ball centre and squared radius.
  int area = -1;
  int s = 0;
  int centre = 0;
  double radiusSquared = 0;
};
// Outlives the dialog: OK and Cancel alike keep the orientation and step for the next showing, and
// clear only the area and the drag flags.
Dialog_State g;

void drawCube(int area) {
  gxFillBackground(area);
  gxCircle(area, 0, 0, g.s);
  gxSetColourIndex(area, 0);
  C::cubeStrokes(g.orientation, g.s, [area](int x1, int y1, int x2, int y2) {
    gxSetColourIndex(area, 0);
    gxLine(area, x1, y1, x2, y2);
  });
}

void paintArea(const Dlg_Graphic_Area& area) { drawCube(area.index); }

// Cuts the text without rounding: 5 degrees gives "5.00", 12.345 gives "12.3". As takeStep reads
// the box back, a reopened dialog turns by the cut value.
std::string stepText(double step) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", step / kDegree);
  return std::string(text).substr(0, kShownStepChars);
}

void setAreaGeometry(int area) {
  int w = 0, h = 0;
  gxClientSize(area, w, h);
  g.area = area;
  g.s = std::max(0, std::min(w, h) - 4);
  g.centre = g.s / 2;
  g.radiusSquared = (g.s / 2.0) * (g.s / 2.0);
}

int build() {
  const int row =
      dlgCreate(V::dialogText(kTitleText), kPlacedX, kPlacedY, 171, 136, nullptr, nullptr);
  if (row < 0) return row;
  dlgPushButton(row, V::dialogText(kOkText), kDlgButtonDefault, V::kOk, 125, 6, 40, 14);
  dlgPushButton(row, V::dialogText(kCancelText), 0, V::kCancel, 125, 23, 40, 14);
  dlgPushButton(row, V::dialogText(kResetText), 0, V::kReset, 125, 40, 40, 14);
  const struct {
    const char* label;
    int id, y;
  } angleBoxes[] = {{"x", V::kAngleX, 57}, {"y", V::kAngleY, 72}, {"z", V::kAngleZ, 88}};
  for (const auto& b : angleBoxes) {
    dlgLabel(row, b.label, 1, 0, 125, b.y, 10, 12);
    dlgEditBox(row, "0", kReadOnly, b.id, 135, b.y, 26, 12);
  }
  const struct {
    int id, x, y, w, h;
  } turns[] = {{V::kXMinus, 107, 15, 11, 40}, {V::kXPlus, 107, 60, 11, 40},
               {V::kYMinus, 15, 105, 40, 11}, {V::kYPlus, 60, 105, 40, 11},
               {V::kZMinus, 15, 120, 40, 11}, {V::kZPlus, 60, 120, 40, 11}};
  for (const auto& t : turns) {
    const bool minus = (t.id - V::kXMinus) % 2 == 0;
    dlgPushButton(row, minus ? "-" : "+", 0, t.id, t.x, t.y, t.w, t.h);
    dlgSetButtonValue(row, t.id, kAutoRepeat);
  }
  // The frame first, so that it lies under the step box it holds.
  dlgGroupBox(row, V::dialogText(kIncrementText), 104, 100, 61, 31);
  dlgEditBox(row, stepText(g.step).c_str(), kEditable, V::kStepBox, 111, 115, 47, 12);
  const int area = dlgGraphicArea(row, V::kCubeArea, 6, 6, 94, 94, 1, paintArea, 0);
  dlgLabel(row, "X", 1, 0, 110, 5, 10, 8);
  dlgLabel(row, "Y", 1, 0, 6, 107, 7, 8);
  dlgLabel(row, "Z", 1, 0, 6, 122, 7, 8);
  // Done before the dialog is shown, since paintArea draws with the size set here.
  setAreaGeometry(area);
  dlgShow(row, 1);
  return row;
}

// The typed step as a whole turn's part; false (after the notice) when it
// lies outside the range, and the step kept.
bool takeStep(int row) {
  char text[kStepChars + 1] = {};
  dlgGetText(row, V::kStepBox, text, kStepChars);
  const double degrees = std::strtod(text, nullptr);
  // Written as a negated range so that NaN, which strtod reads from "nan", is refused too. Text
  // with no number gives 0, a step that turns nothing.
  if (!(degrees >= -kStepLimit && degrees <= kStepLimit)) {
    const char* lines[] = {V::dialogText(kRangeText), text};
    dlgNoticeLines(V::dialogText(kProgramText), lines, 2);
    return false;
  }
  g.step = degrees * kDegree;
  return true;
}

// The ids run in minus and plus pairs per axis: kYPlus is 108, 3 past kXMinus, so the odd
// remainder means plus and 3 / 2 = 1 means y. The matrix is multiplied on the right, so the turns
// are about the viewer's fixed axes, not the cube's own.
void turnByButton(int id) {
  const double angle = (id - V::kXMinus) % 2 == 0 ? -g.step : g.step;
  double* m = g.orientation.data();
  switch ((id - V::kXMinus) / 2) {
    case 0: Mat3_Rotate_X(m, angle); break;
    case 1: Mat3_Rotate_Y(m, angle); break;
    default: Mat3_Rotate_Z(m, angle); break;
  }
}

void showAngles(int row) {
  double a[3] = {0, 0, 0};
  if (!C::orientationAngles(g.orientation, a[0], a[1], a[2])) return;
  for (int i = 0; i < 3; ++i) {
    char text[40];
    std::snprintf(text, sizeof text, "%g", a[i] * kToDegrees);
    dlgSetText(row, V::kAngleX + i, text);
  }
}

// A mouse event of the cube's area: the kind, and the position with x in
// the upper and y in the lower 16 bits.
void areaMouse(int row, int kind, int position) {
  if (kind == kDlgAreaDown) {
    // The first move inside the ball after the press then only records a point; the turning starts
    // with the second.
    g.previousValid = false;
    g.dragging = true;
    return;
  }
  if (kind == kDlgAreaUp) {
    showAngles(row);
    g.previousValid = false;
    g.dragging = false;
    return;
  }
  const auto bits = static_cast<std::uint32_t>(position);
  // The 16-bit casts bring back negative positions, as when the pointer is dragged past the edge:
  // 0x000AFFFE is x = 10, y = -2.
  const int x = static_cast<std::int16_t>(bits >> 16), y = static_cast<std::int16_t>(bits & 0xFFFF);
  const double a = x - g.centre, b = g.centre - y;
  // Lifts the pointer onto a ball over the picture. With s = 100, a = 30 and b = 0, h2 is 2500 -
  // 900 = 1600 and the unit point (0.6, 0, 0.8). Positions outside the disc have h2 below 0 and
  // are passed over, leaving the previous point.
  const double h2 = g.radiusSquared - (a * a + b * b);
  if (h2 < 0) return;
  double p[3] = {a, b, std::sqrt(h2)};
  Vec3_Normalise(p);
  if (!g.previousValid) {
    std::copy(p, p + 3, g.previous);
    g.previousValid = true;
    return;
  }
  if (!g.dragging) return;
  // When no turn is made the previous point stays, so small moves add up until one can be applied.
  if (!C::trackballTurn(g.orientation, g.previous, p)) return;
  drawCube(g.area);
  std::copy(p, p + 3, g.previous);
}

// 1 on OK, 0 on Cancel.
int runDialog(int row) {
  for (;;) {
    int value = 0, notification = 0;
    const int id = yv::dialogWaitEvent(row, value, notification, V::kCancel);
    if (id == V::kOk) return 1;
    if (id == V::kCancel || id == kDlgCancelId) return 0;
    if (id == V::kReset) {
      g.step = kStartStep;
      // The box must change with the step, because takeStep reads the box before every button
      // turn.
      dlgSetText(row, V::kStepBox, "5.");
      g.orientation = {1, 0, 0, 0, 1, 0, 0, 0, 1};
      drawCube(g.area);
    } else if (id >= V::kXMinus && id <= V::kZPlus) {
      if (!takeStep(row)) continue;
      turnByButton(id);
      drawCube(g.area);
    } else if (id == V::kCubeArea) {
      areaMouse(row, value, notification);
    }
  }
}

}  // namespace

namespace yv::view_direction {

const char* dialogText(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kTexts))) return "VW: Bad locale string.";
  return kTexts[index];
}

const view_cube::Orientation& orientation() { return g.orientation; }

void resetViewDirectionDialog() { g = Dialog_State{}; }

}  // namespace yv::view_direction

void View_Direction_Dialog(double& a1, double& a2, double& a3, double& ex, double& ey, double& ez,
                           double& ux, double& uy, double& uz, int& result) {
  // Working copies: the caller's values change only through giveBack. They do not set the cube,
  // which starts from its kept orientation.
  double angles[3] = {a1, a2, a3}, eye[3] = {ex, ey, ez}, up[3] = {ux, uy, uz};
  auto giveBack = [&] {
    a1 = angles[0], a2 = angles[1], a3 = angles[2];
    ex = eye[0], ey = eye[1], ez = eye[2];
    ux = up[0], uy = up[1], uz = up[2];
  };
  if (yv::macroWord(yv::kMacroPlaying) != 0) {
    int end = 0;
    Replay_View_Dialog_Answers(angles, eye, up, result, end);
    giveBack();
    return;
  }
  result = 0;
  const int row = build();
  if (row < 0) return;
  const int answer = runDialog(row);
  dlgDestroy(row);
  g.area = -1;
  g.dragging = g.previousValid = false;
  if (answer == 1) {
    // On a degenerate orientation the angles stay as passed in, and eye and up are then built from
    // those.
    C::orientationAngles(g.orientation, angles[0], angles[1], angles[2]);
    C::anglesToEyeAndUp(angles[0], angles[1], angles[2], eye, up);
    result = 1;
    giveBack();
  }
  // A Cancel is recorded as well, with result 0 and the values as passed in, so that a replay can
  // give the same answer.
  Record_View_Dialog_Answers(angles, eye, up, result);
}
