// The export's UCS table: every named stored axis system.
#include <string>

#include "base/fixed_text.h"
#include "display/stored_views.h"
#include "exchange/export_setup.h"
#include "exchange/export_tables.h"
#include "exchange/export_tables_plan.h"
#include "geometry/local_axes.h"
#include "shell/text_slots.h"

namespace yv::export_tables {
// Trailing blanks go before the replacement, or they would become underscores too: "PLAN A  "
// gives "PLAN_A".
std::string ucsName(std::string_view name) {
  std::string s(yv::trimmedRight(name));
  for (char& c : s)
    if (c == ' ') c = '_';
  return s;
}
}  // namespace yv::export_tables

namespace {
constexpr int kStoredAxes = 30, kResetAxes = -99, kStepBack = 2;

// World image of a local point.
void worldOf(double x, double y, double z, double (&out)[3]) {
  Local_To_World(x, y, z);
  out[0] = x;
  out[1] = y;
  out[2] = z;
}
}  // namespace

void Write_Ucs_Table() {
  for (int k = 1; k <= kStoredAxes; ++k) {
    const std::string name = yv::export_tables::ucsName(Stored_Axes_Names.names[k].view());
    if (name.empty()) continue;
    // Makes stored system k the current one, which the three worldOf calls below depend on.
    Set_Local_Axes(0, 0, 0, 0, 0, 0, nullptr, -k);
    double origin[3], xAxis[3], yAxis[3];
    worldOf(0, 0, 0, origin);
    worldOf(1, 0, 0, xAxis);
    worldOf(0, 1, 0, yAxis);
    for (int j = 0; j < 3; ++j) {
      // The images are points, so the origin is taken off to leave directions: origin (5, 2, 0)
      // and x image (5, 3, 0) give the x axis (0, 1, 0).
      xAxis[j] -= origin[j];
      yAxis[j] -= origin[j];
    }
    // wdwg_ucs reads the name from slot 1, so it is set before that call.
    Set_Text_Slot(1, name, static_cast<int>(name.size()));
    wdwg_ucs(origin, xAxis, yAxis);
    Save_Local_Axes(kStepBack);
    Set_Local_Axes(0, 0, 0, 0, 0, 0, nullptr, kResetAxes);
  }
}
