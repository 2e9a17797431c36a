// Opcodes 560-569: symbols and lines re-created, the dimension texts, a
// plane from the lines around a position, the drawing's emptiness, the
// arrow pointer, the file test, the viewport margins, the print options
// word and the clock.
#include <cstdint>
#include <ctime>
#include <string>

#include "base/fixed_text.h"
#include "commands/line_recreation.h"
#include "console/drawing_counts.h"
#include "geometry/clocks.h"
#include "graphics/data_file_lookup.h"
#include "graphics/drawing_cursor_queries.h"
#include "graphics/viewports.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "output/plot_command.h"
#include "solids/closed_boundary_trace.h"
#include "symbols/dimension_settings.h"
#include "symbols/symbol_recreation.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::pushInt;
using yv::kirn::putInt;

constexpr std::size_t kTextChars = 256;

int top() { return getInt(Kirn_Machine.sp); }

template <void (*Recreate)(int&)>
void recreate() {
  const int address = popInt();
  int n = getInt(address);
  Recreate(n);
  putInt(address, n);
}

// 562: a text longer than two characters that ends in "^^" is stored
// without them.
void dimensionText(const std::string& text, std::string& field, int& length) {
  length = static_cast<int>(text.size());
  if (length > 2 && text.compare(text.size() - 2, 2, "^^") == 0) length -= 2;
  field = yv::fixedField(text.substr(0, static_cast<std::size_t>(length)), kTextChars);
}

void dimensionTexts() {
  std::string second = yv::kirn::poolText(popInt());
  std::string first = yv::kirn::poolText(popInt());
  if (first.size() > kTextChars) first.resize(kTextChars);
  if (second.size() > kTextChars) second.resize(kTextChars);
  Dimension_Settings_Record& d = Dimension_Settings;
  dimensionText(first, d.prefix, d.prefixLength);
  dimensionText(second, d.suffix, d.suffixLength);
}

// 563: f comes in as the quiet flag and goes out as the status; p is 0
// when no plane was made.
void planeFromLines() {
  const int flagAddress = popInt(), planeAddress = popInt();
  const double z = popReal(), y = popReal(), x = popReal();
  int status = getInt(flagAddress), plane = 0;
  Trace_Closed_Boundary(x, y, z, plane, status);
  putInt(planeAddress, status == 0 ? plane : 0);
  putInt(flagAddress, status == 0 ? 0 : 1);
}

// 566: found replaces f.
void fileExists() {
  std::string name = yv::fixedField(yv::kirn::poolText(top()), kTextChars);
  int status = 0;  // no report of a missing file
  ufexsa(name, status);
  putInt(Kirn_Machine.sp, status == kDataFileMissing ? 0 : 1);
}

void margins() {
  const int second = popInt(), first = popInt();
  int mx = 0, my = 0;
  get_window_margins(mx, my);
  putInt(first, mx);
  putInt(second, my);
}

// 569: hundredths of a second since local midnight.
void timeOfDay() {
  const std::int64_t now = Clock_Hundredths();
  const std::time_t seconds = static_cast<std::time_t>(now / 100);
  std::tm local{};
  localtime_r(&seconds, &local);
  const int sinceMidnight = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
  pushInt(sinceMidnight * 100 + static_cast<int>(now % 100));
}

}  // namespace

void Kirn_Ops_560() {
  switch (Kirn_Machine.opcode) {
    case 560: recreate<Recreate_Symbol>(); break;
    case 561: recreate<Recreate_Line>(); break;
    case 562: dimensionTexts(); break;
    case 563: planeFromLines(); break;
    case 564: pushInt(Is_Drawing_Empty()); break;
    case 565: Show_Arrow_Cursor(); break;
    case 566: fileExists(); break;
    case 567: margins(); break;
    case 568: Set_Full_Print_Options(top()); break;
    default: timeOfDay(); break;
  }
}
