// A prompt file (72-byte scrambled message records) named as the catalogue
// and as a program's message file, and messages read from both.
#include "console/messages.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("YVDATA.970", data, size);
  yv::resetMessageCatalogue();
  // The first records, the last one, one past it and the highest number.
  const int records = static_cast<int>(size / yv::kMessageLength);
  const int asked[] = {1, 2, 5, records, records + 1, 5000};
  if (yv::setPromptFile(file))
    for (int n : asked) yv::messageText(n);
  yv::resetMessageCatalogue();
  Set_Program_Message_File(file);
  yv::messageText(asked[0]);
  yv::resetMessageCatalogue();
  return 0;
}
