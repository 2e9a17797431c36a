/*
 * Fits the box into the grid by setting the shared scales, and writes the closing lines of the
 * definition. Set_Definition_Scales has to run first, since the size line takes its ratio from the
 * scales kept there.
 */
#include "symbols/definition_frame.h"

#include <cmath>
#include <string>

#include "base/units.h"
#include "console/prompt_line.h"
#include "symbols/definition_export_state.h"
#include "symbols/definition_point_codes.h"

namespace {
constexpr double kCoincident = 0.001;
constexpr int kNarrowedMessage = 837, kLeftOrBelowMessage = 79, kOffLineMessage = 188;
constexpr int kOriginCode = 17, kConnectionCode = 18, kWidthCode = 19;
}  // namespace

void Set_Definition_Scales(const Definition_Box& box) {
  auto& e = Definition_Export;
  // At least two rows, as the division below is by rows - 1.
  const int rows = box.gridRows > 1 ? box.gridRows : 2;
  // A height of 40 over 41 rows gives 40 / (40 * 100) = 0.01 per unit.
  e.scaleY = (box.y2 - box.y1) / ((rows - 1) * 100.0);
  e.scaleX = e.scaleY;
  const double width = box.x2 - box.x1;
  if (std::fabs(width) <= kCoincident) return;
  if (box.fixedWidth && box.widthCells > 1) {
    e.scaleX = width / ((box.widthCells - 1) * 100.0);
  } else if (e.scaleX != 0.0 && width / e.scaleX > box.maxWidthCells * 100.0) {
    e.scaleX = width / (box.maxWidthCells * 100.0);
    Show_Message(kNarrowedMessage);
  }
}

void Write_Definition_Frame(const Definition_Box& box, double originX, double originY,
                            bool connectionPicked, double connectionX, double connectionY,
                            double widthX, double widthY) {
  const int mode = Definition_Export.mode;
  int ox = 0, oy = 0;
  Convr8(mode, kOriginCode, originX, originY, ox, oy);
  if (connectionPicked) {
    int cx = 0, cy = 0;
    // Code 0 only yields the coded position, so the point can be tested before its line is
    // written.
    Convr8(mode, 0, connectionX, connectionY, cx, cy);
    if (cx < ox || cy < oy)
      Show_Message(kLeftOrBelowMessage);
    else if (cx != ox && cy != oy)
      Show_Message(kOffLineMessage);
    else
      Convr8(mode, kConnectionCode, connectionX, connectionY, cx, cy);
  }
  int wx = 0, wy = 0;
  Convr8(mode, kWidthCode, widthX, widthY, wx, wy);
  if (Definition_Export.writeFailed) return;
  const auto& e = Definition_Export;
  const double ratio = e.scaleY != 0.0 ? e.scaleX / e.scaleY : 1.0;
  // Height 40 with scales 0.02 and 0.01 gives 40 * 2 * 100 = 8000.
  const int size = static_cast<int>(std::lround((box.y2 - box.y1) * ratio * 100.0));
  int status = 0;
  Unit_Write_Formatted(e.unit, "(1HH,I12)", {size}, status);
  if (status != 0) yv::reportExportWriteError("(In YVUnpk)");
}
