// A bill of materials control file (BOMCONT.YVA) read into its columns;
// lines cut from the same bytes are then merged into the table under those
// columns and the table is written, so that cells that do not read as
// numbers meet the sums and the counters.
#include <algorithm>
#include <string>
#include <vector>

#include "base/units.h"
#include "commands/bill_of_materials.h"
#include "fuzz/fuzz_support.h"

namespace {
constexpr int kUnit = 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("BOMCONT.YVA", data, size);
  int error = 0;
  Open_Unit_Checked(kUnit, file, "", "OLD", "READ", "", error);
  if (error != 0) return 0;
  std::vector<Bom_Column> columns;
  Bom_Columns_End end = Bom_Columns_End::EndOfFile;
  Read_Bom_Columns(kUnit, columns, end);
  Close_Unit(kUnit);
  if (columns.empty()) return 0;
  Bom_Table table;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (std::size_t at = 0; at < bytes.size(); at += 7) {
    std::string line = bytes.substr(at, yv::bom::kLineChars);
    line.resize(yv::bom::kLineChars, ' ');
    Enter_Bom_Line(line, columns, table);
  }
  Open_Unit_Checked(kUnit, yv::fuzz::scratchPath("BOMTABLE.TXT"), "", "REPLACE", "", "", error);
  if (error != 0) return 0;
  int status = 0;
  Write_Bom_Table(kUnit, columns, table.rows, table.count, status);
  Close_Unit(kUnit);
  return 0;
}
