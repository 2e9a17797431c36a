// The INSERT in hand: its point (relative to the block being defined), scale
// factors, rotation and array, the block it names (registered now when the
// header pass did not know it), and what an insert of an empty block, a
// block-map symbol or an external reference gives.
#include <cmath>
#include <string>

#include "base/text_case.h"
#include "exchange/attribute_readers.h"
#include "exchange/block_table.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/import_accessors.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/import_slots.h"
#include "exchange/ocs_geometry.h"
#include "exchange/reader_frame.h"
#include "exchange/reader_small_services.h"
#include "exchange/xref_list.h"

namespace {

namespace bt = yv::block_table;
namespace frame = yv::frame;

constexpr int kUnknownBlockError = 6361;
constexpr int kXrefFlag = 4;
constexpr int kByBlock = 0;
constexpr double kHugeScale = 1e20;
constexpr int kAttributesFollowGroup = 66;
constexpr int kNameSlot = 1;
constexpr const char* kTildeWord = "_tilde_";

// The value of a group of the entity, or fallback when it has none.
double groupReal(const adEntityRecord& r, int code, double fallback) {
  for (const adGroup& g : r.groups)
    if (g.code == code) return g.real;
  return fallback;
}
long groupInteger(const adEntityRecord& r, int code, long fallback) {
  for (const adGroup& g : r.groups)
    if (g.code == code) return static_cast<long>(g.integer);
  return fallback;
}

// The block name as the table keeps it: no backslashes or plus signs, the
// first tilde spelt out.
std::string blockName(const std::string& name) {
  std::string out = rdwg_block_header_name(name);
  if (const std::size_t at = out.find('~'); at != std::string::npos) out.replace(at, 1, kTildeWord);
  return out;
}

void takeScales(const adEntityRecord& r, double (&scale)[3]) {
  for (int i = 0; i < 3; ++i) scale[i] = groupReal(r, 41 + i, 1.0);
  // A scale the file could not mean: x becomes 1, y and z follow x.
  if (std::fabs(scale[0]) > kHugeScale) scale[0] = 1.0;
  for (int i = 1; i < 3; ++i)
    if (std::fabs(scale[i]) > kHugeScale) scale[i] = scale[0];
}

// The rotation and tilt angles: from the extrusion's coordinate system, or
// the plain rotation in the plane.
void takeAngles(Rdwg_Insert_State_Record& s) {
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  if (w.extrusion) {
    double alpha = 0, beta = 0;
    dwg_angles_from_ocs(w.direction, s.rotation, w.angles, alpha, beta, w.extrusion);
    frame::toWorld(s.point);
    s.rotation = w.angles[0];
    s.tilt[0] = w.angles[1];
    s.tilt[1] = w.angles[2];
    return;
  }
  w.angles[0] = s.rotation;
  w.angles[1] = w.angles[2] = 0;
}

Rdwg_Block_Entry* entryAt(int index) {
  auto& entries = Rdwg_Block_Table.entries;
  if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
  return &entries[static_cast<std::size_t>(index)];
}

// An insert of an external reference: what its list entry says, and the
// point moved by the two base points.
int xrefInsert(Rdwg_Block_Entry& e, int index) {
  if (Dxf_Import_Settings.transXrefs == 0) return bt::kSkip;
  const int result = rdwg_xref_insert_state(index);
  if (result == bt::kSkip) return result;
  const auto& list = Rdwg_Xref_List.entries;
  const double* xrefBase = e.xrefIndex >= 0 && e.xrefIndex < static_cast<int>(list.size())
                               ? list[static_cast<std::size_t>(e.xrefIndex)].base
                               : e.base;
  Rdwg_Insert_State_Record& s = Rdwg_Insert_State;
  for (int i = 0; i < 3; ++i) s.point[i] += e.base[i] - s.scale[i] * xrefBase[i];
  return result;
}

// The values both insert kinds hand over; counts are the caller's.
void commonValues(const Rdwg_Block_Entry* e, Rdwg_Insert_Values& v, bool xref) {
  const Rdwg_Insert_State_Record& s = Rdwg_Insert_State;
  v = {};
  for (int i = 0; i < 3; ++i) {
    v.point[i] = s.point[i];
    v.scale[i] = s.scale[i];
  }
  v.angles[0] = s.rotation;
  v.angles[1] = s.tilt[0];
  v.angles[2] = s.tilt[1];
  rdwg_get_attrs(v.layer, v.pen, v.style, v.width);
  v.colour = s.colour;
  const bool anonymous = e != nullptr && e->kind == bt::kAnonymousKind;
  const bool fromInsert = e != nullptr && e->penFromInsert != 0;
  // A dimension or table block takes the insert's pen unless the insert
  // lies on layer "0", whose entities take it anyway; a reference always.
  if (Dxf_Import_Settings.alwaysUseInsertPen != 0 || fromInsert)
    v.useInsertPen = 1;
  else if (anonymous)
    v.useInsertPen = xref || rdwg_layer_is_zero() == 0 ? 1 : 0;
  v.flags = (s.attributesFollow ? bt::kAttributesFollow : 0) | (s.ownData ? bt::kOwnData : 0);
  if (!xref && s.blockMap != 0) v.flags |= bt::kMappedSymbol;
}

}  // namespace

