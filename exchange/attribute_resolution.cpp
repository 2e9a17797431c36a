/*
 * Works out the pen, width, line style and layer an entity is drawn with, and whether it is
 * imported at all. The selected layer, kept as an index in Rdwg_Resolved, joins the two:
 * rdwg_select_layer sets it, and both rdwg_resolve_colour and the frozen test of
 * rdwg_entity_skipped read it, so the layer has to be selected first. Results go back into
 * Rdwg_Resolved, where rdwg_keep_attrs and rdwg_same_as_kept store and compare them.
 */
#include <cmath>
#include <strings.h>

#include "exchange/import_item_state.h"
#include "exchange/import_layer_table.h"
#include "exchange/dxf_scaled_line_type.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"

namespace {

constexpr int kStateOn = 1;
constexpr int kStateFrozen = 4;
// This bit keeps an entity's own positive colour from choosing the pen; kMappedStyle makes the
// layer's style replace even an explicit one.
constexpr int kMappedPen = 1;
constexpr int kMappedStyle = 2;
constexpr double kScaleSlack = 0.1;

// Null when no valid layer is selected. The pointer goes into the table's vector, so adding a
// layer can invalidate it.
const Dwg_Import_Layer* currentLayer() {
  const int i = Rdwg_Resolved.layerIndex;
  const auto& layers = Dwg_Import_Layer_Table.layers;
  return i >= 0 && i < static_cast<int>(layers.size()) ? &layers[i] : nullptr;
}

// The layer's pen, width and style; a drawing without the entity's layer
// in the table gives pen 7, the default width and a solid style.
Dwg_Import_Layer layerValues() {
  const Dwg_Import_Layer* l = currentLayer();
  return l ? *l : Dwg_Import_Layer{};
}

// The drawing's own entities are read (paper space, then model space) once
// the block definitions are done. Paper space counts too: with it left out
// the PaperSpaceEntities setting would never reach the paper-space list.
bool topLevel() { return Rdwg_Traversal.paperSpaceList || Rdwg_Traversal.modelSpaceList; }

bool isZeroName(const std::string& name) {
  return strcasecmp(name.c_str(), "0") == 0 || strcasecmp(name.c_str(), "P_S_0") == 0;
}

}  // namespace

void rdwg_resolve_colour(int colour, int style) {
  Rdwg_Resolved_Record& r = Rdwg_Resolved;
  const Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  if (colour == -1) colour = w.colour;
  // Has to come before the layer fallback below, which would otherwise turn -2 into the layer's
  // style for top-level entities too.
  if (topLevel() && style == -2) style = 0;
  // The block bookkeeping of the takes-the-insert-pen flags belongs to the
  // block table, which no definition reaches while block definitions are
  // refused.
  if (colour < 0) colour = 256;

  const Dwg_Import_Layer layer = layerValues();
  if (topLevel() && colour == 0) {
    r.pen = 7;
    r.width = layer.width;
  } else if (colour > 0 && colour != 256 && !(layer.mapFlags & kMappedPen)) {
    const Dxf_Pen_Map_Entry& e = Dxf_Pen_Map.entries[colour % 256];
    r.pen = e.pen;
    r.width = e.width;
  } else if (r.attributeResolution && rdwg_layer_is_zero()) {
    // Reached inside a block with colour 0, or with 256 or a mapped pen: on layer 0 the entity
    // takes the pen of its insert.
    r.pen = r.insertPen;
    r.width = 0;
  } else {
    r.pen = layer.pen;
    r.width = layer.width;
  }

  // An explicit lineweight overrides the width of whichever branch ran; the three negative values
  // leave that width alone.
  if (w.lineweight != -1 && w.lineweight != -2 && w.lineweight != -3) r.width = w.lineweight;

  if (style == -1 || style == -2 || (layer.mapFlags & kMappedStyle)) style = layer.style;
  // A scale of 1.05 is within the slack and keeps the style, 1.5 goes through rdwg_width_style.
  // Style 0 is not scaled.
  if (style > 0 && std::fabs(w.ltScale - 1.0) > kScaleSlack)
    style = rdwg_width_style(style, w.ltScale);
  r.style = style;
}

int rdwg_entity_skipped(int insert_mode) {
  const adenhd* h = rdwg_entity_header();
  if (h && h->invisible) return 1;
  const int paper = rdwg_in_paper_space();
  const Dxf_Import_Settings_Record& s = Dxf_Import_Settings;
  if (s.modelSpaceOnly && paper) return 1;
  const Dwg_Import_Layer* layer = currentLayer();
  // Entities on layer "0" inside a block definition are kept even when that layer is frozen.
  if (s.dontTransFrozenEnts && layer && (layer->state & kStateFrozen) &&
      !(layer->name == "0" && !topLevel()))
    return 1;
  if (insert_mode == 1 || topLevel()) {
    const bool paperEntity = h && h->paperspace;
    if (paperEntity && s.paperSpaceEntities == 0) return 1;
    if (!paperEntity && s.modelSpaceEntities == 0) return 1;
  }
  // Noted only once every test has passed, so skipped paper-space entities leave no mark.
  if (paper) Rdwg_Resolved.paperSpaceSeen = 1;
  return 0;
}

int rdwg_layer_is_zero() { return isZeroName(Rdwg_Resolved.layerName) ? 1 : 0; }

// The pen is compared with insertPen because rdwg_keep_attrs stores no pen.
int rdwg_same_as_kept() {
  const Rdwg_Resolved_Record& r = Rdwg_Resolved;
  return r.insertPen == r.pen && r.keptStyle == r.style && r.keptLayer == r.layer ? 1 : 0;
}

void rdwg_keep_attrs() {
  Rdwg_Resolved_Record& r = Rdwg_Resolved;
  r.keptWidth = r.width;
  r.keptStyle = r.style;
  r.keptLayer = r.layer;
}

// An index outside the table leaves the earlier selection in force.
void rdwg_select_layer(int index) {
  const auto& layers = Dwg_Import_Layer_Table.layers;
  if (index < 0 || index >= static_cast<int>(layers.size())) return;
  Rdwg_Resolved.layerIndex = index;
  Rdwg_Resolved.layer = layers[index].programLayer;
  Rdwg_Resolved.layerName = layers[index].name;
}

// Changes only the layer number and name. layerIndex stays, so pen, width and style still come
// from the layer selected before.
void rdwg_select_layer_number(int n) {
  const auto& layers = Dwg_Import_Layer_Table.layers;
  Rdwg_Resolved.layer = n;
  const bool known = n >= 0 && n < static_cast<int>(layers.size());
  Rdwg_Resolved.layerName = known ? layers[n].name : std::string();
}

int rdwg_layer_on(int index) {
  const auto& layers = Dwg_Import_Layer_Table.layers;
  if (index < 0 || index >= static_cast<int>(layers.size())) return 0;
  return layers[index].state & kStateOn;
}

int rdwg_layer_is_ps(int index) {
  const auto& layers = Dwg_Import_Layer_Table.layers;
  if (index < 0 || index >= static_cast<int>(layers.size())) return 0;
  return layers[index].name == "_PAPER_SPACE" ? 1 : 0;
}

int rdwg_in_paper_space() {
  const adenhd* h = rdwg_entity_header();
  return Rdwg_Traversal.paperSpaceList || (h && h->paperspace) ? 1 : 0;
}

int rdwg_entity_invisible() {
  const adenhd* h = rdwg_entity_header();
  return h && h->invisible ? 1 : 0;
}

int rdwg_paper_space_seen() { return Rdwg_Resolved.paperSpaceSeen; }
