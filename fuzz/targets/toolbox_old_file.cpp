// The older toolbox file of bytes (toolbox.tbx) read into the toolbox model.
#include "bridge/message_box.h"
#include "fuzz/fuzz_support.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("toolbox.tbx", data, size);
  yv::resetToolboxModel();
  yv::test::clearShownBoxes();
  tbInit();
  tbReadOldFile(file);
  yv::resetToolboxModel();
  return 0;
}
