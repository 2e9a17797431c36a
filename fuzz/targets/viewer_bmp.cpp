// A BMP picture read by the 3D viewer's image reader.
#include "fuzz/fuzz_support.h"
#include "viewer/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("PICTURE.BMP", data, size);
  vz::RgbPicture picture;
  vz::readBmpPicture(file, picture);
  return 0;
}
