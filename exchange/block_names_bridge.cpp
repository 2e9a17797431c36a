// The names of the block and of the external reference in hand, as the
// engine asks for them (Get_Import_Block_Names, Get_Import_Xref_Name).
#include <algorithm>
#include <cstring>
#include <string>

#include "exchange/block_definitions.h"
#include "exchange/block_table.h"
#include "exchange/exchange_names.h"
#include "exchange/xref_list.h"

namespace {

constexpr int kBlockNameChars = 127;  // each of the two buffers holds 128
constexpr int kXrefNameChars = 256;   // the caller's field is 256 wide
constexpr int kNoBlock = -1;

// Copies at most limit characters and the terminator; the count copied.
int copyName(char* buffer, const std::string& name, int limit) {
  const int n = std::min(static_cast<int>(name.size()), limit);
  if (buffer) {
    std::memcpy(buffer, name.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
  }
  return n;
}

}  // namespace

// The block definition being read: its name and its part name; out -1
// and both names empty when no block is in hand.
void dwgBlockNames(char* first, int& firstCount, char* second, int& secondCount, int& out) {
  const int index = Rdwg_Block_State.blockIndex;
  const auto& entries = Rdwg_Block_Table.entries;
  if (index < 0 || index >= static_cast<int>(entries.size())) {
    firstCount = copyName(first, "", kBlockNameChars);
    secondCount = copyName(second, "", kBlockNameChars);
    out = kNoBlock;
    return;
  }
  const Rdwg_Block_Entry& e = entries[static_cast<std::size_t>(index)];
  firstCount = copyName(first, e.name, kBlockNameChars);
  secondCount = copyName(second, e.partName, kBlockNameChars);
  out = 0;
}

// The external reference whose pass runs (its file name without folder
// and extension): flag 1 during that pass, 0 for the main drawing; values
// the number of references the import lists.
void dwgXrefName(char* buffer, int& count, int& flag, int& values) {
  const std::string& name = Rdwg_Xref_List.currentName;
  count = copyName(buffer, name, kXrefNameChars);
  flag = name.empty() ? 0 : 1;
  values = static_cast<int>(Rdwg_Xref_List.entries.size());
}
