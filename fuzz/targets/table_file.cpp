// A table file (BOMTABLE.TXT) read as Options > Table reads it: its layout
// and row count, then every row's line cut into its cells' texts.
#include <string>

#include "base/units.h"
#include "commands/table_file_reader.h"
#include "database/unit_files.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace tf = yv::table_file;
  std::string name = yv::fuzz::writeScratchFile(tf::kFileName, data, size);
  int result = 0;
  // A negative kind: the file by its name, without the file-name question.
  Open_Named_File(tf::kUnit, name, -tf::kFileKind, result);
  if (result != 0) return 0;
  Table_File_Layout layout;
  int status = 0;
  Read_Table_File_Layout(tf::kUnit, tf::kFileName, layout, status);
  if (status == tf::kRead) {
    std::string line;
    for (int r = 0; r < layout.rows && status == 0; ++r) {
      Read_Table_Row(tf::kUnit, line, status);
      for (int i = 0; i < layout.columns && status == 0; ++i)
        (void)Table_Cell_Text(Table_Cell(line, layout, i));
    }
  }
  Close_Unit(tf::kUnit);
  return 0;
}
