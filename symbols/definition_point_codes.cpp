#include "symbols/definition_point_codes.h"

#include <cmath>
#include <cstring>

#include "console/prompt_line.h"
#include "symbols/compound_records.h"
#include "symbols/definition_export_state.h"

namespace {
constexpr int kCellOffset = 100, kHighestCode = 6299;
constexpr int kRangeMessage = 216;
constexpr int kCompoundMode = 2;

int coded(double value, double origin, double scale) {
  const double cells = scale != 0.0 ? (value - origin) / scale : 0.0;
  // Far outside the grid the code is clamped so that it stays a number.
  return static_cast<int>(std::lround(std::fmax(-1e9, std::fmin(1e9, cells)))) + kCellOffset;
}
}  // namespace

void Convr8(int mode, int code, double x, double y, int& lastX, int& lastY) {
  const auto& e = Definition_Export;
  lastX = coded(x, e.originX, e.scaleX);
  lastY = coded(y, e.originY, e.scaleY);
  if (code <= 0) return;
  if (mode == kCompoundMode) {
    // {code, 0, dx, dy}: the offsets from the origin as two-word reals.
    int words[6] = {code, 0, 0, 0, 0, 0};
    const double dx = x - e.originX, dy = y - e.originY;
    std::memcpy(&words[2], &dx, sizeof dx);
    std::memcpy(&words[4], &dy, sizeof dy);
    Write_Compound_Record(6, words);
    return;
  }
  // Codes beyond the grid are still written: the user sees which.
  if (lastX > kHighestCode) Show_Message_Int(kRangeMessage, lastX);
  if (lastY > kHighestCode) Show_Message_Int(kRangeMessage, lastY);
  yv::writeDefinitionLine(code, lastX, lastY, "(In Convr8)");
}
