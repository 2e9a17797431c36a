#include "files/link_history.h"

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "database/layers.h"
#include "files/drawing_names.h"
#include "gui/recent_list.h"
#include "links/hot_link_state.h"
#include "symbols/symbol_services.h"

YV_ENGINE_RECORD(Link_History_Record, Link_History);
YV_ENGINE_RECORD(Header_Link_Registers_Record, Header_Link_Registers);

namespace {

using namespace yv::history;

constexpr const char* kBlankName = "BACKUP_FILE";
constexpr const char* kPictureWorkName = "YVPIC_ZZ";
constexpr const char* kDefaultLayerSet = "BASIC";

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

// The file name without a three-letter extension and a final ".".
std::string withoutExtension(std::string name) {
  if (name.size() > 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
  if (!name.empty() && name.back() == '.') name.pop_back();
  return name;
}

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// A history index once the oldest entry dropped off: one lower, and none
// for the entry that went.
void dropOldest(int& index) { index = index > 1 ? index - 1 : 0; }

}  // namespace

void Record_Visited_Drawing(const std::string& nameIn) {
  // Stepping the history opens drawings it holds already.
  if (Refsym_Level() != 0 || Hot_Link_State.word == yv::hot_link::kStepping) return;
  std::string name = trimmed(nameIn);
  if (name.empty())
    name = kBlankName;
  else
    name = withoutExtension(name);
  if (name == kPictureWorkName) return;
  const std::string drawing = trimmed(Current_Drawing_Names.nameInStore.view());
  // A drawing of a store goes to the File menu's list of recent drawings
  // under its store's full name, as the list opens it again.
  if (!drawing.empty() && name != kBlankName)
    yv::offerRecentDrawing(trimmed(Current_Drawing_Names.fileName.view()) + "|" + drawing);
  const std::string entry = name + "|" + drawing;
  auto& h = Link_History;
  if (h.index >= 1 && h.entries[at(h.index)] == entry) {
    int same = 0;
    History_Layer_View_Same(h.index, same);
    if (same != 0) return;
  }
  Push_Link_History(1, entry);
}

void Push_Link_History(int /*mode*/, const std::string& entry) {
  auto& h = Link_History;
  ++h.index;
  if (h.index > kEntries) {
    for (int i = 1; i < kEntries; ++i) {
      h.entries[at(i)] = h.entries[at(i + 1)];
      h.layerViews[at(i)] = h.layerViews[at(i + 1)];
      h.layerSets[at(i)] = h.layerSets[at(i + 1)];
      h.layers[at(i)] = h.layers[at(i + 1)];
      h.nextHeader[at(i)] = h.nextHeader[at(i + 1)];
      h.previousHeader[at(i)] = h.previousHeader[at(i + 1)];
    }
    // The header links name entries by their index: they move with them.
    for (int i = 1; i < kEntries; ++i) {
      dropOldest(h.nextHeader[at(i)]);
      dropOldest(h.previousHeader[at(i)]);
    }
    auto& r = Header_Link_Registers;
    dropOldest(r.pendingNext);
    dropOldest(r.pendingPrevious);
    dropOldest(r.homeIndex);
    h.index = kEntries;
  }
  h.nextHeader[at(h.index)] = h.previousHeader[at(h.index)] = 0;
  h.layerViews[at(h.index)].clear();
  h.layerSets[at(h.index)].clear();
  h.layers[at(h.index)] = 1;
  if (h.index > h.count) h.count = h.index;
  h.entries[at(h.index)] = entry.substr(0, kEntryChars);
}

void Store_History_Layer_View() {
  auto& h = Link_History;
  if (h.index < 1) return;
  h.layerSets[at(h.index)] = kDefaultLayerSet;
  h.layers[at(h.index)] = Layer_Table.current;
}

void History_Layer_View_Same(int index, int& same) {
  const auto& h = Link_History;
  same = index >= 1 && index <= h.count && h.layers[at(index)] == Layer_Table.current ? 1 : 0;
}

void Restore_History_Layer_View() {
  const auto& h = Link_History;
  if (h.index < 1) return;
  const int layer = h.layers[at(h.index)];
  if (layer >= 1 && layer <= Layer_Table.count) Layer_Table.current = layer;
}
