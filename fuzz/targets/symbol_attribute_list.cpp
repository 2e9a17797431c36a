// The attribute list that follows a symbol of a full-layout chain, read
// from a store's entry into the symbol's attributes; texts marked to be
// asked are asked (nobody answers them here).
#include <vector>

#include "files/symbol_attribute_list.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("LIST.DTA", data, size);
  yv::fuzz::startFromClearedDrawing();
  if (yv::fuzz::openStoreAtEntry(file, yv::fuzz::kEntryName, yv::fuzz::kSubDrawings)) {
    std::vector<yv::drawing::Stored_Attribute> list, answered;
    yv::readAttributeList(list, true, &answered);
    yv::fuzz::closeStore();
  }
  return 0;
}
