// ATTDEF texts and the ATTRIBs that follow an INSERT: placed like single-line
// texts, and named by their tags as attribute records of the insert's
// reference symbol when the import makes records from attributes.
#include "exchange/attribute_readers.h"

#include <algorithm>
#include <string>

#include "base/text_case.h"
#include "exchange/attribute_tags.h"
#include "exchange/block_table.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/reader_frame.h"
#include "exchange/text_codes.h"
#include "exchange/text_entity_style.h"

namespace frame = yv::frame;
namespace ar = yv::attribute_readers;

namespace {

constexpr int kReady = 1, kNotHandedOver = 2;
constexpr int kByBlock = 0;
constexpr int kArialLineweight = 5;
constexpr std::size_t kTextChars = 255;
constexpr int kSymbolsAlways = 1, kSymbolsWhenVisible = 2;

// What the INSERT in hand gives its ATTRIBs: its resolved pen and its layer.
struct InsertLayer {
  int pen = 1, layer = 0, layerIndex = -1;
  std::string layerName;
};
InsertLayer& insertLayer() {
  static InsertLayer kept;
  return kept;
}

// The drawing's own entities are read (not a block definition's).
bool topLevel() { return Rdwg_Traversal.paperSpaceList || Rdwg_Traversal.modelSpaceList; }

// The geometry of an attribute: a TEXT's, with the vertical justification
// in group 74.
constexpr int kAttributeVjustFlag = 4;
void takeGeometry(const adEntityRecord& r) {
  rdwg_take_text_geometry(r, kAttributeVjustFlag);
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  if (t.widthFactor == 0.0) t.widthFactor = 1.0;
  t.attrFlags = r.flag[0];
}

bool visible() { return (Rdwg_Text_State.attrFlags & ar::kInvisible) == 0; }

// The font is mapped, and an extruded attribute keeps its rotation, as
// CreateSymbolsFromAttribs says: 1 always, 2 for visible attributes.
void fontAndContent(std::string raw) {
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  const int mode = Dxf_Import_Settings.createSymbolsFromAttribs;
  const bool symbols = mode == kSymbolsAlways || (mode == kSymbolsWhenVisible && visible());
  if (symbols && rdwg_map_font(t.style, t.font, 0, t.face) == 1)
    Rdwg_Entity_Words.lineweight = kArialLineweight;
  rdwg_text_codes(raw, t.text, t.style, static_cast<int>(raw.size()));
  if (t.rightToLeft) {
    rdwg_reverse_text(t.text);
    t.widthFactor = -t.widthFactor;
  }
  if (Rdwg_Entity_Words.extrusion && (mode == 0 || (mode == kSymbolsWhenVisible && visible())))
    t.rotation = 0;
  yv::textToWorld();
}

// The colour with the attribute switch on: an attribute on layer "0"
// takes the insert pen.
void resolveAsAttribute(int paper) {
  Rdwg_Resolved.attributeResolution = 1;
  frame::end(paper);
  Rdwg_Resolved.attributeResolution = 0;
}

// Reads the entity after the ATTRIB in hand: true when it is another
// ATTRIB. A SEQEND is taken; any other entity is left for the walk.
bool nextIsAttrib() {
  Rdwg_Traversal_Record& t = Rdwg_Traversal;
  adenhd* h = rdwg_entity_header();
  adEntityRecord* r = rdwg_entity_record();
  t.readNeeded = 1;
  if (!h || !r || !t.list || !adEntListNext(t.list, h, r)) return false;
  if (h->enttype == AD_ENT_ATTRIB) return true;
  if (h->enttype != AD_ENT_SEQEND) t.readNeeded = 0;
  return false;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& n) { return yv::sameIgnoringCase(n, name); });
}

}  // namespace

void yv::attribute_readers::noCurrentTag() { Rdwg_Attribute_Tags.current = -1; }

int rdwg_read_attdef(int& error) {
  int paper = 0;
  const bool translated = frame::start(paper, yv::clearTextEntity);
  const adEntityRecord* r = rdwg_entity_record();
  if (!translated || !r) return kNotHandedOver;
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  if (topLevel() && w.colour == kByBlock) w.colour = Rdwg_Insert_State.colour;
  const std::string prompt = r->text[3], tag = r->text[2].substr(0, kTextChars);
  const std::string value = r->text[1].substr(0, kTextChars);
  takeGeometry(*r);
  if (!visible()) return kNotHandedOver;
  // At top level the definition shows its tag; inside a block only a
  // constant one is shown, with its value.
  std::string shown;
  if (topLevel()) {
    if (rdwg_text_blank(tag)) return kNotHandedOver;
    shown = tag;
  } else {
    if ((Rdwg_Text_State.attrFlags & ar::kConstant) == 0) return kNotHandedOver;
    shown = value;
  }
  yv::takeTextStyle(shown, r->text[7]);
  fontAndContent(shown);
  if (Rdwg_Text_State.text.empty()) {
    error = 1;
    return kNotHandedOver;
  }
  if (Dxf_Import_Settings.createNgasFromAttribs != 0 && !topLevel()) {
    int index = 0, status = 0;
    rdwg_tag_add(tag, Rdwg_Text_State.text, index, status);
    if (status != 0) return kNotHandedOver;
  }
  resolveAsAttribute(paper);
  return kReady;
}

