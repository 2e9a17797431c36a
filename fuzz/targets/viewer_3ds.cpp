// A 3DS file read by the 3D viewer's chunk reader into a fresh model.
#include <unistd.h>

#include "fuzz/fuzz_support.h"
#include "viewer/message_pool.h"
#include "viewer/model_data.h"
#include "viewer/model_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The loader's log goes into the current folder: the scratch folder.
  static const bool inScratch = ::chdir(yv::fuzz::scratchFolder().c_str()) == 0;
  (void)inScratch;
  const std::string file = yv::fuzz::writeScratchFile("MODEL.3DS", data, size);
  vz::CMessagePool::instance().clear();
  vz::ModelData model;
  vz::CM3DSLoader loader("model");
  loader.load(model, file);
  vz::CMessagePool::instance().clear();
  return 0;
}
