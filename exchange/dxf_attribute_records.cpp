// One attribute record of the import: the tag in text slot 5 becomes the
// name of attribute definition `attribute` with a field of the given width
// switched on, and the value is stored on the entity. The program's own
// extended data on an entity goes through it too, pair by pair.
#include <algorithm>
#include <string>

#include "attributes/attribute_control_file.h"
#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "base/fixed_text.h"
#include "base/text_case.h"
#include "bridge/bridge.h"
#include "console/conversions.h"
#include "database/nga_store.h"
#include "exchange/attribute_readers.h"
#include "exchange/attribute_records.h"
#include "exchange/attribute_tags.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"

namespace {

namespace af = yv::attribute_file;

constexpr int kStoreDefinition = 2;
// Flags of the extended data hand-over: the item carries the program's own
// data; a plane's may give its fill code.
constexpr int kOwnDataFlag = 1, kFillFlag = 2, kPlaneKind = 6;
constexpr const char* kFillName = "FILL";
constexpr std::size_t kValueChars = 256;

// "A<width>" blank-padded to the field, its switch character "1".
std::string switchedOnField(int width) {
  std::string field = yv::fixedField("A" + std::to_string(width), af::kFieldChars);
  field[af::kSwitchChar - 1] = '1';
  return field;
}

}  // namespace

void Dxf_Put_Attribute(int kind, int number, int attribute, const std::string& value, int width,
                       int& status) {
  status = 0;
  // Only numbers of the definition table name an attribute.
  if (attribute < 1 || attribute > af::kMaxDefinitions) {
    status = 1;
    return;
  }
  int slot = yv::attribute_tags::kNameSlot, length = 0;
  // The slot is copied into the field as wide as it is given.
  std::string tag(yv::dxf_blocks::kNameChars, ' ');
  Dxf_Get_Text_Slot(slot, tag, length);
  auto& definition = Attribute_Definition_State;
  definition.name.set(
      yv::fixedField(std::string_view(tag).substr(0, af::kNameChars), af::kNameChars));
  definition.field.set(switchedOnField(width));
  NGA_Index.definitionCount = std::max(NGA_Index.definitionCount, attribute);
  NGA_Attribute_Name(kStoreDefinition, attribute);
  // An empty value is kept as one blank, so that the record exists.
  std::string kept = value.substr(0, std::min(value.size(), kValueChars));
  if (yv::trimmedRight(kept).empty()) kept = " ";
  Put_NGA(kind, number, attribute, kept, static_cast<int>(kept.size()));
}

void Dxf_Xdata_As_NGA(int flags, int kind, int number, int& status) {
  status = 0;
  if ((flags & kOwnDataFlag) == 0) return;
  const bool fillMode = kind == kPlaneKind && (flags & kFillFlag) != 0;
  const bool records = Dxf_Import_State.attributeRecords != 0;
  if (!records && !fillMode) return;
  for (;;) {
    int found = 0, read = 0;
    rdwg_xdata_attrs(found, read);
    if (found == 0) break;
    if (read != 0) continue;  // no name, or a blank value passed over
    int attribute = 0, named = 0;
    rdwg_tag_name_out(attribute, named);
    if (named != 0) continue;
    int slot = yv::attribute_tags::kNameSlot, length = 0;
    std::string name(yv::dxf_blocks::kNameChars, ' ');
    Dxf_Get_Text_Slot(slot, name, length);
    name = yv::usedText(name.substr(0, static_cast<std::size_t>(std::max(length, 0))));
    Session_Flags.attributeName.set(yv::fixedField(name, af::kNameChars));
    std::string value;
    int valueLength = 0;
    Get_Dwg_Attribute_Value(value, valueLength);
    value = value.substr(0, static_cast<std::size_t>(std::max(valueLength, 0)));
    if (value.empty()) value = " ";
    if (fillMode && yv::sameIgnoringCase(name, kFillName)) {
      int code = 0, converted = 0;
      Text_To_Int(value, code, converted);
      if (converted == 0) Dxf_Import_State.xdataFillCode = code;
      continue;
    }
    if (records)
      Dxf_Put_Attribute(kind, number, attribute, value, yv::attribute_records::kXdataWidth, read);
  }
}
