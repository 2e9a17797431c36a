// A symbol file (.SYM) of either form read into the image through the
// loader, which refuses what does not fit; what it takes is checked again.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "symbols/symbol_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("FUZZ.SYM", data, size);
  static auto* image = new Symbol_File_Image_Record{};
  if (yv::readSymbolFileInto(file, "FUZZ", *image) == 0 &&
      yv::checkSymbolImage(*image) != yv::SymbolFileFault::None)
    std::abort();
  return 0;
}
