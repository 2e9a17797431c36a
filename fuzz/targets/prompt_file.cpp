// A prompt file (72-byte scrambled message records) named as the catalogue
// and as a program's message file, and messages read from both.
#include "console/messages.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("YVDATA.970", data, size);
  yv::resetMessageCatalogue();
  if (yv::setPromptFile(file)) {
    const int records = static_cast<int>(size / yv::kMessageLength);
    for (int n : {1, 2, 5, records, records + 1, 5000}) yv::messageText(n);
  }
  yv::resetMessageCatalogue();
  Set_Program_Message_File(file);
  yv::messageText(1);
  yv::resetMessageCatalogue();
  return 0;
}
