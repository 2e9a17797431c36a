// An attribute control file (NGACONT.YVA and its kind) read quietly into the
// definition table of a cleared drawing.
#include "attributes/attribute_control_file.h"
#include "attributes/session_flags.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("FUZZ.YVA", data, size);
  yv::fuzz::startFromClearedDrawing();
  Attribute_Definition_State = Attribute_Definition_State_Record{};
  Session_Flags.controlFile.set(file);
  int status = 0;
  Read_NGACONT(1, status);
  return 0;
}
