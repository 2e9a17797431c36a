// The external-reference list through the passes of one import: the entry
// of a reference block, what an INSERT of it gives, the references waiting
// for their passes and the test for a reference back to a file being read.
#include <strings.h>

#include <string>

#include "exchange/block_table.h"
#include "exchange/import_open.h"
#include "exchange/import_slots.h"
#include "exchange/xref_list.h"

namespace {

namespace xl = yv::xref_list;
namespace bt = yv::block_table;

constexpr const char* kSubdrawingFolder = "xref\\";
constexpr int kTranslationSlot = 1, kFileNameSlot = 2;

bool sameName(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Guards the indices that blocks and callers hold, which may be negative or past the end of the
// list.
bool validEntry(int index) {
  return index >= 0 && index < static_cast<int>(Rdwg_Xref_List.entries.size());
}

}  // namespace

// Only the last dot ends the stem: "refs\plan.v2.dwg" gives "plan.v2".
std::string yv::xref_list::fileStem(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\:");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return name;
}

// During a reference's pass the name set by rdwg_next_pending_xref wins; otherwise the stem comes
// from the top-level path, or from the current path when that one is empty.
std::string yv::xref_list::fileBeingRead() {
  if (!Rdwg_Xref_List.currentName.empty()) return Rdwg_Xref_List.currentName;
  const std::string& main =
      Dwg_Import_Paths.topLevel.empty() ? Dwg_Import_Paths.current : Dwg_Import_Paths.topLevel;
  return fileStem(main);
}

void rdwg_add_xref_of_block(int block_index) {
  auto& blocks = Rdwg_Block_Table.entries;
  if (block_index < 0 || block_index >= static_cast<int>(blocks.size())) return;
  Rdwg_Block_Entry& block = blocks[block_index];
  // The size before the call is the only sign of whether rdwg_add_xref made a new entry or found
  // an old one, since it returns an index either way.
  const std::size_t before = Rdwg_Xref_List.entries.size();
  const int index = rdwg_add_xref(Rdwg_Block_Table.pendingXrefPath);
  block.state = bt::kXref;
  block.xrefIndex = index;
  // A further block of the same file is only linked to the entry; the subdrawing name and base
  // point stay those of the first block.
  if (Rdwg_Xref_List.entries.size() == before) return;
  Dxf_Xref& entry = Rdwg_Xref_List.entries[index];
  entry.subdrawing = kSubdrawingFolder + block.partName;
  for (int i = 0; i < 3; ++i) entry.base[i] = block.base[i];
}

// Files are compared by stem without regard to case, so folder and extension play no part.
bool rdwg_xref_is_cyclic(int index) {
  if (!validEntry(index)) return false;
  const auto& entries = Rdwg_Xref_List.entries;
  const std::string name = xl::fileStem(entries[index].path);
  const std::string reading = xl::fileBeingRead();
  // A drawing that refers to itself would show itself without end.
  if (sameName(name, reading)) return true;
  // Another entry that names this file as its referring one is enough here, whatever file is being
  // read; the pairs below must also lead to the file being read.
  for (int i = 0; i < static_cast<int>(entries.size()); ++i)
    if (i != index && sameName(entries[i].referring, name)) return true;
  for (const Dxf_Xref_Pair& pair : Rdwg_Xref_List.pairs)
    if (pair.entry != index && sameName(pair.referring, name) && sameName(pair.reference, reading))
      return true;
  return false;
}

// An invalid or cyclic reference is skipped before the block's state is touched. After that the
// state follows the entry, so the same block can give waiting in one pass and translate in a later
// one.
int rdwg_xref_insert_state(int block_index) {
  auto& blocks = Rdwg_Block_Table.entries;
  if (block_index < 0 || block_index >= static_cast<int>(blocks.size())) return bt::kSkip;
  Rdwg_Block_Entry& block = blocks[block_index];
  if (!validEntry(block.xrefIndex) || rdwg_xref_is_cyclic(block.xrefIndex)) return bt::kSkip;
  const Dxf_Xref& entry = Rdwg_Xref_List.entries[block.xrefIndex];
  // Set before the test of "found", so the block keeps this state even though its insert is
  // skipped.
  if (entry.state == xl::kNotFound) block.state = bt::kXrefNotFound;
  if (entry.found == 0) return bt::kSkip;
  if (entry.state != xl::kTranslated) {
    block.state = bt::kXrefWaiting;
    return bt::kWaitingXref;
  }
  block.state = bt::kXrefTranslated;
  return bt::kTranslate;
}

// Picks the first waiting entry and counts all of them, the picked one included: with entries 2
// and 5 waiting, index is 2 and count is 2. The entry's state is not changed here, so
// rdwg_xref_done must follow or the same entry comes up again. With none waiting, the slots,
// current name and pass base are left alone.
void rdwg_next_pending_xref(int& id, int& index, int& count) {
  id = 0;
  index = -1;
  count = 0;
  auto& entries = Rdwg_Xref_List.entries;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    if (entries[i].state != xl::kWaiting) continue;
    if (count++ == 0) index = i;
  }
  if (index < 0) return;
  const Dxf_Xref& entry = entries[index];
  // An entry without an id gets its position counted from one, so id 0 is left to mean that
  // nothing waits.
  id = entry.id != 0 ? entry.id : index + 1;
  yv::import_slots::setSlotText(kTranslationSlot, entry.translation);
  // From here fileBeingRead() answers with this reference, which the cyclic test depends on during
  // the pass.
  Rdwg_Xref_List.currentName = xl::fileStem(entry.translation);
  yv::import_slots::setSlotText(kFileNameSlot, Rdwg_Xref_List.currentName);
  for (int i = 0; i < 3; ++i) Rdwg_Xref_List.passBase[i] = entry.base[i];
}

// The name and base are cleared even for an invalid index, so a pass always ends in the main
// file's state.
void rdwg_xref_done(int index) {
  if (validEntry(index)) Rdwg_Xref_List.entries[index].state = xl::kTranslated;
  // The reference's pass is over: the file read next is no longer it, or
  // the main file's inserts of it would look like a reference to itself.
  Rdwg_Xref_List.currentName.clear();
  for (double& v : Rdwg_Xref_List.passBase) v = 0;
}

// Replaces the whole record, so the pairs, current name and pass base go along with the entries;
// indices still held by blocks then fail validEntry.
void rdwg_xref_list_free() { Rdwg_Xref_List = {}; }
