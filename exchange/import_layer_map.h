#pragma once
// The layer map of dxflayer.ini as the layer table applies it.
#include <string>
#include <vector>

struct Dxf_Layer_Map_Entry {
  std::string pattern;  // upper case
  int mode = 0;         // 0 whole name, n > 0 the first n characters, -1 '?' wild cards
  std::string target;   // empty: the layer keeps its name
  int pen = 0;          // 0 keeps the pen; negative switches the layer off
  int style = -1;       // -1 none, 0 to 8
  int width = -1;       // -1 none, a value of the width table
};
struct Dxf_Layer_Map_Record {
  std::vector<Dxf_Layer_Map_Entry> entries;  // in file order
  int unmappedIndex = -1;                    // the UNMAPPED_LAYERS entry, -1 none
};
extern Dxf_Layer_Map_Record Dxf_Layer_Map;

struct Dwg_Import_Layer;
// Whether the entry matches the layer name (any case).
bool dxf_layer_map_matches(const Dxf_Layer_Map_Entry& entry, const std::string& name);
// Applies the first matching entry (or the UNMAPPED_LAYERS one) to the layer.
void dxf_apply_layer_map(Dwg_Import_Layer& layer);
