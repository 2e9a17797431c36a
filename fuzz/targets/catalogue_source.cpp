// The message catalogue source turned into a prompt file by the program
// that builds the installed one (its main, renamed by the build).
#include "fuzz/fuzz_support.h"

int writePromptFileMain(int argc, char** argv);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string source = yv::fuzz::writeScratchFile("messages.txt", data, size);
  std::string program = "write_prompt_file", target = yv::fuzz::scratchPath("YVDATA.970");
  std::string in = source;
  char* argv[] = {program.data(), in.data(), target.data(), nullptr};
  writePromptFileMain(3, argv);
  return 0;
}
