// One item of the loop: read it, check for a stop by the user, force the
// attributes into range and hand it to the converter of its code.
#include <cstdlib>

#include "console/typed_input.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/dxf_later_converters.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/dxf_messages.h"
#include "exchange/import_items.h"
#include "graphics/device_primitives.h"
#include "graphics/locator_waits.h"
#include "graphics/pen_state.h"
#include "graphics/small_services.h"

namespace {

namespace st = yv::dxf_status;

// An item's own message number is this base plus its item code, so a change to the codes shifts
// which message appears.
constexpr int kItemErrorBase = 2384, kItemEofError = 2426, kReadErrorMessage = 2421;
constexpr int kStopQuestion = 2475, kStoppedMessage = 2476;
// The counter must pass 100 before input is looked at, so the 101st call polls. Starting from
// -999999 instead, it takes 1,000,100 calls.
constexpr int kItemsBetweenPolls = 100, kAfterNo = -999999;
constexpr int kFirstInputCode = 3, kLastInputCode = 19;
constexpr int kLastPen = 63;
constexpr int kWideSegmentSpline = ITYPE_WIDE_BSPLINE_CURVE;

using Converter = void (*)(int item, int block, int& status);

// Converter of each item code; codes without one make nothing.
struct Dispatch {
  int item;
  Converter convert;
};

void point(int, int, int& s) {
  int n = 0, window = 0;
  Dxf_Point(n, s, window);
}
void line(int, int, int& s) { Dxf_Line(s); }
void lineChain(int, int, int& s) { Dxf_Line_Chain(s); }
void face(int item, int, int& s) { Dxf_Face(item, s); }
void polylineCurve(int, int, int& s) {
  int kind = 6, smooth = 0;
  Dxf_Vertex_Items(kind, smooth, s);
}
void spline(int, int, int& s) {
  int kind = 34, smooth = 1;
  Dxf_Vertex_Items(kind, smooth, s);
}
// Mode 1 has the boundary converter free the hatch loops when it ends; line flag 0 means that with
// fill mode off the hatch makes nothing.
void hatch(int, int, int& s) {
  int mode = 1, lineFlag = 0;
  Dxf_Boundary_Plane(s, mode, lineFlag);
}
void bspline(int, int, int& s) {
  int kind = 34;
  Dxf_Bspline_Items(kind, s);
}
// The face routine hands back no status, so success is set here.
void wideSpline(int, int, int& s) {
  Dxf_Face_Items();
  s = 0;
}
void text(int, int, int& s) {
  int symbol = 0;
  Dxf_Text(s, symbol);
}
void mtext(int, int, int& s) { Dxf_Mtext(s); }
// Serves four item codes without passing the code on: Dxf_Circle takes it from
// Dxf_Import_State.lastItem.
void circle(int, int, int& s) { Dxf_Circle(s); }
void polyline(int, int, int& s) {
  int kind = 6;
  Dxf_Polyline(kind, s);
}
void viewport(int, int, int& s) { Dxf_Viewport(s); }
void leader(int, int, int& s) { Dxf_Leader(s); }
void dimension(int, int b, int& s) { Dxf_Dimension(b, s); }
void dimensionBlock(int, int b, int& s) { Dxf_Dimension_Block(b, s); }
void blockBegin(int, int b, int& s) { Dxf_Block_Begin(b, s); }
void insert(int, int b, int& s) { Dxf_Insert(b, s); }
void xref(int, int b, int& s) { Dxf_Xref_Item(b, s); }
void xrefSubdrawing(int, int b, int& s) { Dxf_Xref_Subdrawing(b, s); }

constexpr Dispatch kDispatch[] = {
    {ITYPE_POINT, point},
    {ITYPE_LINE, line},
    {ITYPE_LINE_CHAIN, lineChain},
    {ITYPE_LWPOLYLINE, polylineCurve},
    {ITYPE_MLINE, polylineCurve},
    {ITYPE_SPLINE, spline},
    {ITYPE_HATCH, hatch},
    {ITYPE_BSPLINE_CURVE, bspline},
    {kWideSegmentSpline, wideSpline},
    {ITYPE_SYMBOL, text},
    {ITYPE_ATTDEF, text},
    {ITYPE_RTEXT, text},
    {ITYPE_MTEXT, mtext},
    {ITYPE_CIRCLE, circle},
    {ITYPE_ARC, circle},
    {ITYPE_ELLIPSE, circle},
    {ITYPE_POLYLINE_ARC, circle},
    {ITYPE_3DFACE, face},
    {ITYPE_TRACE, face},
    {ITYPE_SOLID, face},
    {ITYPE_POLYGON_MESH, face},
    {ITYPE_POLYFACE_MESH, face},
    {ITYPE_2DPOLYLINE, polyline},
    {ITYPE_3DPOLYLINE, polyline},
    {ITYPE_VIEWPORT, viewport},
    {ITYPE_LEADER, leader},
    {ITYPE_DIMENSION, dimension},
    {ITYPE_DIMENSION_BLOCK, dimensionBlock},
    {ITYPE_BLOCK, blockBegin},
    {ITYPE_INSERT, insert},
    {ITYPE_XREF, xref},
    {ITYPE_XREF_TRANSLATED_TO_SUBD, xrefSubdrawing},
};

// A null result is normal: the caller then skips the item without a message of its own.
Converter converterOf(int item) {
  for (const Dispatch& d : kDispatch)
    if (d.item == item) return d.convert;
  return nullptr;
}

}  // namespace

