/*
 * Writes an item code and its error number to the trace, finding the name by a linear search of a
 * constant table; nothing is kept between calls.
 */
#include "base/tracing.h"
#include "exchange/import_items.h"
#include "exchange/import_readers.h"

namespace {

struct Item_Name {
  int code;
  const char* name;
};
// Searched from the top, so the first row with a matching code wins. A new item code needs a row
// here, or it is traced as unknown.
constexpr Item_Name kNames[] = {
    {ITYPE_EOF, "ITYPE_EOF"},
    {ITYPE_DRWG, "ITYPE_DRWG"},
    {ITYPE_POINT, "ITYPE_POINT"},
    {ITYPE_LINE, "ITYPE_LINE"},
    {ITYPE_SYMFNAME, "ITYPE_SYMFNAME"},
    {ITYPE_SYMBOL, "ITYPE_SYMBOL"},
    {ITYPE_CIRCLE, "ITYPE_CIRCLE"},
    {ITYPE_3DFACE, "ITYPE_3DFACE"},
    {ITYPE_DIMENSION, "ITYPE_DIMENSION"},
    {ITYPE_NGA, "ITYPE_NGA"},
    {ITYPE_2DPOLYLINE, "ITYPE_2DPOLYLINE"},
    {ITYPE_3DPOLYLINE, "ITYPE_3DPOLYLINE"},
    {ITYPE_POLYGON_MESH, "ITYPE_POLYGON_MESH"},
    {ITYPE_POLYFACE_MESH, "ITYPE_POLYFACE_MESH"},
    {ITYPE_INSERT, "ITYPE_INSERT"},
    {ITYPE_ARC, "ITYPE_ARC"},
    {ITYPE_BLOCK, "ITYPE_BLOCK"},
    {ITYPE_ENDBLK, "ITYPE_ENDBLK"},
    {ITYPE_SOLID, "ITYPE_SOLID"},
    {ITYPE_BSPLINE_CURVE, "ITYPE_BSPLINE_CURVE"},
    {ITYPE_INSERT_HATCHING, "ITYPE_INSERT_HATCHING"},
    {ITYPE_ATTDEF, "ITYPE_ATTDEF"},
    {ITYPE_LWPOLYLINE, "ITYPE_LWPOLYLINE"},
    {ITYPE_HATCH, "ITYPE_HATCH"},
    {ITYPE_IMAGE, "ITYPE_IMAGE"},
    {ITYPE_LEADER, "ITYPE_LEADER"},
    {ITYPE_RAY, "ITYPE_RAY"},
    {ITYPE_SHAPE, "ITYPE_SHAPE"},
    {ITYPE_SPLINE, "ITYPE_SPLINE"},
    {ITYPE_TOLERANCE, "ITYPE_TOLERANCE"},
    {ITYPE_TRACE, "ITYPE_TRACE"},
    {ITYPE_VIEWPORT, "ITYPE_VIEWPORT"},
    {ITYPE_XLINE, "ITYPE_XLINE"},
    {ITYPE_3DSOLID, "ITYPE_3DSOLID"},
    {ITYPE_BODY, "ITYPE_BODY"},
    {ITYPE_REGION, "ITYPE_REGION"},
    {ITYPE_ELLIPSE, "ITYPE_ELLIPSE"},
    {ITYPE_MTEXT, "ITYPE_MTEXT"},
    {ITYPE_XREF, "ITYPE_XREF"},
    {ITYPE_ENDSEC, "ITYPE_ENDSEC"},
    {ITYPE_POLYLINE_ARC, "ITYPE_POLYLINE_ARC"},
    {ITYPE_DIMENSION_BLOCK, "ITYPE_DIMENSION_BLOCK"},
    {ITYPE_ACIS_TO_EXPLODE, "ITYPE_ACIS_TO_EXPLODE"},
    {ITYPE_XREF_TRANSLATED_TO_SUBD, "ITYPE_XREF_TRANSLATED_TO_SUBD"},
};

}  // namespace

// ITYPE_EOF with error 0 gives "ITYPE_EOF (ierr=0)"; the error is only printed and does not affect
// which row is chosen.
void rdwg_trace_item(int item, int error) {
  for (const Item_Name& n : kNames)
    if (n.code == item) {
      // The casts must stay with the %ld formats: both values are int, and a variadic call does
      // not widen them to long.
      ctracePrintf("%s (ierr=%ld)\n", n.name, static_cast<long>(error));
      return;
    }
  // Reached only when no row matched; the bare number is then the one clue to which code came in.
  ctracePrintf("**UNKNOWN or UNSUPPORTED ITYPE**\n");
  ctracePrintf("entity=%ld,ierr=%ld\n", static_cast<long>(item), static_cast<long>(error));
}
