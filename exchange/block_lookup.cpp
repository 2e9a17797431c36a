// Finding the import's blocks: by handle at insert time (made when the
// header pass did not know the block), by name or handle for the symbol
// lookups of arrows and texts, with the block map of dxfblock.ini making a
// block a character of a symbol file.
#include <string>

#include "base/text_case.h"
#include "exchange/block_table.h"
#include "exchange/import_mapping_files.h"
#include "exchange/import_text_styles.h"
#include "exchange/xref_list.h"

namespace {

namespace bt = yv::block_table;

constexpr std::size_t kSymbolFileChars = 63;
// A caller's name longer than this is replaced by the entry's name.
constexpr std::size_t kShortNameChars = 30;
constexpr int kXrefFlag = 4;

int entryByName(const std::string& name) {
  const auto& entries = Rdwg_Block_Table.entries;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (yv::sameIgnoringCase(entries[i].name, name)) return static_cast<int>(i);
  return -1;
}

int entryByHandle(adHandle handle) {
  const auto& entries = Rdwg_Block_Table.entries;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].handle == handle) return static_cast<int>(i);
  return -1;
}

int mapEntry(const std::string& name) {
  const auto& map = Dxf_Block_Map.entries;
  for (std::size_t i = 0; i < map.size(); ++i)
    if (yv::sameIgnoringCase(map[i].block, name)) return static_cast<int>(i);
  return -1;
}

void makeCurrentSymbol(int map_index) {
  Rdwg_Insert_State.blockMap = 2;
  Rdwg_Insert_State.mapIndex = map_index;
}

// The common step of both lookups: a found symbol entry is made current; a
// block not found, or found but not translated yet, is looked up in the
// block map. The entry found or made is in index.
int findOrMap(int found, const std::string& name, adHandle handle, int& index, int load) {
  auto& entries = Rdwg_Block_Table.entries;
  index = found;
  if (found >= 0 && entries[static_cast<std::size_t>(found)].state >= 0) {
    makeCurrentSymbol(entries[static_cast<std::size_t>(found)].state);
    return 1;
  }
  if (found >= 0 && entries[static_cast<std::size_t>(found)].state != bt::kRegistered) return 1;
  const int map = mapEntry(name);
  if (map < 0) return found >= 0 ? 1 : 0;
  if (load != 0)
    rdwg_register_symbol_file(Dxf_Block_Map.entries[static_cast<std::size_t>(map)].symbolFile);
  // A registered entry becomes the symbol; a block the table did not know
  // gets an entry of its own, so the next lookup finds it directly.
  if (found < 0) {
    Rdwg_Block_Entry e;
    e.name = name;
    e.handle = handle;
    if (entries.size() == entries.capacity()) entries.reserve(entries.size() + bt::kGrowth);
    entries.push_back(e);
    found = static_cast<int>(entries.size()) - 1;
  }
  entries[static_cast<std::size_t>(found)].state = map;
  index = found;
  makeCurrentSymbol(map);
  return 1;
}

}  // namespace

int rdwg_find_or_add_block(const std::string& name, adHandle handle, int& index) {
  index = entryByHandle(handle);
  if (index >= 0) return 1;
  // Unknown to the header pass: registered now under the next number, as
  // the header pass would have named it.
  const double origin[3] = {0, 0, 0};
  int status = 0;
  rdwg_add_block_entry(name, 0, handle, origin, status);
  if (status != 0) {
    index = -1;
    return -1;
  }
  index = static_cast<int>(Rdwg_Block_Table.entries.size()) - 1;
  Rdwg_Block_Entry& e = Rdwg_Block_Table.entries.back();
  e.penFromInsert = e.kind == bt::kAnonymousKind ? 0 : 1;
  return 0;
}

int rdwg_find_block_by_name(const std::string& name, int& index, int load) {
  return findOrMap(entryByName(name), name, 0, index, load);
}

int rdwg_find_block_by_handle(adHandle handle, int& index, int load, std::string& name) {
  const int found = entryByHandle(handle);
  if (found >= 0 && (name.empty() || name.size() > kShortNameChars))
    name = Rdwg_Block_Table.entries[static_cast<std::size_t>(found)].name;
  return findOrMap(found, name, handle, index, load);
}

void rdwg_block_symbol_for_engine(std::string& file, int& length, int& code, double& size) {
  const auto& map = Dxf_Block_Map.entries;
  const int i = Rdwg_Insert_State.mapIndex;
  if (i < 0 || i >= static_cast<int>(map.size())) {
    file.clear();
    length = 0;
    code = 0;
    size = 1.0;
    return;
  }
  const Dxf_Block_Map_Entry& e = map[static_cast<std::size_t>(i)];
  file = e.symbolFile.substr(0, kSymbolFileChars);
  length = static_cast<int>(file.size());
  code = e.character;
  size = e.scale;
}

bool rdwg_block_source(const std::string& name, int& external, std::string& file) {
  external = 0;
  file.clear();
  int i = entryByName(name);
  if (i < 0) {
    // The engine may know the block by its part name alone.
    const auto& entries = Rdwg_Block_Table.entries;
    for (std::size_t k = 0; k < entries.size() && i < 0; ++k)
      if (yv::sameIgnoringCase(entries[k].partName, name)) i = static_cast<int>(k);
  }
  if (i < 0) return false;
  Rdwg_Block_Entry& e = Rdwg_Block_Table.entries[static_cast<std::size_t>(i)];
  if ((e.headerFlags & kXrefFlag) != 0) {
    // A reference shows its file, as the list of references has it.
    const auto& list = Rdwg_Xref_List.entries;
    external = 1;
    file = e.xrefIndex >= 0 && e.xrefIndex < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(e.xrefIndex)].path
               : e.partName;
    return true;
  }
  // A block whose part file was never written shows the missing-file part,
  // never the file of another block of the same name.
  int written = 0;
  rdwg_block_file_state(i, written);
  external = written != 0 ? 0 : 1;
  file = e.partName;
  return true;
}

// The layouts go with the blocks: a drawing without LAYOUT objects never
// sees the layouts of the import before.
void rdwg_block_table_free() {
  Rdwg_Block_Table = {};
  Rdwg_Layout_Table = {};
}
