// One attribute record of the import: the tag in text slot 5 becomes the
// name of attribute definition `attribute` with a field of the given width
// switched on, and the value is stored on the entity.
#include <algorithm>
#include <string>

#include "attributes/attribute_control_file.h"
#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "database/nga_store.h"
#include "exchange/attribute_records.h"
#include "exchange/attribute_tags.h"
#include "exchange/dxf_blocks.h"

namespace {

namespace af = yv::attribute_file;

constexpr int kStoreDefinition = 2;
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
