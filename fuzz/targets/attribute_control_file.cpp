// An attribute control file (NGACONT.YVA and its kind) read quietly into the
// definition table of a cleared drawing, written back and read again: the
// second read must give as many definitions as the first.
#include <cstdlib>

#include "attributes/attribute_control_file.h"
#include "attributes/session_flags.h"
#include "database/nga_store.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("FUZZ.YVA", data, size);
  yv::fuzz::startFromClearedDrawing();
  Attribute_Definition_State = Attribute_Definition_State_Record{};
  Session_Flags.controlFile.set(file);
  int status = 0;
  Read_NGACONT(1, status);
  if (status != 0) return 0;
  const int count = NGA_Index.definitionCount;
  Write_NGACONT();
  Read_NGACONT(1, status);
  if (status == 0 && NGA_Index.definitionCount != count) std::abort();
  return 0;
}
