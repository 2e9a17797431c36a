#include <string>

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "exchange/curve_readers.h"
#include "exchange/dwg_messages.h"
#include "exchange/import_item_state.h"
#include "exchange/import_items.h"
#include "exchange/import_readers.h"
#include "exchange/import_untranslated.h"
#include "exchange/later_readers.h"

namespace {

// What rdwg_next_item does with an entity of a kit kind: the item code it
// gives (0: none, the entity is skipped), or a reader it runs itself.
enum class Kind_Action {
  Code,         // give the code
  Read,         // run the reader; skip on 2
  Skip,         // not an item of its own (read by another reader)
  Untranslated  // not translated: counted for the end report
};
struct Kit_Kind {
  int type;
  int code;
  Kind_Action action;
  int (*reader)();
};

int readShape() { return rdwg_read_shape(); }

constexpr Kit_Kind kKinds[] = {
    {AD_ENT_LINE, ITYPE_LINE, Kind_Action::Code, nullptr},
    {AD_ENT_POINT, ITYPE_POINT, Kind_Action::Code, nullptr},
    {AD_ENT_CIRCLE, ITYPE_CIRCLE, Kind_Action::Read, rdwg_read_circle},
    {AD_ENT_SHAPE, 0, Kind_Action::Untranslated, readShape},
    {AD_ENT_ELLIPSE, ITYPE_ELLIPSE, Kind_Action::Read, rdwg_read_ellipse},
    {AD_ENT_SPLINE, ITYPE_SPLINE, Kind_Action::Code, nullptr},
    {AD_ENT_TEXT, ITYPE_SYMBOL, Kind_Action::Code, nullptr},
    {AD_ENT_ARC, ITYPE_ARC, Kind_Action::Read, rdwg_read_arc},
    {AD_ENT_TRACE, ITYPE_TRACE, Kind_Action::Code, nullptr},
    {AD_ENT_SOLID, ITYPE_SOLID, Kind_Action::Code, nullptr},
    {AD_ENT_BLOCK, ITYPE_BLOCK, Kind_Action::Code, nullptr},
    {AD_ENT_ENDBLK, ITYPE_ENDBLK, Kind_Action::Code, nullptr},
    {AD_ENT_INSERT, ITYPE_INSERT, Kind_Action::Code, nullptr},
    {AD_ENT_ATTDEF, ITYPE_ATTDEF, Kind_Action::Code, nullptr},
    {AD_ENT_ATTRIB, 0, Kind_Action::Skip, nullptr},
    {AD_ENT_SEQEND, 0, Kind_Action::Skip, nullptr},
    {AD_ENT_VERTEX, 0, Kind_Action::Skip, nullptr},
    {AD_ENT_LINE3D, ITYPE_LINE, Kind_Action::Code, nullptr},
    {AD_ENT_FACE3D, ITYPE_3DFACE, Kind_Action::Code, nullptr},
    {AD_ENT_DIMENSION, ITYPE_DIMENSION, Kind_Action::Code, nullptr},
    {AD_ENT_VIEWPORT, ITYPE_VIEWPORT, Kind_Action::Code, nullptr},
    {AD_ENT_MTEXT, ITYPE_MTEXT, Kind_Action::Code, nullptr},
    {AD_ENT_LEADER, ITYPE_LEADER, Kind_Action::Read, rdwg_read_leader},
    {AD_ENT_TOLERANCE, ITYPE_TOLERANCE, Kind_Action::Read, rdwg_read_tolerance},
    {AD_ENT_MLINE, ITYPE_MLINE, Kind_Action::Code, nullptr},
};

// RAY and XLINE are not translated; the user hears of each once per
// program run (a run starts from the engine reset), not once per import.
struct Rdwg_Told_Record {
  bool ray = false;
  bool xline = false;
};
YV_ENGINE_RECORD(Rdwg_Told_Record, Rdwg_Told);

void tellSkippedOnce(bool& told, const char* kind) {
  if (!told) dwg_msg_skipped(kind);
  told = true;
  yv::countUntranslated(kind);
}

const Kit_Kind* kindOf(int type) {
  for (const Kit_Kind& k : kKinds)
    if (k.type == type) return &k;
  return nullptr;
}

// A kind the drawing defines itself: its code, or 0 when it is skipped.
int dynamicKind(int type) {
  adDrawing* dwg = rdwg_drawing();
  if (type == adTypeLwpolyline(dwg)) return ITYPE_LWPOLYLINE;
  if (type == adTypeHatch(dwg)) return ITYPE_HATCH;
  if (type == adTypeOle2frame(dwg)) return rdwg_read_ole_frame(), 0;
  if (type == adTypeImage(dwg)) return rdwg_read_image(), 0;
  if (type == adTypeArcalignedtext(dwg)) return ITYPE_ARCALIGNEDTEXT;
  if (type == adTypeWipeout(dwg)) return ITYPE_WIPEOUT;
  if (type == adTypeRtext(dwg)) return ITYPE_RTEXT;
  return 0;
}

// Neither a fixed nor a drawing-defined kind the import knows.
void unknownKind(const adenhd& h) {
  ctracePrintf("unknown? adenhd->enttype==%d\n", h.enttype);
  yv::countUntranslated(h.dxfname.empty() ? "?" : h.dxfname);
}

// The code of the entity in hand, 0 when it is skipped.
int codeOf(const adenhd& h) {
  Rdwg_Traversal_Record& t = Rdwg_Traversal;
  if (h.enttype == AD_ENT_RAY) return tellSkippedOnce(Rdwg_Told.ray, "RAY"), 0;
  if (h.enttype == AD_ENT_XLINE) return tellSkippedOnce(Rdwg_Told.xline, "XLINE"), 0;
  if (h.enttype == AD_ENT_POLYLINE) {
    int out = 0;
    const int code = rdwg_read_polyline(out);
    return code == 2 ? 0 : code;
  }
  if (h.enttype > 31) {
    const int code = dynamicKind(h.enttype);
    if (code == 0 && h.enttype != adTypeOle2frame(rdwg_drawing()) &&
        h.enttype != adTypeImage(rdwg_drawing()))
      unknownKind(h);
    return code;
  }
  // A damaged file may put block delimiters among the entities of paper
  // or model space: there they open and close nothing, and taking them
  // would start the walk over the space again without end.
  if ((h.enttype == AD_ENT_BLOCK || h.enttype == AD_ENT_ENDBLK) &&
      (t.paperSpaceList || t.modelSpaceList))
    return 0;
  const Kit_Kind* k = kindOf(h.enttype);
  if (!k) return unknownKind(h), 0;
  switch (k->action) {
    case Kind_Action::Code:
      if (k->code == ITYPE_ENDBLK) {
        t.nextBlock = 1;
        ++t.passIndex;
        ++t.blocksDone;
      }
      return k->code;
    case Kind_Action::Read:
      Rdwg_Current_Item.readerCode = k->code;
      return k->reader() == 2 ? 0 : k->code;
    case Kind_Action::Skip: return 0;
    case Kind_Action::Untranslated:
      if (k->reader) k->reader();
      yv::countUntranslated(h.dxfname);
      return 0;
  }
  return 0;
}

}  // namespace

