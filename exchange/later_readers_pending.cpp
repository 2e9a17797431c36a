#include "base/pending.h"
#include "exchange/import_item_state.h"
#include "exchange/import_untranslated.h"
#include "exchange/later_readers.h"

namespace {

// The entity in hand is not translated yet: counted by its kind for the
// import's end report, so that nothing is dropped unsaid.
int notTranslated() {
  const adenhd* header = rdwg_entity_header();
  yv::countUntranslated(header ? header->dxfname : "?");
  return 2;
}

}  // namespace

int rdwg_read_image() {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_wipeout(int&) {
  YV_PENDING();
  return notTranslated();
}
