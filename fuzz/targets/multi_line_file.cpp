// A multi-line definition file (MULTILIN.MLN) read into the definition in
// memory.
#include "database/multi_line_definition.h"
#include "commands/multi_line_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("MULTILIN.MLN", data, size);
  Multi_Line_Definition = Multi_Line_Definition_Record{};
  Multi_Line_Definition.fileName = file;
  int status = 0;
  Read_Multi_Line_File(status);
  return 0;
}
