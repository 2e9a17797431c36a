// The Inquire command group: each row of the Inquire menu to its enquiry,
// with the picker's enquiry flag set while it runs so that entities on
// layers that cannot be edited can still be picked and reported; and the
// help contents of the Help menu (group 99), which the same group starts.
#include "attributes/inquire_command.h"

#include <string>

#include "attributes/entity_report_kinds.h"
#include "attributes/inquire_listings.h"
#include "attributes/measure_enquiries.h"
#include "attributes/nga_report.h"
#include "attributes/point_enquiries.h"
#include "attributes/surface_symbol_reports.h"
#include "attributes/symbol_enquiry.h"
#include "base/fixed_text.h"
#include "commands/command_end.h"
#include "console/dialog_forms.h"
#include "console/point_prompts.h"
#include "database/file_name_forms.h"
#include "graphics/device_output.h"
#include "gui/help.h"
#include "links/command_start.h"

namespace {
constexpr int kHelpGroup = 99;
constexpr int kHelpContentsMode = 2;
constexpr const char* kHelpContentsName = "YV9_HELP.exe";
constexpr int kAnyItem = 0;

// A row of the dispatch: group, item (kAnyItem: every item not listed
// before it), the enquiry (which receives the item) and its name.
struct Inquire_Row {
  int group, item;
  void (*run)(int item);
  const char* name;
};
constexpr Inquire_Row kRows[] = {
    {2, kAnyItem, [](int) { Point_Distance_Enquiry(); }, "Point_Distance_Enquiry"},
    {3, kAnyItem, [](int) { Point_Line_Enquiry(); }, "Point_Line_Enquiry"},
    {4, kAnyItem, Line_Enquiry, "Line_Enquiry"},
    {5, kAnyItem, Circle_Enquiry, "Circle_Enquiry"},
    {6, 1, [](int) { Surface_Enquiry(); }, "Surface_Enquiry"},
    {6, kAnyItem, [](int) { Volume_Enquiry(); }, "Volume_Enquiry"},
    {7, kAnyItem, Symbol_Enquiry, "Symbol_Enquiry"},
    {8, kAnyItem, Curve_Enquiry, "Curve_Enquiry"},
    {9, kAnyItem, [](int) { Angle_Enquiry(); }, "Angle_Enquiry"},
    {10, kAnyItem, [](int) { Dimension_Enquiry(); }, "Dimension_Enquiry"},
    {11, kAnyItem, NGA_Report_Command, "NGA_Report_Command"},
    {12, kAnyItem, [](int item) { List_Variables(item); }, "List_Variables"},
    {13, 2, [](int) { Info_Entity_Command(); }, "Info_Entity_Command"},
    {13, 3, [](int) { Directories_Report(); }, "Directories_Report"},
    {13, kAnyItem, [](int) { Version_And_Limits_Report(); }, "Version_And_Limits_Report"},
};
// Group 1 and every group not in the table.
constexpr Inquire_Row kPointRow = {1, kAnyItem, Point_Enquiry, "Point_Enquiry"};

const Inquire_Row& rowOf(int group, int item) {
  for (const Inquire_Row& r : kRows)
    if (r.group == group && (r.item == item || r.item == kAnyItem)) return r;
  return kPointRow;
}
}  // namespace

void Inquire_Command(int& group, int& item) {
  int code = 0;
  Begin_Command(code);
  flushg();
  if (group == kHelpGroup) {
    Start_Help_Contents(kHelpContentsMode);
    return;
  }
  Set_Pick_Prompt(1);
  const Inquire_Row& row = rowOf(group, item);
  row.run(item);
  Set_Bold_Dialog_Font(0);
  Set_Pick_Prompt(0);
  End_Entity_Command();
}

// The help contents are a document of the work folder, shown by the desktop's
// viewer for its kind from an argument vector (the Windows help program of
// that name cannot run here); a missing file is told with the path looked
// for.
void Start_Help_Contents(int mode) {
  if (mode != kHelpContentsMode) return;
  const std::string folder(yv::trimmedRight(yv::names::workFolder()));
  gxOpenHelpDocument(folder + kHelpContentsName);
}

// Every row of the group, and every group outside the table, answers.
bool yv::inquireCommandBuilt(int, int) { return true; }

std::string yv::inquireEnquiryName(int group, int item) {
  return group == kHelpGroup ? "Start_Help_Contents" : rowOf(group, item).name;
}
