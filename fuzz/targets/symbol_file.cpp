// A symbol file (.SYM) of either form read into the image through the
// loader, which refuses what does not fit; what it takes is checked again,
// and every character's strokes are walked as the definition drawer and
// its extent read them.
#include <algorithm>
#include <cstdlib>

#include "display/stroke_definition.h"
#include "fuzz/fuzz_support.h"
#include "symbols/symbol_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("FUZZ.SYM", data, size);
  static auto* image = new Symbol_File_Image_Record{};
  if (yv::readSymbolFileInto(file, "FUZZ", *image) != 0) return 0;
  if (yv::checkSymbolImage(*image) != yv::SymbolFileFault::None) std::abort();
  const int held = std::min(image->count, yv::symfile::kDefinitionWords);
  for (int n = 1; n <= yv::symfile::kSymbols; ++n) {
    int x = 0, y = 0;
    Stroke_Definition_Extent(image->definitions, held, n, x, y);
  }
  return 0;
}
