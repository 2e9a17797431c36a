// The program's own extended data on an entity: its group 1000 texts are
// "name=value", or a name followed by its value, and each pair becomes an
// attribute record of the entity the item was made into.
#include <string>

#include "base/text_case.h"
#include "exchange/attribute_readers.h"
#include "exchange/attribute_tags.h"
#include "exchange/import_item_state.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_styles.h"
#include "exchange/text_codes.h"

namespace ar = yv::attribute_readers;

namespace {

constexpr int kXdataText = 1000, kApplication = 1001;
constexpr std::size_t kValueChars = 255;

// The blob is done with: no further pair comes from it.
void closeBlob() {
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  if (w.attributeBlob != 0) adBlobFree(w.attributeBlob);
  w.attributeBlob = 0;
}

// The next name and value of the open blob; false when none is left.
bool nextPair(std::string& name, std::string& value) {
  const adBlob blob = Rdwg_Entity_Words.attributeBlob;
  if (blob == 0) return false;
  bool named = false;
  adGroup item;
  while (adBlobGetXdataItem(blob, &item)) {
    // Another application's data ends the program's own.
    if (item.code == kApplication) break;
    if (item.code != kXdataText) continue;
    if (named) {
      value = item.text.substr(0, kValueChars);
      return true;
    }
    if (item.text.find('=') != std::string::npos) {
      rdwg_split_at(item.text, name, value, '=');
      value.resize(std::min(value.size(), kValueChars));
      return true;
    }
    name = yv::upperCase(item.text);
    named = true;
  }
  closeBlob();
  return false;
}

}  // namespace

void rdwg_xdata_attrs(int& found, int& status) {
  found = 0;
  status = 0;
  ar::noCurrentTag();
  std::string name, value;
  if (!nextPair(name, value)) return;
  found = 1;
  if (Dxf_Import_Settings.ignoreBlankText != 0 && rdwg_text_blank(value)) {
    status = ar::kBlankValue;
    return;
  }
  std::string converted;
  rdwg_text_codes(value, converted, "STANDARD", static_cast<int>(value.size()));
  Rdwg_Attribute_Names.value = converted;
  if (rdwg_text_blank(name)) {
    status = ar::kNoName;
    return;
  }
  if (Dxf_Import_Settings.createNgasFromAttribs == 0) return;
  int index = 0;
  rdwg_tag_add(name, converted, index, status);
  if (status != 0) ar::noCurrentTag();
}

void rdwg_attribute_value(std::string& value, int& length) {
  value = Rdwg_Attribute_Names.value;
  length = static_cast<int>(value.size());
}
