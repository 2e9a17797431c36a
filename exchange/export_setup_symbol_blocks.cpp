// The reference blocks the driver must still define.
#include <strings.h>

#include <new>

#include "base/fixed_text.h"
#include "exchange/export_setup.h"
#include "shell/text_slots.h"

namespace {

constexpr std::size_t kListStep = 500;
constexpr std::size_t kNameChars = 255, kFileChars = 256;

}  // namespace

// Takes the block name from text slot 1 and the symbol file from slot 2, so both slots must be
// filled before the call. The status is the new row's index from 0, -1 for a name already listed,
// or -3 when memory runs out.
void wdwg_add_symbol_block(double scaleFactor, int& status, int& count) {
  const std::string name = yv::textSlot(1).substr(0, kNameChars);
  auto& rows = Symbol_Block_List.row;
  // Set before the early returns, so a duplicate or a failed append still reports the current
  // length.
  count = static_cast<int>(rows.size());
  // The name is cut to 255 characters first, so the search compares it in the form the rows hold.
  if (wdwg_find_symbol_block(name) >= 0) {
    status = -1;
    return;
  }
  try {
    if (rows.size() == rows.capacity()) rows.reserve(rows.capacity() + kListStep);
    rows.push_back({scaleFactor, name, yv::textSlot(2).substr(0, kFileChars)});
  } catch (const std::bad_alloc&) {
    status = -3;
    return;
  }
  // With three rows already listed, the fourth gives status 3 and count 4.
  status = static_cast<int>(rows.size()) - 1;
  count = static_cast<int>(rows.size());
}

void wdwg_get_symbol_block(int& index, std::string& name, int& nameLength, std::string& file,
                           int& fileLength, double& scaleFactor) {
  const auto& rows = Symbol_Block_List.row;
  // A bad index comes back as -1 and the other outputs keep their values; Get_Symbol_Block_Entry
  // turns that -1 into status 1.
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
    index = -1;
    return;
  }
  const Symbol_Block_Row& row = rows[static_cast<std::size_t>(index)];
  name = row.blockName;
  nameLength = static_cast<int>(name.size());
  file = row.symbolFile;
  fileLength = static_cast<int>(file.size());
  scaleFactor = row.scaleFactor;
}

void Get_Symbol_Block_Entry(std::string& blockName, std::string& fileName, double& scaleFactor,
                            int& index, int& status) {
  constexpr int kFieldChars = 256;
  int nameLength = 0, fileLength = 0;
  std::string name, file;
  wdwg_get_symbol_block(index, name, nameLength, file, fileLength, scaleFactor);
  status = index < 0 ? 1 : 0;
  if (status != 0) return;
  blockName = yv::fixedField(name, kFieldChars);
  fileName = yv::fixedField(file, kFieldChars);
}

// Case is ignored, so "Door" finds "DOOR"; the result is the row index, or -1.
int wdwg_find_symbol_block(const std::string& name) {
  const auto& rows = Symbol_Block_List.row;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (strcasecmp(rows[i].blockName.c_str(), name.c_str()) == 0) return static_cast<int>(i);
  return -1;
}
