// The editor bridge's TrueType mapping file (TTF.INI) read into its table,
// and the face lookups run over what it gave.
#include "fuzz/fuzz_support.h"
#include "symbols/truetype_mappings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Read_TrueType_Mappings(yv::fuzz::writeScratchFile("TTF.INI", data, size));
  for (const TrueType_Mapping_Entry& entry : TrueType_Mappings())
    Symbol_File_To_Face(entry.symbolFile.c_str());
  Free_TrueType_Mappings();
  return 0;
}
