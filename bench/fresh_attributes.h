#pragma once
// Empty attribute stores and text store, as the benchmarks that put
// attributes on a fresh drawing start from.
#include "database/clear_drawing.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/paged_store.h"
#include "database/text_ref.h"
#include "database/text_store.h"

namespace benchdrawing {

inline void freshAttributes() {
  int status = 0;
  for (Store_Handle& band : Stores.ngaBands)
    Recreate_Store(band, yv::nga::kRecordBytes, yv::nga::kPerPage, status);
  for (int cls = 1; cls <= 8; ++cls) NGA_Index.base[cls] = yv::nga::kBases[cls];
  NGA_Index.nextFree = NGA_Index.firstOverflow = yv::nga::kFirstOverflow;
  NGA_Index.definitionCount = 0;
  Text_Store.dirty = 0;
  Text_Store.bufferPage = Text_Store.fillPage = yv::text_ref::kFirstPage;
  Text_Store.fillOffset = 0;
  Recreate_Store(Text_Store.store, yv::clear::kTextRecordBytes, yv::clear::kTextRecordsPerPage,
                 status);
}

}  // namespace benchdrawing
