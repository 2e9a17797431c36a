// A toolbox file (the keyed layout of toolbox.620) imported into the
// toolbox model.
#include "bridge/message_box.h"
#include "fuzz/fuzz_support.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("EXPORT.TBE", data, size);
  yv::resetToolboxModel();
  yv::test::clearShownBoxes();
  tbInit();
  tbReadFile(1, file.c_str());
  yv::resetToolboxModel();
  return 0;
}
