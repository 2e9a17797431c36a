#include "exchange/attribute_readers.h"
#include "exchange/block_definitions.h"
#include "exchange/block_table.h"
#include "exchange/curve_readers.h"
#include "exchange/import_item_state.h"
#include "exchange/import_items.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_state.h"
#include "exchange/later_readers.h"
#include "exchange/mtext_layout.h"
#include "exchange/polyline_readers.h"
#include "exchange/polyline_state.h"

namespace {

constexpr int kSkip = 2;

// The reader of an item code: its result, 2 when the entity is not
// translated; the code may be rewritten.
int readItem(int& code, int& block_index, int& error) {
  Rdwg_Traversal_Record& t = Rdwg_Traversal;
  switch (code) {
    case ITYPE_POINT: return rdwg_read_point(error);
    case ITYPE_LINE: {
      const int result = rdwg_read_line(error);
      if (result != kSkip && Dxf_Import_Settings.chainLines && !Rdwg_Outputs.chain.empty())
        code = ITYPE_LINE_CHAIN;
      return result;
    }
    case ITYPE_3DFACE:
    case ITYPE_SOLID: return rdwg_read_face(error);
    case ITYPE_TRACE: return rdwg_read_trace(error);
    case ITYPE_SYMBOL: return rdwg_read_text(error);
    case ITYPE_ATTDEF: return rdwg_read_attdef(error);
    case ITYPE_MTEXT: return rdwg_read_mtext(error);
    case ITYPE_RTEXT: return rdwg_read_rtext(error);
    case ITYPE_ARCALIGNEDTEXT: {
      const int result = rdwg_read_arc_text(error);
      code = ITYPE_SYMBOL;
      return result;
    }
    case ITYPE_SPLINE: {
      // A sampled or non-planar spline is a polyline of its points.
      const int result = rdwg_read_spline(error);
      if (result != kSkip && (Rdwg_Spline.nonPlanar || Rdwg_Spline.closedSampled))
        code = ITYPE_LWPOLYLINE;
      return result;
    }
    case ITYPE_BSPLINE_CURVE:
    case ITYPE_WIDE_BSPLINE_CURVE: {
      const int result = rdwg_read_splinefit(error);
      if (result != kSkip && (Rdwg_Polyline.constantWidth || Rdwg_Polyline.tapering))
        code = ITYPE_WIDE_BSPLINE_CURVE;
      return result;
    }
    case ITYPE_MLINE: return rdwg_read_mline(error);
    case ITYPE_WIPEOUT: return rdwg_read_wipeout(error);
    case ITYPE_DIMENSION: {
      const int result = rdwg_read_dimension(block_index, error);
      if (result != kSkip) code = result;
      return result;
    }
    case ITYPE_INSERT: {
      int status = 0;
      const int result = rdwg_read_insert(status, block_index);
      if (result == kSkip || result == yv::block_table::kEmptyBlock) return kSkip;
      // An insert of an external reference translated (or to be translated)
      // into a sub-drawing shows that sub-drawing.
      const int state = rdwg_block_state(block_index);
      if (state == yv::block_table::kXrefTranslated || state == yv::block_table::kXrefWaiting)
        code = ITYPE_XREF_TRANSLATED_TO_SUBD;
      return result;
    }
    case ITYPE_2DPOLYLINE:
    case ITYPE_LWPOLYLINE: {
      const int result =
          code == ITYPE_LWPOLYLINE ? rdwg_read_lwpolyline(error) : rdwg_read_polyline2d(error);
      code = result == ITYPE_HATCH || result == ITYPE_TRACE ? result : ITYPE_LWPOLYLINE;
      return result;
    }
    case ITYPE_POLYLINE_ARC: return rdwg_read_polyline_arc(error);
    case ITYPE_3DPOLYLINE:
      // The stream starts afresh: no point carried over from another polyline.
      rdwg_stream_reset();
      return 1;
    case ITYPE_POLYGON_MESH:
    case ITYPE_POLYFACE_MESH: {
      // A mesh that cannot be read is skipped with its vertices; the loop
      // goes on to the next item.
      int meshError = 0;
      if (code == ITYPE_POLYGON_MESH)
        rdwg_start_mesh(meshError);
      else
        rdwg_start_polyface(meshError);
      return meshError ? kSkip : 1;
    }
    // A hatch is always translated as it is read: it never asks for a restart.
    case ITYPE_HATCH: return rdwg_read_hatch(error);
    case ITYPE_BLOCK: {
      const int result = rdwg_read_block(block_index, error);
      // A block the block map makes a character is passed over with its
      // definition, as a skipped one: handed on, its entities would be
      // written into the part file of the block read before it.
      if (result == kSkip || result == -4 || result == yv::block_definitions::kMapped) {
        if (!t.paperSpaceMarker) {
          t.nextBlock = 1;
          ++t.passIndex;
        }
        return kSkip;
      }
      t.paperSpaceMarker = 0;
      return result;
    }
    case ITYPE_ENDBLK:
    case ITYPE_ENDSEC:
      for (double& b : Rdwg_Current_Item.base) b = 0;
      return code == ITYPE_ENDBLK && t.paperSpaceMarker ? kSkip : 1;
    default: return 1;
  }
}

}  // namespace

void rdwg_read_item(int& item, int& report, int& block_index, int& end_word, int& status) {
  status = 0;
  end_word = 0;
  Rdwg_Current_Item_Record& c = Rdwg_Current_Item;
  if (!c.verticesPending) {
    c.base[3] = 0;
    c.realWidth = 0;
  }
  for (;;) {
    if (rdwg_next_item(c.readerCode) == 0) {
      status = 1;
      item = ITYPE_EOF;
      return;
    }
    ++Rdwg_Traversal.itemCount;
    item = c.readerCode;
    report = 0;
    if (readItem(item, block_index, status) != kSkip) return;
  }
}
