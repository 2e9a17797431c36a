// The header pass of the block table: every block of the drawing gets its
// entry, with its name as the import uses it and its part name, before any
// entity is converted.
#include <algorithm>
#include <cctype>
#include <string>

#include "base/text_case.h"
#include "exchange/block_table.h"
#include "exchange/dxf_messages.h"
#include "exchange/import_item_state.h"
#include "exchange/import_settings.h"
#include "exchange/reader_small_services.h"
#include "exchange/xref_list.h"

namespace {

namespace bt = yv::block_table;

constexpr int kXrefFlag = 4;
constexpr const char* kTilde = "~";
constexpr const char* kTildeWord = "_tilde_";

// The flags of the block's BLOCK entity (group 70), the first entity of its
// list: the block record of a newer file keeps other values in its own 70.
int blockEntityFlags(adDrawing* dwg, const adBlkhdr& record) {
  adEntList* list = adBlkhdrEntList(dwg, &record);
  if (list == nullptr || !adEntListRewind(list)) return 0;
  adenhd header;
  adEntityRecord entity;
  if (!adEntListNext(list, &header, &entity) || header.enttype != AD_ENT_BLOCK) return 0;
  return entity.flag[0];
}

bool isDimensionOrTable(const std::string& name) {
  return name.size() > 1 && name[0] == '*' &&
         (std::toupper(static_cast<unsigned char>(name[1])) == 'D' ||
          std::toupper(static_cast<unsigned char>(name[1])) == 'T');
}

}  // namespace

void rdwg_add_block_entry(const std::string& name, int header_flags, adHandle handle,
                          const double (&base)[3], int& status) {
  auto& entries = Rdwg_Block_Table.entries;
  status = 0;
  Rdwg_Block_Entry e;
  e.name = name;
  if (const std::size_t at = e.name.find(kTilde); at != std::string::npos)
    e.name.replace(at, 1, kTildeWord);
  if (!e.name.empty() && e.name[0] == '*') {
    if (isDimensionOrTable(e.name)) {
      e.kind = bt::kAnonymousKind;
      e.anonymous = 1;
    }
    // A DWG file names its anonymous blocks "*U" alone: the entry's number
    // tells them apart. A DXF file numbers them itself.
    if (Dwg_Input != 0) e.name += std::to_string(entries.size() + 1);
  }
  e.partName = rdwg_make_part_name(e.name);
  rdwg_keep_part_name(e.partName);
  e.state = bt::kRegistered;
  e.headerFlags = header_flags;
  e.handle = handle;
  for (int i = 0; i < 3; ++i) e.base[i] = base[i];
  if (entries.size() == entries.capacity()) entries.reserve(entries.size() + bt::kGrowth);
  entries.push_back(e);
}

void rdwg_read_block_headers(int& status) {
  adDrawing* dwg = rdwg_drawing();
  const long count = dwg ? adBlkhdrCount(dwg) : 0;
  Rdwg_Block_Table = {};
  if (count <= 0) {
    status = -1;
    return;
  }
  status = 0;
  adBlkhdrRewind(dwg);
  adBlkhdr record;
  for (long i = 0; i < count && adBlkhdrNext(dwg, &record); ++i) {
    const std::string name = yv::upperCase(rdwg_block_header_name(record.name));
    if (name.empty()) continue;
    // The last two records are the paper-space and model-space blocks.
    const bool space = i >= count - 2;
    const double base[3] = {space ? 0 : record.base.x, space ? 0 : record.base.y,
                            space ? 0 : record.base.z};
    const int flags = space ? record.flag : record.flag | blockEntityFlags(dwg, record);
    const bool xref = (flags & kXrefFlag) != 0;
    Rdwg_Block_Table.pendingXrefPath = xref ? yv::upperCase(record.xrefpath) : std::string();
    int added = 0;
    rdwg_add_block_entry(name, flags, record.handle, base, added);
    if (added != 0) {
      status = 1;
      return;
    }
    if (xref && Dxf_Import_Settings.transXrefs != 0)
      rdwg_add_xref_of_block(static_cast<int>(Rdwg_Block_Table.entries.size()) - 1);
  }
  adBlkhdrRewind(dwg);
}
