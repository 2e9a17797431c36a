// Inquire > Symbol: the picked symbol, reference symbol or bitmap reported
// one after another, or a table over a selection in the message window
// and, when asked for, in SYMUSE.TXT.
#include "attributes/symbol_enquiry.h"

#include <string>

#include "attributes/surface_symbol_reports.h"
#include "attributes/symbol_usage_table.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entity_picking.h"
#include "database/pick_position.h"
#include "database/selection.h"
#include "database/unit_files.h"
#include "display/current_overlay.h"

namespace {

namespace st = yv::symbol_tables;

constexpr int kCountsMessage = 3424;
constexpr int kTableOptions = 3659, kTableCount = 3, kChooseTitle = 2188;
constexpr int kSelectionFilter = 25, kSelectionPrompt = 135;
constexpr int kDetailsQuestion = 855;
constexpr int kUsage = 1, kHeld = 2, kBitmaps = 3;
constexpr int kFound = 1;
constexpr const char* kFileName = "SYMUSE.TXT";

// The symbol category and the pick code of each picking item.
struct Pick_Kind {
  int item, category, code;
};
// Item 2 has no row, so Symbol_Enquiry answers it with the tables.
constexpr Pick_Kind kPickKinds[] = {{1, 1, -2}, {3, 2, -1}, {4, 4, 1}};

void pickAndReport(const Pick_Kind& kind) {
  Show_Message_Two_Ints(kCountsMessage, Current_Overlay_State.marked, Current_Overlay_State.hidden);
  for (;;) {
    // The status carries the pick code in and the outcome back, so it must be set afresh for each
    // pick. The loop ends at the first pick that does not find a symbol.
    int n = 0, status = kind.code, confirmed = 0;
    double x = 0, y = 0, z = 0;
    Pick_Symbol(n, x, y, z, status, confirmed, kind.category);
    Keep_Pick_Position(x, y, z);
    if (status != kFound || n <= 0) return;
    Report_Symbol(n);
  }
}

// Once Begin_Selection has run, every way out has to pass End_Highlight; a new early return needs
// it too.
void tabulate() {
  int table = 0, kind = 0;
  Choose_Option(table, kTableOptions, kTableCount, kind, kChooseTitle);
  // Leaves before a selection is begun, so there is no highlight to end.
  if (kind > 2 || table < kUsage || table > kBitmaps) return;
  int active = 0, status = 0;
  Begin_Selection(active, status, 0, kSelectionFilter, kSelectionPrompt);
  if (status != 1) {
    End_Highlight(active);
    return;
  }
  bool details = false;
  if (table == kUsage) {
    const int answer = Ask_Yes_No(kDetailsQuestion, 0);
    // A negative answer gives up the whole table, while 0 only leaves the details out.
    if (answer < 0) {
      End_Highlight(active);
      return;
    }
    details = answer == 1;
  }
  int opened = 0, result = 0;
  std::string name = kFileName;
  name.resize(256, ' ');
  Ask_Open_File(opened, name, result);
  // A nonzero result gives up. With result 0 and no file opened, the table still goes to the
  // message window.
  if (result != 0) {
    End_Highlight(active);
    return;
  }
  st::Output out;
  out.toFile = opened != 0;
  Open_Message_Window();
  if (table == kUsage)
    st::usageTable(out, details);
  else if (table == kHeld)
    st::heldDrawingsTable(out);
  else
    st::bitmapTable(out);
  // The wait comes before the file is closed and the highlight ended, so the selection stays
  // marked while the table is read.
  Show_Messages_And_Wait();
  if (out.toFile) {
    int kept = 0;
    Close_Unit_File(yv::unit_files::kReportUnit, name, kept);
  }
  End_Highlight(active);
}

}  // namespace

void Symbol_Enquiry(int item) {
  // The return leaves the function after picking, so the tables come up only for an item that
  // matches no row.
  for (const Pick_Kind& kind : kPickKinds)
    if (kind.item == item) return pickAndReport(kind);
  tabulate();
}
