// The layers selected for a viewport's layer list: the used flag of the
// layer table.
#include <cstdlib>
#include <strings.h>

#include "exchange/import_layer_table.h"
#include "exchange/import_layers_marks.h"

namespace {

constexpr int kVisible = 1;

// The handle of a hexadecimal text; 0 when it is none.
unsigned long long handleOf(const std::string& text) {
  // Sixteen hexadecimal digits fill the 64 bits of a handle.
  if (text.empty() || text.size() > 16) return 0;
  char* end = nullptr;
  const unsigned long long h = std::strtoull(text.c_str(), &end, 16);
  // The whole text has to be read as a number: "2F" gives 47, while "2G" stops at the G and gives
  // 0.
  return end && *end == '\0' ? h : 0;
}

bool isLayer(const Dwg_Import_Layer& layer, const std::string& key, unsigned long long handle,
             int byName) {
  if (byName != 0) return strcasecmp(layer.name.c_str(), key.c_str()) == 0;
  // Handle 0 matches nothing, so an unreadable text cannot hit the entries that have no handle of
  // their own.
  return handle != 0 && layer.handle == handle;
}

}  // namespace

// Overwrites every mark, so an earlier selection is lost; further layers are added with
// rdwg_mark_layer afterwards.
int rdwg_mark_hidden_layers() {
  int count = 0;
  for (Dwg_Import_Layer& layer : Dwg_Import_Layer_Table.layers) {
    layer.used = layer.state != kVisible ? 1 : 0;
    count += layer.used;
  }
  return count;
}

void rdwg_clear_marks() {
  for (Dwg_Import_Layer& layer : Dwg_Import_Layer_Table.layers) layer.used = 0;
}

int rdwg_mark_layer(const std::string& handle_or_name, int by_name) {
  const unsigned long long handle = by_name != 0 ? 0 : handleOf(handle_or_name);
  for (Dwg_Import_Layer& layer : Dwg_Import_Layer_Table.layers) {
    if (!isLayer(layer, handle_or_name, handle, by_name)) continue;
    // Taken before the mark is set, so that a caller can add the results to the count of hidden
    // layers without counting a layer twice.
    const int fresh = layer.used == 0 ? 1 : 0;
    layer.used = 1;
    return fresh;
  }
  return 0;
}

int rdwg_count_marked() {
  int count = 0;
  for (const Dwg_Import_Layer& layer : Dwg_Import_Layer_Table.layers) count += layer.used != 0;
  return count;
}

// The indexes count from 0 and ascend; rdwg_layer_set compares whole lists and relies on that
// order to recognise an equal selection.
void rdwg_marked_list(std::vector<int>& indexes) {
  indexes.clear();
  const auto& layers = Dwg_Import_Layer_Table.layers;
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].used != 0) indexes.push_back(static_cast<int>(i));
}
