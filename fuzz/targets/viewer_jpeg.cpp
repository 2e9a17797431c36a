// A JPEG file read by the 3D viewer's picture reader into pixels (the
// texture is made later, in a GL context; the read alone is fuzzed).
#include "fuzz/fuzz_support.h"
#include "viewer/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("PICTURE.JPG", data, size);
  vz::CJpegImage image;
  image.readJpegFile(file);
  return 0;
}
