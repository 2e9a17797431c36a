// ASSOCIAT.YVA, the table of the programs that open documents by extension:
// read as the start-up reads it (a count, then an extension line and a
// program line per entry, at most 30), written back and read again to the
// same table.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "links/association_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Association_Table_Record table;
  yv::link_targets::parseAssociations(text, table);
  if (table.count < 0 || table.count > yv::link_targets::kAssociations) std::abort();
  Association_Table_Record again;
  if (!yv::link_targets::parseAssociations(yv::link_targets::associationText(table), again))
    std::abort();
  if (again.count != table.count) std::abort();
  for (int i = 0; i < table.count; ++i) {
    const auto& a = table.entries[static_cast<std::size_t>(i)];
    const auto& b = again.entries[static_cast<std::size_t>(i)];
    if (a.extension != b.extension || a.program != b.program) std::abort();
  }
  return 0;
}