int rdwg_next_item(int& item) {
  Rdwg_Traversal_Record& t = Rdwg_Traversal;
  Rdwg_Current_Item_Record& c = Rdwg_Current_Item;
  if (c.verticesPending) {
    item = c.pendingArc ? ITYPE_POLYLINE_ARC : ITYPE_2DPOLYLINE;
    return 1;
  }
  if (t.nextBlock && rdwg_next_block(item) == -1) {
    t.paperSpaceMarker = 1;
    return 1;
  }
  adenhd* h = rdwg_entity_header();
  adEntityRecord* r = rdwg_entity_record();
  if (!h || !r) return 0;
  for (;;) {
    if (t.readNeeded && !(t.list && adEntListNext(t.list, h, r))) {
      if (t.passIndex == t.blockCount - 1) {
        rdwg_begin_model_space();
        item = ITYPE_ENDBLK;
        t.modelSpaceReached = 1;
        return 1;
      }
      if (t.passIndex >= t.blockCount) {
        item = ITYPE_ENDSEC;
        return 1;
      }
      ctracePrintf("*ERROR*: NULLID should not happen!\n");
      item = ITYPE_ENDBLK;
      t.nextBlock = 1;
      ++t.passIndex;
      return 1;
    }
    t.readNeeded = 1;
    const int code = codeOf(*h);
    if (code != 0) {
      item = code;
      return 1;
    }
  }
}
