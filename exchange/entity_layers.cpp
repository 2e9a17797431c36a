// The layer of an entity looked up in the import layer table (missing
// layers added), the two special layers taken once per import, the text of
// a message for the block and line-type code, and the tables emptied at
// the start of an import.
#include <string>

#include "base/text_case.h"
#include "console/messages.h"
#include "exchange/attribute_tags.h"
#include "exchange/block_definitions.h"
#include "exchange/import_header_state.h"
#include "exchange/import_item_state.h"
#include "exchange/import_layer_table.h"
#include "exchange/import_layers_table.h"
#include "exchange/import_readers.h"

namespace {

constexpr const char* kContinuous = "CONTINUOUS";
constexpr int kWhite = 7;
constexpr int kVisible = 1, kOff = 0;
constexpr const char* kRotatedDimsLayer = "ROTATED_DXF_DIMS";
constexpr const char* kZeroLayer = "0";

int find(const std::string& name) {
  const auto& layers = Dwg_Import_Layer_Table.layers;
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (yv::sameIgnoringCase(layers[i].name, name)) return static_cast<int>(i);
  return -1;
}

// The pen, width, style and program layer of a special layer, found or
// added with the state given.
void takeSpecial(Rdwg_Special_Layer& special, const std::string& name, int state) {
  const int i = rdwg_find_or_add_layer(name, kContinuous, kWhite, state);
  special.taken = 1;
  if (i < 0) return;
  const Dwg_Import_Layer& l = Dwg_Import_Layer_Table.layers[static_cast<std::size_t>(i)];
  special.pen = l.pen;
  special.width = l.width;
  special.style = l.style;
  special.layer = l.programLayer;
}

// The entity's own layer name: its layer record, else the header's current
// layer, else "0".
std::string entityLayerName() {
  const adenhd* header = rdwg_entity_header();
  adDrawing* dwg = rdwg_drawing();
  adLayer record;
  if (header != nullptr && dwg != nullptr && header->entlayerobjhandle != 0 &&
      adLayerSeekHandle(dwg, header->entlayerobjhandle, &record) && !record.name.empty())
    return record.name;
  if (Dwg_Header_State.currentLayer[0] != '\0') return Dwg_Header_State.currentLayer;
  return kZeroLayer;
}

}  // namespace

int rdwg_find_or_add_layer(const std::string& name, const std::string& line_type, int colour,
                           int state) {
  const int i = find(name.substr(0, Dwg_Import_Layer::kNameChars));
  return i >= 0 ? i : rdwg_add_layer(name, line_type, colour, state);
}

int rdwg_layer_index(const std::string& name, int state) {
  return rdwg_find_or_add_layer(name, kContinuous, kWhite, state);
}

void rdwg_entity_layer(const std::string& name) {
  if (Dwg_Import_Layer_Table.layers.empty()) return;
  const std::string wanted = name.empty() ? entityLayerName() : name;
  if (!Rdwg_Resolved.layerName.empty() && yv::sameIgnoringCase(wanted, Rdwg_Resolved.layerName))
    return;
  const int i = rdwg_find_or_add_layer(wanted, kContinuous, kWhite, kVisible);
  // A full table leaves the entity on the table's last layer.
  rdwg_select_layer(i >= 0 ? i : static_cast<int>(Dwg_Import_Layer_Table.layers.size()) - 1);
}

void rdwg_rotated_dims_layer() {
  Rdwg_Special_Layer& special = Rdwg_Special_Layers.rotatedDims;
  if (special.taken) return;
  takeSpecial(special, kRotatedDimsLayer, kOff);
}

void rdwg_image_frame_layer(const std::string& name, int state) {
  Rdwg_Special_Layer& special = Rdwg_Special_Layers.imageFrames;
  if (!special.taken) takeSpecial(special, name, state);
  Rdwg_Resolved.layerName.clear();
}

const char* rdwg_message(int n) {
  static std::string text;
  text = yv::messageUsed(n);
  return text.c_str();
}

void rdwg_reset_image_tables() { rdwg_tags_clear(); }
