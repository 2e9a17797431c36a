// Opcodes 310-319: the end of the run, the clock, a dropped value, a text
// trimmed, a point found or stored at a position, and a key handed to the
// point input's snap and view keys. 310, 311, 312 and 315 do nothing.
#include <cctype>
#include <cstdint>
#include <string>

#include "base/small_system_services.h"
#include "database/nearest_point.h"
#include "database/point_operations.h"
#include "display/snap_menu.h"
#include "graphics/point_wrappers.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"

using namespace yv::kirn;

namespace {

// A new point is stored (and drawn) at the position; an existing point
// there is reused when point merging is on.
constexpr double kStoreTolerance = -0.001;

void pushTime() {
  std::int64_t seconds = 0;
  Time_Seconds(seconds);
  pushInt(static_cast<int>(seconds));
}

// 317: blanks cut at both ends (NULs end the text already); an all-blank
// text keeps one blank, so the result is never empty.
void trimText() {
  const int address = popInt();
  const std::string text = poolText(getInt(address));
  const std::size_t first = text.find_first_not_of(' ');
  const std::string trimmed =
      first == std::string::npos ? " " : text.substr(first, text.find_last_not_of(' ') - first + 1);
  putInt(address, newPoolString(trimmed));
}

// 318: the point nearest to (x, y, 0) within the factor t of the pick
// window, else a new one there; x's cell tells which.
void nearestOrNewPoint() {
  const double tolerance = popReal();
  const int address = popInt();
  popReal();  // z is not used
  const double y = popReal();
  const double x = getReal(Kirn_Machine.sp);
  double fx = x, fy = y, fz = 0.0;
  int found = 0;
  Find_Nearest_Point(fx, fy, fz, found, static_cast<float>(tolerance));
  int stored = 0;
  if (found == 0) {
    double sx = x, sy = y;
    Store_Point(sx, sy, 0.0, found, kStoreTolerance);
    stored = 1;
  }
  putInt(address, found);
  putInt(Kirn_Machine.sp, stored);
}

// 319: the text's first letter as the key typed at a point input, with
// whether it was typed in lower case.
void snapKey() {
  const std::string text = poolText(popInt());
  if (text.empty()) return;
  const unsigned char first = static_cast<unsigned char>(text[0]);
  const int lower = std::islower(first) ? 1 : 0;
  int code = 0, repeat = 0;
  Choose_Snap_Mode(code, static_cast<char>(std::toupper(first)), lower, repeat);
  Set_Pick_Mode(0);
}

}  // namespace

void Kirn_Ops_310() {
  switch (Kirn_Machine.opcode) {
    case 313: Kirn_Halt(); break;
    case 314: pushTime(); break;
    case 316: popInt(); break;
    case 317: trimText(); break;
    case 318: nearestOrNewPoint(); break;
    case 319: snapKey(); break;
    default: break;
  }
}
