// A prompt-dialog definition file of a KIRN program, read as the prompt
// dialog reads it before it shows anything.
#include <string>

#include "fuzz/fuzz_support.h"
#include "kirn/prompt_definition_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("PROMPT.DEF", data, size);
  yv::kirn::Prompt_Definition d;
  int status = 0;
  yv::kirn::Read_Prompt_Definition(file, d, status);
  return 0;
}
