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

int rdwg_read_attdef(int&) {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_insert(int& status, int&) {
  YV_PENDING();
  status = 0;
  return notTranslated();
}
int rdwg_read_dimension(int&, int&) {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_hatch(int&) {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_leader() {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_tolerance() {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_image() {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_ole_frame() {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_wipeout(int&) {
  YV_PENDING();
  return notTranslated();
}

// Without the block reader a block definition is refused, so none of its
// entities is read; each refused definition counts once as a BLOCK. The
// paper-space pseudo block is refused too, but its entities are still read.
int rdwg_read_block(int&, int&) {
  YV_PENDING();
  if (!Rdwg_Traversal.paperSpaceMarker) yv::countUntranslated("BLOCK");
  return 2;
}
