// The records of an editor text block as an entity's attributes hold them:
// the input's lines are the texts of attributes 270, 271, ... in turn, read
// as a text's records and as a border line's.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "symbols/editor_block_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::Block_Record_Texts texts;
  int number = yv::editor_block::kMarker;
  std::string line;
  for (std::size_t i = 0; i <= size; ++i) {
    if (i == size || data[i] == '\n') {
      texts[number++] = line;
      line.clear();
    } else {
      line += static_cast<char>(data[i]);
    }
  }
  const Text_Record text = yv::parseTextRecord(texts);
  yv::parseBorderRecord(texts);
  // What was read is written again as it would be stored.
  yv::textRecordTexts(text);
  return 0;
}
