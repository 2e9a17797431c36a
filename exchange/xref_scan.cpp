// The pre-scan of a drawing's external references: every block record that
// names another file is listed once and its file examined as the second
// drawing, before any entity of the drawing is read.
#include <strings.h>

#include <cctype>
#include <string>

#include "exchange/attribute_tags.h"
#include "exchange/block_table.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_import_stores.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_open.h"
#include "exchange/import_session_state.h"
#include "exchange/import_settings.h"
#include "exchange/import_slots.h"
#include "exchange/xref_list.h"

namespace {

namespace xl = yv::xref_list;

constexpr int kXrefFlag = 4;
// The model-space and paper-space blocks close the table.
constexpr int kSpaceBlocks = 2;
constexpr int kNameSlot = 1;

bool sameName(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) == 0;
}

// The BLOCK entity of the record's list: its flags (group 70) and path
// (group 1). A newer file keeps other values in the record's own 70.
bool blockEntity(adDrawing* dwg, const adBlkhdr& record, int& flags, std::string& path) {
  adEntList* list = adBlkhdrEntList(dwg, &record);
  if (list == nullptr || !adEntListRewind(list)) return false;
  adenhd header;
  adEntityRecord entity;
  while (adEntListNext(list, &header, &entity)) {
    if (header.enttype == AD_ENT_ENDBLK) return false;
    if (header.enttype != AD_ENT_BLOCK) continue;
    flags = entity.flag[0];
    path = entity.text[1];
    return true;
  }
  return false;
}

void addPair(int index, const std::string& referring) {
  const std::string reference = xl::fileStem(Rdwg_Xref_List.entries[index].path);
  for (const Dxf_Xref_Pair& p : Rdwg_Xref_List.pairs)
    if (sameName(p.reference, reference) && sameName(p.referring, referring)) return;
  Rdwg_Xref_List.pairs.push_back({reference, referring, index});
}

}  // namespace

int rdwg_next_block_record(int reserve, adBlkhdr& record) {
  adDrawing* dwg = rdwg_drawing();
  int& position = Rdwg_Xref_List.nextRecord;
  if (dwg == nullptr) {
    position = 0;
    return 0;
  }
  const long last = adBlkhdrCount(dwg) - reserve;
  if (position == 0) adBlkhdrRewind(dwg);
  while (position < last && adBlkhdrNext(dwg, &record)) {
    ++position;
    if (!record.purgedflag) return position;
  }
  position = 0;
  return 0;
}

int rdwg_xref_path(const adBlkhdr& record, int& entry, int& status) {
  entry = -1;
  status = 0;
  adDrawing* dwg = rdwg_drawing();
  if (dwg == nullptr || record.name.empty()) return xl::kNoReference;
  int flags = record.flag;
  std::string path;
  if (!blockEntity(dwg, record, flags, path)) flags = record.flag;
  if (((flags | record.flag) & kXrefFlag) == 0) return xl::kNoReference;
  if (path.empty()) path = record.xrefpath;
  if (Dxf_Import_Settings.transXrefs == 0) return xl::kNotTranslated;
  entry = rdwg_add_xref(path);
  return xl::kListedReference;
}

int rdwg_examine_xref(int index) {
  auto& entries = Rdwg_Xref_List.entries;
  if (index < 0 || index >= static_cast<int>(entries.size())) return xl::kHandledBefore;
  if (entries[index].state != xl::kListed) return xl::kHandledBefore;
  // The drawing being read is not translated again as its own reference:
  // the entry stays unexamined and its inserts are passed over.
  if (sameName(xl::fileStem(entries[index].path), xl::fileBeingRead())) return 0;
  if (!rdwg_xref_find_file(index)) {
    entries[index].state = xl::kNotFound;
    yv::import_stores::noteMissingXref(xl::fileStem(entries[index].path));
    return 0;
  }
  Dxf_Xref& entry = entries[index];
  const std::string& main =
      Dwg_Session_State.nested != 0 ? Dwg_Import_Paths.topLevel : Dwg_Import_Paths.current;
  const std::string referring = xl::fileStem(main);
  if (entry.referring.empty())
    entry.referring = referring;
  else if (!sameName(entry.referring, referring))
    addPair(index, referring);
  entry.found = 1;
  entry.state = xl::kWaiting;
  // The engine learns that a reference waits for its pass; the count of
  // them follows once the whole table is scanned.
  int withoutCount = -1;
  Dxf_Set_Xref_Pending(withoutCount);
  rdwg_header_point(entry.resolved, entry.insertionBase);
  return 0;
}

void rdwg_scan_xrefs(int& count, int& status) {
  count = 0;
  rdwg_scan_regapps();
  rdwg_read_block_headers(status);
  // A drawing without block records has no references: that is no failure.
  if (status == -1) status = 0;
  if (status != 0) return;
  Rdwg_Xref_List.nextRecord = 0;
  adBlkhdr record;
  while (rdwg_next_block_record(kSpaceBlocks, record) != 0) {
    int entry = -1, pathStatus = 0;
    if (rdwg_xref_path(record, entry, pathStatus) != xl::kListedReference) continue;
    ++count;
    rdwg_examine_xref(entry);
  }
}

void rdwg_find_block_record_name(int& index, int& not_found) {
  const std::string name = yv::import_slots::slotText(kNameSlot);
  const auto& blocks = Rdwg_Block_Table.entries;
  for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
    if (!sameName(blocks[i].name, name)) continue;
    index = i;
    not_found = 0;
    return;
  }
  index = -1;
  not_found = 1;
}
