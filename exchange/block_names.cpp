// The names of the import's blocks for the engine: a block-table entry's
// name as Get_Dwg_Block_Name asks for it.
#include <cstring>
#include <string>

#include "exchange/block_table.h"
#include "exchange/exchange_names.h"

namespace {
constexpr int kBufferChars = 256;  // the caller's buffer holds 257
}  // namespace

void dwgBlockEntryName(char* buffer, int& count, int kind, int number, int& out) {
  std::string name;
  int length = 0;
  rdwg_block_name_for_engine(name, length, kind, number);
  if (name.size() > static_cast<std::size_t>(kBufferChars)) name.resize(kBufferChars);
  if (buffer) std::memcpy(buffer, name.c_str(), name.size() + 1);
  count = length;
  out = 0;
}
