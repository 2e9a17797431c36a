// The point inputs of KIRN programs and the last input they leave: the
// standard point input, the snapping input that stores a free position as
// a point, and the reading of the last position.
#include <algorithm>
#include <string_view>

#include "base/engine_reset.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "database/point_operations.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/kirn_running.h"

YV_ENGINE_RECORD(Kirn_Last_Input_Record, Kirn_Last_Input);

namespace {
// Relative to the drawing's size; negative also draws the new point.
constexpr double kStoreTolerance = -0.001;

void remember(double x, double y, int key) {
  Kirn_Last_Input.x = x;
  Kirn_Last_Input.y = y;
  Kirn_Last_Input.key = key;
}
}  // namespace

void yv::kirn::setAnswerText(std::string_view prompt, int width) {
  const std::string_view used = prompt.substr(0, std::min(prompt.find('\0'), prompt.size()));
  const std::size_t n = std::min<std::size_t>(used.size(), static_cast<std::size_t>(width));
  char* field = Kirn_Run_State.hintText;
  std::fill(field, field + kAnswerTextWidth, ' ');
  std::copy(used.begin(), used.begin() + static_cast<std::ptrdiff_t>(n), field);
  field[kAnswerTextWidth] = '\0';
}

void Kirn_Get_Point(int& n, double& x, double& y, int& key) {
  double z = 0.0;
  key = yv::kirn::kKeyNotSet;
  Get_Point(n, x, y, z, key);
  remember(x, y, key);
  Rubber_Band_Off();
}

void Kirn_Cursor_Point(std::string_view prompt, int& n, double& x, double& y, int& key) {
  yv::kirn::setAnswerText(prompt, yv::kirn::kPickPromptWidth);
  double z = 0.0;
  n = 0;
  key = yv::kirn::kKeyNotSet;
  Cursor_Point_Input(n, x, y, z, key, 0);
  if (n < 1 && key <= 2) Store_Point(x, y, z, n, kStoreTolerance);
  remember(x, y, key);
  Rubber_Band_Off();
}

void Kirn_Last_Position(double& x, double& y, int& flag) {
  x = Kirn_Last_Input.x;
  y = Kirn_Last_Input.y;
  flag = Kirn_Last_Input.key == 1 ? 0 : Kirn_Last_Input.key == 2 ? -1 : 1;
}
