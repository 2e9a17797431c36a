// A colour-table file (.CLF) loaded as the pen colour table, the screen
// table written to the work file beside it, then written again as a table.
#include "database/file_name_forms.h"
#include "files/colour_tables.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("SCR_COLR.CLF", data, size);
  File_Name_Folders.work = yv::fuzz::scratchFolder() + "/";
  Colour_Table_State = Colour_Table_State_Record{};
  Colour_Table_State.name = file;
  Load_Colour_Table(yv::colour_tables::kNamedByMacro);
  Load_Colour_Table(yv::colour_tables::kRestoreScreen);
  return 0;
}