int rdwg_read_insert(int& status, int& block_index) {
  Rdwg_Insert_State_Record& s = Rdwg_Insert_State;
  s = {};
  // The record names of the ATTRIBs are unique within one INSERT.
  Rdwg_Attribute_Names.names.clear();
  status = 0;
  block_index = -1;
  int paper = 0;
  const bool translated = frame::start(paper);
  s.colour = Rdwg_Entity_Words.colour;
  Rdwg_Entity_Words.inPaperSpace = paper;
  if (!translated) return bt::kSkip;

  const adEntityRecord& r = *rdwg_entity_record();
  frame::takePoint(r.pt[0], s.point);
  takeScales(r, s.scale);
  s.rotation = groupReal(r, 50, 0.0);
  s.columnSpacing = groupReal(r, 44, 0.0);
  s.rowSpacing = groupReal(r, 45, 0.0);
  s.columns = static_cast<int>(groupInteger(r, 70, 1));
  s.rows = static_cast<int>(groupInteger(r, 71, 1));
  if (s.columns < 1) s.columns = 1;
  if (s.rows < 1) s.rows = 1;
  s.attributesFollow = groupInteger(r, kAttributesFollowGroup, 0) != 0 ? 1 : 0;
  s.ownData = rdwg_check_own_data() != 0 ? 1 : 0;

  adDrawing* dwg = rdwg_drawing();
  adBlkhdr header;
  const adHandle handle = dwg ? adBlkhdrFindName(dwg, r.text[2]) : 0;
  if (dwg == nullptr || handle == 0 || !adSeekBlockheader(dwg, handle, &header)) {
    dwg_kit_error(kUnknownBlockError);
    return bt::kSkip;
  }
  const std::string name = blockName(header.name);
  if (Dxf_Import_Settings.paperSpaceEntities == 0 && rdwg_has_layout_prefix(name)) return bt::kSkip;
  takeAngles(s);
  if (name.empty()) return bt::kSkip;

  const int found = rdwg_find_or_add_block(name, handle, block_index);
  if (found < 0) {
    status = 1;
    return bt::kSkip;
  }
  Rdwg_Block_Entry* e = entryAt(block_index);
  if (found == 0 && s.colour == kByBlock) e->penFromInsert = 0;
  // A block of the block map is a character of its symbol file.
  std::string mapped = e->name;
  int symbol = -1;
  rdwg_find_block_by_handle(handle, symbol, 1, mapped);
  e = entryAt(block_index);

  int result = bt::kTranslate;
  if (e->state == bt::kEmpty) {
    if (!s.attributesFollow) return bt::kEmptyBlock;
    s.attributesOnly = 1;
  }
  if ((e->headerFlags & kXrefFlag) != 0) {
    result = xrefInsert(*e, block_index);
    if (result == bt::kSkip) return result;
  }
  frame::end(paper);
  return result;
}

void rdwg_insert_values(int& block_index, Rdwg_Insert_Values& values) {
  const Rdwg_Insert_State_Record& s = Rdwg_Insert_State;
  commonValues(entryAt(block_index), values, false);
  values.rows = s.rows;
  values.columns = s.columns;
  values.rowSpacing = s.rowSpacing;
  values.columnSpacing = s.columnSpacing;
}

void rdwg_xref_insert_values(int& block_index, Rdwg_Insert_Values& values) {
  const Rdwg_Block_Entry* e = entryAt(block_index);
  commonValues(e, values, true);
  // The sub-drawing is named after the referenced file, without extension.
  std::string name;
  const auto& list = Rdwg_Xref_List.entries;
  if (e != nullptr && e->xrefIndex >= 0 && e->xrefIndex < static_cast<int>(list.size())) {
    name = list[static_cast<std::size_t>(e->xrefIndex)].path;
    if (const std::size_t slash = name.find_last_of("\\/"); slash != std::string::npos)
      name.erase(0, slash + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  }
  yv::import_slots::setSlotText(kNameSlot, name);
}

int rdwg_get_entity_colour() { return Rdwg_Entity_Words.colour; }
void rdwg_set_entity_colour(int colour) { Rdwg_Entity_Words.colour = colour; }

void rdwg_save_entity_state() {
  const Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  Rdwg_Saved_Entity_State.colour = w.colour;
  Rdwg_Saved_Entity_State.ltype = w.ltype;
  Rdwg_Saved_Entity_State.extrusion = w.extrusion;
  for (int i = 0; i < 3; ++i) Rdwg_Saved_Entity_State.angles[i] = w.angles[i];
}

void rdwg_restore_entity_state() {
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  w.colour = Rdwg_Saved_Entity_State.colour;
  w.ltype = Rdwg_Saved_Entity_State.ltype;
  w.extrusion = Rdwg_Saved_Entity_State.extrusion;
  for (int i = 0; i < 3; ++i) w.angles[i] = Rdwg_Saved_Entity_State.angles[i];
}
