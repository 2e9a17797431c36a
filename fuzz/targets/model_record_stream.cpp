// The record stream of the model output (the scratch file the text model
// and the shading read back) read group after group, each record also
// transcribed as its text line.
#include "base/units.h"
#include "fuzz/fuzz_support.h"
#include "solids/model_writers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("POLYFUZZ.TMP", data, size);
  const std::string text = yv::fuzz::scratchPath("Y3DFUZZ.Y3D");
  int error = 0;
  Open_Unit_Checked(yv::model::kRecordUnit, file, "UNFORMATTED", "OLD", " ", " ", error);
  if (error != 0) return 0;
  Open_Unit_Checked(yv::model::kTextUnit, text, "FORMATTED", "REPLACE", " ", " ", error);
  // Every group takes at least one framed record of 12 bytes.
  const std::size_t most = size / 12 + 2;
  Model_Group group;
  for (std::size_t i = 0; i < most; ++i)
    if (!Read_Model_Group(yv::model::kRecordUnit, group, error == 0 ? yv::model::kTextUnit : 0))
      break;
  Close_Unit(yv::model::kRecordUnit);
  Close_Unit(yv::model::kTextUnit);
  Model_Writer_State = Model_Writer_State_Record{};
  return 0;
}
