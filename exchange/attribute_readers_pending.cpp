#include "base/pending.h"
#include "exchange/attribute_readers.h"
#include "exchange/import_item_state.h"
#include "exchange/import_untranslated.h"

// The attribute readers come with attribute records: an ATTDEF is counted
// as not translated, and no ATTRIB or extended data gives an attribute.
int rdwg_read_attdef(int&) {
  YV_PENDING();
  const adenhd* header = rdwg_entity_header();
  yv::countUntranslated(header ? header->dxfname : "?");
  return 2;
}
void rdwg_read_attrib(int& more, int&, int& status) {
  YV_PENDING();
  more = 0;
  status = yv::attribute_readers::kSkipped;
}
int rdwg_attrib_skipped(const std::string&, const std::string&) {
  YV_PENDING();
  return 1;
}
int rdwg_attrib_record(const std::string&) {
  YV_PENDING();
  return 1;
}
void rdwg_xdata_attrs(int& found, int& status) {
  YV_PENDING();
  found = 0;
  status = yv::attribute_readers::kSkipped;
}
void rdwg_attribute_value(std::string& value, int& length) {
  YV_PENDING();
  value.clear();
  length = -1;
}