void rdwg_read_attrib(int& more, int& block_flag, int& status) {
  more = 0;
  status = ar::kSkipped;
  ar::noCurrentTag();
  const adenhd* h = rdwg_entity_header();
  if (!h) return;
  // The first call finds the INSERT in hand: its pen and layer are kept
  // for its attributes, and its first ATTRIB is read.
  if (h->enttype != AD_ENT_ATTRIB) {
    InsertLayer& kept = insertLayer();
    kept = {Rdwg_Resolved.pen, Rdwg_Resolved.layer, Rdwg_Resolved.layerIndex,
            Rdwg_Resolved.layerName};
    if (!nextIsAttrib()) return;
  }
  const InsertLayer& insert = insertLayer();
  Rdwg_Resolved.insertPen = insert.pen;
  int paper = 0;
  const bool translated = frame::start(paper, yv::clearTextEntity);
  const adEntityRecord* r = rdwg_entity_record();
  if (!r) return;
  if (topLevel() && Rdwg_Entity_Words.colour == kByBlock)
    Rdwg_Entity_Words.colour = Rdwg_Insert_State.colour;
  const std::string value = r->text[1].substr(0, kTextChars);
  const std::string tag = r->text[2].substr(0, kTextChars);
  if (rdwg_text_blank(tag)) {
    status = ar::kEmptyTag;
    more = nextIsAttrib() ? 1 : 0;
    return;
  }
  if (!translated || rdwg_attrib_skipped(tag, value) != 0) {
    more = nextIsAttrib() ? 1 : 0;
    return;
  }
  yv::takeTextStyle(value, r->text[7]);
  takeGeometry(*r);
  more = nextIsAttrib() ? 1 : 0;
  if (rdwg_layer_is_zero() != 0) {
    Rdwg_Resolved.layer = insert.layer;
    Rdwg_Resolved.layerIndex = insert.layerIndex;
    Rdwg_Resolved.layerName = insert.layerName;
  }
  fontAndContent(value);
  Rdwg_Attribute_Names.value = Rdwg_Text_State.text;
  if (Dxf_Import_Settings.createNgasFromAttribs != 0) {
    const int made = rdwg_attrib_record(tag);
    if (made != 0) {
      ar::noCurrentTag();
      status = made;
      return;
    }
  }
  (void)block_flag;  // handed back as the INSERT reader set it
  resolveAsAttribute(paper);
  status = ar::kDone;
}

int rdwg_attrib_skipped(const std::string& tag, const std::string& value) {
  const Dxf_Import_Settings_Record& s = Dxf_Import_Settings;
  if (rdwg_text_blank(tag)) return 1;
  if (s.ignoreBlankText != 0 && rdwg_text_blank(value)) return 1;
  const Rdwg_Resolved_Record& r = Rdwg_Resolved;
  if (s.dontTransFrozenEnts != 0 && rdwg_layer_on(r.layerIndex) == 0 && r.layerName != "0")
    return 1;
  if (topLevel()) {
    const adenhd* h = rdwg_entity_header();
    const bool paperEntity = h && h->paperspace;
    if (paperEntity && s.paperSpaceEntities == 0) return 1;
    if (!paperEntity && s.modelSpaceEntities == 0) return 1;
  }
  return 0;
}

int rdwg_attrib_record(const std::string& tag) {
  std::vector<std::string>& names = Rdwg_Attribute_Names.names;
  std::string name = tag;
  // A tag met before on this INSERT gets the first free number after it.
  if (contains(names, tag)) {
    const std::string stem = tag.substr(0, ar::kNameChars);
    int k = 0;
    while (k < ar::kLastSuffix && contains(names, stem + std::to_string(k))) ++k;
    name = stem + std::to_string(k);
  }
  names.push_back(name);
  int index = 0, status = 0;
  rdwg_tag_add(name, Rdwg_Attribute_Names.value, index, status);
  if (static_cast<int>(names.size()) > ar::kRecordsOffAbove)
    Dxf_Import_Settings.createNgasFromAttribs = 0;
  return status;
}
