/*
 * Picks the layer map entry for an import layer and writes its settings over the layer's own.
 * Entries are tried in file order and the first match ends the search, so a narrow pattern has to
 * stand before a wide one. The unmapped entry is passed over in that search and serves only as the
 * fallback; without it an unmatched layer stays as it was.
 */
#include "exchange/import_layer_map.h"

#include <cctype>

#include "base/engine_reset.h"
#include "exchange/import_layer_table.h"

YV_ENGINE_RECORD(Dxf_Layer_Map_Record, Dxf_Layer_Map);

namespace {

constexpr int kPenFlag = 1, kStyleFlag = 2, kNameFlag = 4, kWidthFlag = 8;
constexpr int kVisible = 1, kOff = 0;

char up(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool equalUpTo(const std::string& a, const std::string& b, std::size_t n) {
  if (a.size() < n || b.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (up(a[i]) != up(b[i])) return false;
  return true;
}

void apply(const Dxf_Layer_Map_Entry& e, Dwg_Import_Layer& layer) {
  layer.mapFlags = 0;
  if (!e.target.empty()) {
    layer.target = e.target;
    layer.mapFlags |= kNameFlag;
  }
  if (e.pen != 0) {
    layer.pen = e.pen;
    layer.mapFlags |= kPenFlag;
  }
  if (e.width >= 0) {
    layer.width = e.width;
    layer.mapFlags |= kWidthFlag;
  }
  if (e.style >= 0) {
    layer.style = e.style;
    layer.mapFlags |= kStyleFlag;
  }
  // The state follows the entry's pen alone: pen 0 or 5 gives 1 even for a layer read as frozen
  // (4), pen -3 gives 0.
  layer.state = e.pen >= 0 ? kVisible : kOff;
}

}  // namespace

bool dxf_layer_map_matches(const Dxf_Layer_Map_Entry& e, const std::string& name) {
  if (e.mode == 0)
    return e.pattern.size() == name.size() && equalUpTo(e.pattern, name, name.size());
  // Both texts need at least that many characters: with mode 3, "ABCD" matches "abcx" but not
  // "ab".
  if (e.mode > 0) return equalUpTo(e.pattern, name, static_cast<std::size_t>(e.mode));
  if (e.pattern.size() < name.size()) return false;
  for (std::size_t i = 0; i < e.pattern.size(); ++i) {
    const char p = e.pattern[i];
    if (p == '?') continue;
    if (i >= name.size() || up(p) != up(name[i])) return false;
  }
  return true;
}

void dxf_apply_layer_map(Dwg_Import_Layer& layer) {
  const auto& entries = Dxf_Layer_Map.entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (static_cast<int>(i) == Dxf_Layer_Map.unmappedIndex) continue;
    if (dxf_layer_map_matches(entries[i], layer.name)) {
      apply(entries[i], layer);
      return;
    }
  }
  const int u = Dxf_Layer_Map.unmappedIndex;
  if (u >= 0 && u < static_cast<int>(entries.size()))
    apply(entries[static_cast<std::size_t>(u)], layer);
}
