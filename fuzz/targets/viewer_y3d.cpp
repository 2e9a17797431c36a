// A y3d model file read by the 3D viewer's loader into a fresh model.
#include <unistd.h>

#include "fuzz/fuzz_support.h"
#include "viewer/message_pool.h"
#include "viewer/model_data.h"
#include "viewer/model_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The loader's log goes into the current folder: the scratch folder.
  static const bool inScratch = ::chdir(yv::fuzz::scratchFolder().c_str()) == 0;
  (void)inScratch;
  const std::string file = yv::fuzz::writeScratchFile("MODEL.Y3D", data, size);
  vz::CMessagePool::instance().clear();
  vz::ModelData model;
  vz::CMY3DLoader loader("model");
  loader.load(model, file);
  vz::CMessagePool::instance().clear();
  return 0;
}
