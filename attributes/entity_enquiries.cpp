// Inquire > Entity and Inquire > Dimension: pick an entity, keep where it
// was picked (the base of a move or copy from the report) and report it,
// until the user ends the picking.
#include <iterator>

#include "attributes/entity_report_kinds.h"
#include "attributes/surface_symbol_reports.h"
#include "database/entity_picking.h"
#include "database/pick_position.h"

namespace {

constexpr int kAnyEntity = 99;   // every kind, no flash
constexpr int kLastGoingOn = 2;  // a status above this ends the picking

using Report = void (*)(int&);
// The report of each kind the picker gives, 2 line to 7 dimension; a
// point (kind 1) has none.
constexpr Report kReports[] = {Report_Line,   Report_Curve,   Report_Circle,
                               Report_Symbol, Report_Surface, Report_Dimension};
constexpr int kFirstKind = 2;

}  // namespace

void Info_Entity_Command() {
  for (;;) {
    int status = 0, kind = 0, number = 0;
    double x = 0, y = 0, z = 0;
    Pick_Entity_Of_Kind(status, kAnyEntity, kind, number, x, y, z);
    Keep_Pick_Position(x, y, z);
    if (status > kLastGoingOn) return;
    const int slot = kind - kFirstKind;
    if (slot >= 0 && slot < static_cast<int>(std::size(kReports)) && number > 0)
      kReports[slot](number);
  }
}

void Dimension_Enquiry() {
  for (;;) {
    int number = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Pick_Dimension(number, x, y, z, status);
    Keep_Pick_Position(x, y, z);
    if (status > kLastGoingOn) return;
    if (number > 0) Report_Dimension(number);
  }
}
