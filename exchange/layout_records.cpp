// The drawing's LAYOUT objects in the layout table: the name and tab order
// of each layout beside the block it belongs to, so that the layouts are
// composed in the order their tabs show.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/text_case.h"
#include "base/tracing.h"
#include "exchange/block_table.h"
#include "exchange/dxf_import_state.h"
#include "exchange/import_item_state.h"
#include "exchange/import_settings.h"
#include "exchange/layout_records.h"
#include "exchange/xref_list.h"

namespace {

constexpr int kNameGroup = 1, kTabOrderGroup = 71, kBlockGroup = 330, kBlockPointerGroup = 340,
              kSubclassGroup = 100;
constexpr const char* kLayoutSubclass = "AcDbLayout";
// Group 71 is a 16-bit integer: a damaged file's value is held to that.
constexpr std::int64_t kLowestTab = -32768, kHighestTab = 32767;

adHandle handleOf(const std::string& text) {
  if (text.empty() || text.size() > 16) return 0;
  char* end = nullptr;
  const unsigned long long h = std::strtoull(text.c_str(), &end, 16);
  return end && *end == '\0' ? h : 0;
}

bool layoutsTaken() {
  return Dxf_Import_Settings.paperSpaceEntities != 0 && Dxf_Import_State.xrefTranslating == 0;
}

// The LAYOUT's own values: its name, tab order and block. Writers name the
// block in the layout's subclass by a 330 (an earlier 330 names the owner
// dictionary) or by a 340; the 330 wins when both are there.
struct Layout_Values {
  std::string name;
  int tabOrder = 0;
  adHandle block = 0;         // the subclass's 330
  adHandle blockPointer = 0;  // the subclass's 340
  adHandle earlier = 0;       // a 330 before the subclass
};
Layout_Values valuesOf(const adObjRecord& record) {
  Layout_Values v;
  bool inLayout = false;
  for (const adGroup& g : record.groups) {
    if (g.code == kSubclassGroup) inLayout = g.text == kLayoutSubclass;
    if (g.code == kNameGroup) v.name = yv::upperCase(g.text);
    if (g.code == kTabOrderGroup)
      v.tabOrder = static_cast<int>(std::clamp<std::int64_t>(g.integer, kLowestTab, kHighestTab));
    if (g.code == kBlockGroup && inLayout) v.block = handleOf(g.text);
    if (g.code == kBlockGroup && !inLayout && v.earlier == 0) v.earlier = handleOf(g.text);
    if (g.code == kBlockPointerGroup && inLayout && v.blockPointer == 0)
      v.blockPointer = handleOf(g.text);
  }
  return v;
}

// The LAYOUT's own 330, else its 340. A block record's 340 that names the
// layout is the same block in the files seen; the block-header table is
// not walked here, as that would move its cursor under the table pass.
adHandle blockOfLayout(const Layout_Values& v) {
  if (v.block != 0) return v.block;
  return v.blockPointer != 0 ? v.blockPointer : v.earlier;
}

}  // namespace

void rdwg_add_layout(const adObjHeader& header, const adObjRecord& record) {
  if (!layoutsTaken()) return;
  Rdwg_Layout_Table_Record& t = Rdwg_Layout_Table;
  if (t.records == 0) {
    rdwg_layout_table_reset();
    rdwg_layout_entry_clear();
  }
  const Layout_Values v = valuesOf(record);
  const adHandle blockHandle = blockOfLayout(v);
  // The reset's entries for paper and model space take their LAYOUT once.
  auto same = std::find_if(t.entries.begin(), t.entries.end(),
                           [&](const Rdwg_Layout_Entry& e) { return e.handle == blockHandle; });
  if (same != t.entries.end() && same->layoutHandle != 0) {
    ctracePrintf("found duplicate layout record, ignore\n");
    return;
  }
  if (same == t.entries.end()) same = t.entries.insert(t.entries.end(), Rdwg_Layout_Entry{});
  same->handle = blockHandle;
  same->layoutHandle = header.objhandle;
  same->name = v.name;
  same->tabOrder = v.tabOrder;
  ++t.records;
}

int rdwg_compare_tab_order(const Rdwg_Layout_Entry& a, const Rdwg_Layout_Entry& b) {
  return a.tabOrder < b.tabOrder ? -1 : (a.tabOrder > b.tabOrder ? 1 : 0);
}

void rdwg_finish_layouts() {
  if (!layoutsTaken()) return;
  auto& entries = Rdwg_Layout_Table.entries;
  if (entries.empty()) return;
  adDrawing* dwg = rdwg_drawing();
  const adHandle modelBlock = dwg ? adIsSpaceBlock(dwg, 1) : 0;
  std::size_t model = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].handle != modelBlock) continue;
    model = i;
    entries[i].tabOrder = 0;
    break;
  }
  // Tabs numbered from 0 or below move up, so the model layout comes first.
  int lowest = 0;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (i != model && entries[i].tabOrder <= 0) lowest = std::max(lowest, -entries[i].tabOrder);
  if (lowest > 0)
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (i != model) entries[i].tabOrder += lowest;
  // On equal tabs the model layout goes first, the others keep their order.
  const adHandle first = entries[model].handle;
  if (entries.size() > 1)
    std::stable_sort(entries.begin(), entries.end(),
                     [first](const Rdwg_Layout_Entry& a, const Rdwg_Layout_Entry& b) {
                       if (const int c = rdwg_compare_tab_order(a, b); c != 0) return c < 0;
                       return a.handle == first && b.handle != first;
                     });
}
