// The enquiry at the pointer: the entity under the pointer's device
// position is found and its report shown.
#include <iterator>

#include "console/output_areas.h"
#include "console/point_prompts.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/pick_position.h"
#include "database/records.h"
#include "display/entity_reports.h"
#include "display/snap_menu.h"
#include "geometry/view_points.h"
#include "graphics/interrupt_polling.h"
#include "graphics/world_coordinates.h"

namespace {

constexpr int kAtThePosition = -99;  // the pick takes the given position
constexpr int kEndedStatus = 3;

bool g_enquiring = false;

using Report = void (*)(int);
// The report of each entity kind, 2 line to 7 dimension.
constexpr Report kReports[] = {Report_Line_Info,   Report_Curve_Info, Report_Circle_Info,
                               Report_Symbol_Info, Report_Plane_Info, Report_Dimension_Info};
constexpr int kFirstKind = 2;

void settle() {
  Display_Sync_Hook();
  Flush_Input();
}

}  // namespace

void Enquire_At_Position(int ix, int iy) {
  if (g_enquiring) return;
  Set_Pick_Layer_Mode(1);
  g_enquiring = true;
  settle();
  double x = 0, y = 0, z = 0;
  Device_To_World(ix, iy, x, y);
  View_Point_To_Model(x, y, z);
  Current.further[0] = x;
  Current.further[1] = y;
  Current.further[2] = z;
  Current.furtherFlag = 1;
  // The base of a move or copy started from the report.
  Keep_Pick_Position(x, y, z);
  int status = 0, kind = 0, number = 0;
  Pick_Entity_Of_Kind(status, kAtThePosition, kind, number, x, y, z);
  if (status < kEndedStatus) {
    Window_Message(0);
    const int slot = kind - kFirstKind;
    if (number > 0 && slot >= 0 && slot < static_cast<int>(std::size(kReports)))
      kReports[slot](number);
  }
  g_enquiring = false;
  settle();
  Window_Message(0);
}
