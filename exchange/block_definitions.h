#pragma once
// The reader side of block definitions: the BLOCK entity that opens each
// definition (and the paper-space layout blocks), the layer of an entity
// looked up in the import layer table, the two special layers, and the
// drawing's *ACTIVE view.
#include <string>

#include "bridge/dwg_kit.h"

namespace yv::block_definitions {
// Results of rdwg_read_block.
inline constexpr int kTranslate = 1, kMapped = 0, kSkip = 2;
// Header flag of an external reference (group 70).
inline constexpr int kXrefFlag = 4;
// Unnamed layout blocks are numbered from here in each import.
inline constexpr int kFirstLayoutNumber = 250;
inline constexpr int kLayerTableCapacity = 2048;
}  // namespace yv::block_definitions

// The block definition in hand.
struct Rdwg_Block_State_Record {
  adHandle handle = 0;
  adHandle secondHandle = 0;  // noted for releases above code 4, unused
  int flags = 0;              // group 70 of the block header: 4 external reference
  std::string xrefPath;       // the BLOCK entity's path, ".dwg" added, upper case
  int blockIndex = -1;        // the block's entry of the import block table
  int layoutCounter = yv::block_definitions::kFirstLayoutNumber;
};
extern Rdwg_Block_State_Record Rdwg_Block_State;

// The pen, width, style and program layer of "ROTATED_DXF_DIMS" and of the
// image frame layer, taken once per import.
struct Rdwg_Special_Layer {
  int taken = 0;
  int pen = 0, width = 0, style = 0, layer = 0;
};
struct Rdwg_Special_Layers_Record {
  Rdwg_Special_Layer rotatedDims, imageFrames;
};
extern Rdwg_Special_Layers_Record Rdwg_Special_Layers;

// The *ACTIVE viewport record of the drawing.
struct Rdwg_Active_View_Record {
  int found = 0;
  int modelView = 1;
  double twist = 0;
  double centre[2]{};
  double lowerLeft[2]{}, upperRight[2]{};
  double height = 0, aspect = 0;
  double direction[3]{};
  double target[3]{};
};
extern Rdwg_Active_View_Record Rdwg_Active_View;

// The BLOCK item: 1 the definition is translated (block_index set), 0 the
// block is mapped or passed over, 2 skipped.
int rdwg_read_block(int& block_index, int& error);
// Paper-space layout handling of a block name: 0 normally, -1 when paper
// space is not translated.
int rdwg_layout_block(std::string& name, adHandle handle);
// Makes the named layer (empty: the current entity's) current, adding it
// to the import layer table when missing.
void rdwg_entity_layer(const std::string& name);
// Index of the layer named name (any case), added when missing.
int rdwg_find_or_add_layer(const std::string& name, const std::string& line_type, int colour,
                           int state);
int rdwg_layer_index(const std::string& name, int state);
void rdwg_rotated_dims_layer();
void rdwg_image_frame_layer(const std::string& name, int state);
// Reads the *ACTIVE viewport into Rdwg_Active_View (nothing in
// model-space-only mode); status 0.
void rdwg_read_active_view(int& status);
// The text of message n, trimmed and terminated, in a static buffer.
const char* rdwg_message(int n);
// At the import start: empties the attribute tag table and the table of
// located picture files.
void rdwg_reset_image_tables();