// Handles one item per call, looping only past items that could not be read. Status is left
// untouched at the end of a section or file and for a code without a converter, so it has to come
// in as 0.
void Dxf_Convert_Item(int& status) {
  for (;;) {
    int item = 0, report = 0, end = 0, read = 0;
    // A reference into the import state, so the block index the reader and converters work on
    // carries over to the next call.
    int& block = Dxf_Import_State.blockIndex;
    rdwg_read_item(item, report, block, end, read);
    // Must be set before the converter runs, since the circle converter chooses its reader by it.
    Dxf_Import_State.lastItem = item;
    if (item == ITYPE_ACIS_TO_EXPLODE) {
      status = st::kRestart;
      return;
    }
    // Asked before the read result is looked at, so a long run of unreadable items can still be
    // stopped.
    if (Dxf_Check_Cancel() == 1) {
      status = st::kCancelled;
      return;
    }
    if (read != 0) {
      if (item == ITYPE_EOF) {
        Dxf_Show_Message(kItemEofError);
        return;
      }
      // Unlike other unreadable items, a block's beginning is not skipped: the read code goes back
      // as the status and the call ends.
      if (item == ITYPE_BLOCK) {
        Dxf_Show_Message(kItemErrorBase + ITYPE_BLOCK);
        Dxf_Prompt_Message(kReadErrorMessage);
        status = read;
        return;
      }
      Dxf_Error_Message(kItemErrorBase + item, report);
      continue;  // the next item
    }
    if (item == ITYPE_ENDSEC || item == ITYPE_EOF) return;
    Dxf_Check_Attributes();
    // The end of a block has no row in the table and is closed here.
    if (item == ITYPE_ENDBLK) {
      Dxf_Block_End(status);
      if (status != 0) Dxf_Prompt_Message(kReadErrorMessage);
      return;
    }
    if (const Converter convert = converterOf(item)) convert(item, block, status);
    if (status != 0) Dxf_Prompt_Message(kReadErrorMessage);
    return;
  }
}

int Dxf_Check_Cancel() {
  int& count = Dxf_Import_State.cancelCounter;
  if (++count <= kItemsBetweenPolls) return 0;
  count = 0;
  int code = 0;
  poll_locator(code);
  if (code < kFirstInputCode || code > kLastInputCode) return 0;
  // Set before the question is put, so after a "no" the user is not asked again for about a
  // million items.
  count = kAfterNo;
  if (Ask_Yes_No(kStopQuestion, 0) != 1) return 0;
  Dxf_Show_Message(kStoppedMessage);
  Dxf_Import_State.cancelled = 1;
  return 1;
}

// Values out of range fall back to 0 rather than to the nearest limit: pen 64 becomes 0, not 63.
// Style and colour are checked only for negatives.
void Dxf_Check_Attributes() {
  if (Pen_State.currentPen < 0 || Pen_State.currentPen > kLastPen) Pen_State.currentPen = 0;
  if (Pen_State.lineStyleCode < 0) Pen_State.lineStyleCode = 0;
  if (Pen_State.colourCode < 0) Pen_State.colourCode = 0;
  Pen_State.auxParts[0] = 0;
  Pen_State.auxParts[1] = 0;
}

void Dxf_Set_Drawing_Off(int flag) {
  set_drawing_suppressed(flag);
  Dxf_Import_State.drawingOff = flag;
  // Turning drawing back on also ends import mode; a nonzero flag leaves that mode as it is.
  if (flag == 0) set_import_mode(0);
}
