#pragma once
// The import's layer table: one entry per layer of the file being read,
// with its resolved pen, style, width and state and the program layer it
// became.  Filled by the table pass; read by the attribute resolution.
#include <cstddef>
#include <string>
#include <vector>

struct Dwg_Import_Layer {
  static constexpr std::size_t kNameChars = 31;
  std::string name;      // as in the drawing, at most 31 characters
  std::string target{};  // the layer map's new name (at most 31), empty when none
  int colour = 7;        // 0 to 255
  int pen = 7;           // from the colour map, or the layer map's
  int style = 0;         // style code of its line type
  int width = 25;
  int state = 1;         // 1 visible, 0 off, 4 frozen
  int used = 0;          // 1 while marked for a viewport's layer list
  int programLayer = 0;  // the drawing's layer number
  int mapFlags = 0;      // bit 0 pen, 1 style, 2 name, 3 width set by the layer map
  int extra = 0;         // the further 8-bit field: 0 when read, kept by a copy
  int twin = 0;          // index of the paper-space twin, 0 none
  unsigned long long handle = 0;
};

struct Dwg_Import_Layer_Table_Record {
  static constexpr int kCapacity = 2048;
  std::vector<Dwg_Import_Layer> layers;  // in reading order; layer "0" is entry 0
};
extern Dwg_Import_Layer_Table_Record Dwg_Import_Layer_Table;

// Index of the entry of a layer handle, adding it (CONTINUOUS, colour 7,
// a program layer made for it) when the file's table lacked it; -1 when the
// table is full.
int rdwg_layer_index_for_handle(unsigned long long handle);
