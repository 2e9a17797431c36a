// The adder of the shared plane point list.
#include <cstddef>

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "display/plane_points.h"

using namespace yv::plane_points;

YV_ENGINE_RECORD(Plane_Points_Common_Record, Plane_Points_Common);

bool yv::plane_points::admitRow(int count, int& status) {
  status = 0;
  // A count equal to kWarnAt still passes, with the messages below; the next call is refused with
  // status 1.
  if (count > kWarnAt) {
    status = 1;
    return false;
  }
  if (count == kWarnAt) {
    Prompt_Message(kFullMessage);
    Show_Message_Int(kCapacityMessage, kRows);
  }
  return true;
}

void Append_Work_Point(int& count, double x, double y, double z, int& status) {
  if (!admitRow(count, status)) return;
  ++count;
  // Rows count from 1: the first point raises count to 1 and fills xyz[3] to xyz[5].
  double* row = &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(count)];
  row[0] = x;
  row[1] = y;
  row[2] = z;
}
