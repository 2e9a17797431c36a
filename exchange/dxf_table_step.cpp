/*
 * Runs the import's table step and looks up a file's size by name.
 */
#include <string>

#include "bridge/slot_file_services.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_messages.h"
#include "exchange/import_file.h"
#include "exchange/import_line_style_lengths.h"
#include "exchange/import_slots.h"

namespace {
constexpr int kReadingTablesMessage = 2434;
constexpr int kNoMemoryMessage = 2382;
constexpr int kPassFailed = 2;
}  // namespace

void Dxf_Line_Types(int& status) {
  Put_Dxf_Message(kReadingTablesMessage);
  dxfTakeLineStyleLengths();
  rdwg_read_tables(status);
  // Any other status goes on to the axes and view, and still reaches the caller.
  if (status == kPassFailed) {
    Dxf_Show_Message(kNoMemoryMessage);
    return;
  }
  Dxf_Axes();
  Dxf_Active_View();
  dxfPutLineStyleLengths();
}

long Dxf_File_Exists(const char* name) {
  // Slot 1 is overwritten; a null name is looked up as an empty one.
  yv::import_slots::setSlotText(1, name ? name : "");
  int size = 0;
  slotFileSize(size);
  return size;
}
