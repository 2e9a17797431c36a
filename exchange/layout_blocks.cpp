// The paper-space layout blocks of an import: an unnamed one is numbered
// from the import's layout counter, and the block becomes the current
// layout of the layout table.
#include <cstdlib>
#include <string>

#include "base/text_case.h"
#include "exchange/block_definitions.h"
#include "exchange/block_table.h"
#include "exchange/import_settings.h"
#include "exchange/reader_small_services.h"
#include "exchange/viewport_reader.h"

namespace {

constexpr std::size_t kPrefixChars = 12;  // "*paper_space": the digits follow
constexpr int kNotTranslated = -1;

}  // namespace

int rdwg_layout_block(std::string& name, adHandle handle) {
  if (Dxf_Import_Settings.modelSpaceOnly != 0 || !rdwg_has_layout_prefix(name)) return 0;
  if (Dxf_Import_Settings.paperSpaceEntities == 0) return kNotTranslated;
  if (name.size() == kPrefixChars) {
    name = yv::upperCase(name + std::to_string(Rdwg_Block_State.layoutCounter++));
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
  // Viewports without a number of their own are numbered per layout.
  rdwg_viewport_number_restart();
  return 0;
}
