#include "base/tracing.h"
#include "exchange/block_table.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_session.h"
#include "exchange/import_untranslated.h"
#include "exchange/polyline_state.h"
#include "exchange/viewport_reader.h"

namespace {

constexpr int kNoPaperList = 15002;
constexpr int kNoRewind = 13;
constexpr int kNoReposition = 1555;
constexpr int kNoNextHeader = 1556;
constexpr int kNoBlockList = 15001;
constexpr int kNoBlockEntity = 16;
constexpr int kNoModelList = 20;

// Opens the entity list of a space block (model 1, paper 0) for reading.
adEntList* spaceList(int model, int missing) {
  adDrawing* dwg = rdwg_drawing();
  adBlkhdr block;
  adEntList* list = nullptr;
  if (dwg && adSeekBlockheader(dwg, adIsSpaceBlock(dwg, model), &block))
    list = adBlkhdrEntList(dwg, &block);
  if (!list) {
    dwg_kit_error(missing);
    return nullptr;
  }
  if (!adEntListRewind(list)) dwg_kit_error(kNoRewind);
  return list;
}

// A block header passed over: erased, or without an entity list.
void passBlock() {
  ++Rdwg_Traversal.blocksDone;
  ++Rdwg_Traversal.passIndex;
  Rdwg_Traversal.nextBlock = 1;
}

}  // namespace

void rdwg_xref_prepare(int& status) {
  Rdwg_Traversal_Record& t = Rdwg_Traversal;
  adDrawing* dwg = rdwg_drawing();
  t.blockCount = dwg ? adBlkhdrCount(dwg) : 0;
  t.passIndex = t.blockCount > 0 ? 0 : -1;
  t.nextBlock = 1;
  t.blocksDone = 0;
  t.savedHandle = 0;
  status = t.blockCount > 0 ? 0 : -1;
  // Every block gets its entry of the block table before any entity is
  // converted; the pass leaves the header table rewound for the walk.
  if (status == 0) rdwg_read_block_headers(status);
  if (dwg) adBlkhdrRewind(dwg);
}

void rdwg_items_reset(int acis_seen) {
  Rdwg_Traversal = {};
  Rdwg_Traversal.acisSeen = acis_seen;
  Rdwg_Current_Item = {};
  Rdwg_Outputs = {};
  // The import mode is the import entry's, set before the session starts.
  const int importMode = Rdwg_Resolved.importMode;
  Rdwg_Resolved = {};
  Rdwg_Resolved.importMode = importMode;
  if (Rdwg_Entity_Words.attributeBlob != 0) adBlobFree(Rdwg_Entity_Words.attributeBlob);
  Rdwg_Entity_Words = {};
  yv::clearUntranslated();
  rdwg_curve_state_reset();
  Rdwg_Viewport_State = {};
  rdwg_scan_regapps();
  int status = 0;
  rdwg_xref_prepare(status);
}

int rdwg_next_block(int& item) {
  Rdwg_Traversal_Record& t = Rdwg_Traversal;
  adDrawing* dwg = rdwg_drawing();
  for (;;) {
    t.paperSpaceList = 0;
    if (t.passIndex >= t.blockCount - 2) {
      item = 17;
      t.paperSpaceList = 1;
      t.list = spaceList(0, kNoPaperList);
      ++t.blocksDone;
      ++t.passIndex;
      t.nextBlock = 0;
      t.readNeeded = 1;
      return -1;
    }
    t.nextBlock = 0;
    adBlkhdr block;
    if (t.savedHandle != 0 && !adSeekBlockheader(dwg, t.savedHandle, &block))
      dwg_kit_error(kNoReposition);
    if (!adBlkhdrNext(dwg, &block)) {
      dwg_kit_error(kNoNextHeader);
      passBlock();
      continue;
    }
    t.savedHandle = block.handle;
    if (block.purgedflag) {
      passBlock();
      continue;
    }
    t.list = adBlkhdrEntList(dwg, &block);
    if (!t.list) {
      dwg_kit_error(kNoBlockList);
      passBlock();
      continue;
    }
    adEntListRewind(t.list);
    if (!adEntListNext(t.list, rdwg_entity_header(), rdwg_entity_record()))
      dwg_kit_error(kNoBlockEntity);
    item = 17;
    t.readNeeded = 0;
    return 0;
  }
}

void rdwg_begin_model_space() {
  Rdwg_Traversal_Record& t = Rdwg_Traversal;
  t.paperSpaceList = 0;
  t.modelSpaceList = 1;
  t.list = spaceList(1, kNoModelList);
  t.itemCount = 0;
  ++t.blocksDone;
  ++t.passIndex;
  t.nextBlock = 0;
  t.readNeeded = 1;
}

int rdwg_model_space_reached() {
  const int reached = Rdwg_Traversal.modelSpaceReached;
  Rdwg_Traversal.modelSpaceReached = 0;
  return reached;
}

void rdwg_drop_layouts() {
  // The layout table is marked as not in use (an external reference's
  // pass keeps it: no such pass runs yet).
  Rdwg_Traversal.layoutsInUse = 0;
}
