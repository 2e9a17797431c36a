// The export's own line types: CONTINUOUS and the ten rows of the output
// line-type table, then the program's line styles.
#include "exchange/dwg_kit_frame.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"

namespace {

constexpr int kLtypeAppendCode = 100;
constexpr int kContinuousMissingCode = 123;

}  // namespace

void wdwg_ltypes() {
  wdwg_ltype_table();
  wdwg_write_ltypes();
  wdwg_user_ltypes();
}

void wdwg_write_ltypes() {
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  // CONTINUOUS is looked up in the drawing, not created; only rows 1 to 10 are appended below.
  Linetype_Handle_Table.handle[0] = adLtypeFindName(dwg, "CONTINUOUS");
  if (Linetype_Handle_Table.handle[0] == 0) dwg_kit_error(kContinuousMissingCode);
  for (int i = 1; i <= 10; ++i) {
    const Output_Linetype_Row& row = Output_Linetype_Table.row[i];
    // This is the shared table record, so each new handle must be copied out before the next row
    // overwrites it.
    adLtype& ltype = Dwg_Work_Buffers.table;
    adLtypeInit(dwg, &ltype);
    ltype.name = row.name;
    ltype.description = row.description;
    ltype.flag = row.flags;
    ltype.alignment = row.alignment;
    ltype.patternlength = row.patternLength;
    // Keeps numdashes equal to the entries copied: a count of 15 becomes 12, and -1 becomes 0.
    const int count = row.count < 0 ? 0 : row.count > 12 ? 12 : row.count;
    ltype.numdashes = count;
    ltype.dashlength.assign(row.dash, row.dash + count);
    dwg_new_handle(ltype.handle);
    // A row that fails is reported, its handle entry stays unchanged and the loop goes on.
    if (adLtypeAppend(dwg, &ltype))
      Linetype_Handle_Table.handle[i] = ltype.handle;
    else
      dwg_kit_error(kLtypeAppendCode);
  }
}
