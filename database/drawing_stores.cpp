/*
 * Remakes a drawing's stores in two groups that can be run separately: first the circle, curve,
 * plane, symbol and dimension records, then the rest, from points and lines to groups. Record
 * sizes and page counts come from the headers of the record types. The record areas in Current are
 * not touched here.
 */
#include "database/drawing_stores.h"

#include "database/chain_node.h"
#include "database/held_drawings.h"
#include "database/line_record.h"
#include "database/nga_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/work_arrays.h"

using namespace yv;

void Recreate_Entity_Stores() {
  int status = 0;
  Recreate_Store(Stores.circles, circle::kBytes, circle::kPerPage, status);
  Recreate_Store(Stores.curves, curve::kBytes, curve::kPerPage, status);
  Recreate_Store(Stores.planes, plane::kBytes, plane::kPerPage, status);
  Recreate_Store(Stores.symbols, symbol::kBytes, symbol::kPerPage, status);
  // Here 41 four-byte words make 164 bytes, and 16 such records fill 2624 bytes.
  Recreate_Store(Stores.dimensions, dimension::kBytes, dimension::kPerPage, status);
}

void Recreate_Drawing_Stores() {
  int status = 0;
  Release_Held_Drawing(0);
  Create_Point_Store(kPointRecordBytes, kPointsPerPage);
  // Line n has its points in one store and its style and layer words in the other, so both take
  // the same layout.
  Recreate_Store(Stores.linePoints, line::kPairBytes, line::kPerPage, status);
  Recreate_Store(Stores.lineAttrs, line::kPairBytes, line::kPerPage, status);
  for (Store_Handle& band : Stores.chainBands)
    Recreate_Store(band, chain::kPairBytes, chain::kPerPage, status);
  for (Store_Handle& band : Stores.ngaBands)
    Recreate_Store(band, nga::kRecordBytes, nga::kPerPage, status);
  for (Store_Handle& array : Stores.workArrays)
    Recreate_Store(array, work::kIntBytes, work::kPerPage, status);
  Recreate_Store(Stores.groups, group::kBytes, group::kPerPage, status);
  Recreate_Store(Stores.groupNames, group::kNameBytes, group::kNamesPerPage, status);
}
