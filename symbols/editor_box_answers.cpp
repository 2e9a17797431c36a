// The editor's Define Box and Change Group requests: the user draws a box or
// picks a block in the drawing, and the editor gets its values back in eight
// posts under the group the request came with.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "console/point_input.h"
#include "geometry/drawing_scale.h"
#include "graphics/point_wrappers.h"
#include "gui/main_window_proc.h"
#include "symbols/editor_block_commands.h"
#include "symbols/editor_blocks.h"
#include "symbols/editor_bridge.h"

namespace {

constexpr int kLastAnswer = 2;
// The second corner is taken where the cursor is.
constexpr int kCursorAsIs = 2;

// Eight answers: the slot in the low word, the request's group in the high.
void postAnswers(int which, int group, const int (&values)[8]) {
  const int message = static_cast<int>(gxEditorMessage(which));
  const std::uint32_t high = static_cast<std::uint32_t>(group & 0xFFFF) << 16;
  for (int slot = 1; slot <= 8; ++slot)
    Editor_Post(message, static_cast<int>(high | static_cast<std::uint32_t>(slot)),
                values[slot - 1]);
}

// Whole millimetres, truncated toward zero, kept within the post's range.
int wholeMillimetres(double length) {
  const double k = Drawing_Scale_Common.baseScale != 0.0 ? Drawing_Scale_Common.baseScale : 1.0;
  const double mm = std::fabs(length / k);
  if (!(mm < static_cast<double>(INT_MAX))) return INT_MAX;
  return static_cast<int>(mm);
}

}  // namespace

void yv::defineBoxValues(double x1, double y1, double z1, double x2, double y2, int (&values)[8]) {
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  // The larger y is the top; equal ones are not swapped.
  const double top = y2 > y1 ? y2 : y1, bottom = y2 > y1 ? y1 : y2;
  values[0] = wholeMillimetres(right - left);
  values[1] = wholeMillimetres(bottom - top);
  doubleHalves(left, values[2], values[3]);
  doubleHalves(top, values[4], values[5]);
  doubleHalves(z1, values[6], values[7]);
}

void yv::changeGroupValues(int picked, const Editor_Exchange_Record& block, int (&values)[8]) {
  values[0] = picked;
  doubleHalves(block.x, values[1], values[2]);
  doubleHalves(block.y, values[3], values[4]);
  doubleHalves(block.z, values[5], values[6]);
  values[7] = block.layer;
}

void Editor_Define_Box() {
  const int group = yv::editorPendingGroup();
  if (group == 0) return;
  int number = 0, status = 0;
  double x1 = 0, y1 = 0, z1 = 0;
  Get_Point(number, x1, y1, z1, status);
  if (status > kLastAnswer) {
    Editor_Open();
    return;
  }
  const int mode = Get_Pick_Mode();
  Set_Pick_Mode(kCursorAsIs);
  double x2 = 0, y2 = 0, z2 = 0;
  Get_Point(number, x2, y2, z2, status);
  Set_Pick_Mode(mode);
  if (status > kLastAnswer) {
    Editor_Open();
    return;
  }
  int values[8] = {};
  yv::defineBoxValues(x1, y1, z1, x2, y2, values);
  Editor_Open();
  postAnswers(kEditorDefineBox, group, values);
}

void Editor_Change_Group() {
  const int group = yv::editorPendingGroup();
  if (group == 0) return;
  int picked = 0;
  if (Pick_Text_Block(&picked) != 1) {
    Editor_Open();
    return;
  }
  Editor_Exchange_Record r;
  Read_Text_Block(&r, picked);
  if (!r.valid) {
    Free_Exchange_Record(&r);
    Editor_Open();
    return;
  }
  int values[8] = {};
  yv::changeGroupValues(picked, r, values);
  Free_Exchange_Record(&r);
  Editor_Open();
  postAnswers(kEditorChangeGroup, group, values);
}
