// The paper-space layout blocks of an import: an unnamed one is numbered
// from the import's layout counter, and the block becomes the current
// layout of the layout table.
#include <cctype>
#include <cstdlib>
#include <string>

#include "base/text_case.h"
#include "exchange/block_definitions.h"
#include "exchange/block_table.h"
#include "exchange/import_settings.h"
#include "exchange/reader_small_services.h"

namespace {

constexpr const char* kLayoutPrefixes[] = {"*paper_space", "$paper_space"};
constexpr std::size_t kPrefixChars = 12;
constexpr int kNotTranslated = -1;

bool isLayoutName(const std::string& name) {
  if (name.size() < kPrefixChars) return false;
  for (const char* prefix : kLayoutPrefixes)
    if (yv::sameIgnoringCase(std::string_view(name).substr(0, kPrefixChars), prefix)) return true;
  return false;
}

}  // namespace

int rdwg_layout_block(std::string& name, adHandle handle) {
  if (Dxf_Import_Settings.modelSpaceOnly != 0 || !isLayoutName(name)) return 0;
  if (Dxf_Import_Settings.paperSpaceEntities == 0) return kNotTranslated;
  if (name.size() == kPrefixChars) {
    name += std::to_string(Rdwg_Block_State.layoutCounter++);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  const int number = std::atoi(name.c_str() + kPrefixChars);
  Rdwg_Layout_Table_Record& t = Rdwg_Layout_Table;
  t.present = 1;
  if (!t.entries.empty()) {
    for (std::size_t i = 0; i < t.entries.size(); ++i) {
      if (t.entries[i].handle != handle) continue;
      t.entries[i].number = number;
      t.current = static_cast<int>(i);
    }
  } else {
    Rdwg_Layout_Entry e;
    e.handle = handle;
    e.number = number;
    t.entries.push_back(e);
    t.current = 0;
    rdwg_trace_handle("layout_handle=", handle);
  }
  t.currentBlock = handle;
  return 0;
}
