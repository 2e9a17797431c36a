// The import's image definitions, frame display flags and clip rows: filled
// by the object scan and the IMAGE and WIPEOUT readers, emptied at the start
// and end of each import.
#include "exchange/raster_entities.h"

#include <new>
#include <stdexcept>

#include "base/engine_reset.h"
#include "base/tracing.h"

YV_ENGINE_RECORD(Rdwg_Raster_State_Record, Rdwg_Raster_State);

void rdwg_imagedef_grow(int n) {
  if (n < 0) return;
  auto& defs = Rdwg_Raster_State.definitions;
  try {
    defs.reserve(static_cast<std::size_t>(n) + 1);
  } catch (const std::bad_alloc&) {
    ctracePrintf("ALLOC ERROR!!!\n");
  } catch (const std::length_error&) { ctracePrintf("ALLOC ERROR!!!\n"); }
}

void rdwg_imagedef_free() {
  std::vector<Rdwg_Image_Definition>().swap(Rdwg_Raster_State.definitions);
}

void rdwg_clip_row_add(int n) {
  // A row that finds no room holds no points, so its readers draw nothing.
  Rdwg_Clip_Row row;
  try {
    row.points.assign(2 * static_cast<std::size_t>(n > 0 ? n : 0), 0.0);
    row.count = n > 0 ? n : 0;
  } catch (const std::bad_alloc&) { ctracePrintf("ALLOC ERROR!!!\n"); }
  Rdwg_Raster_State.clipRows.push_back(std::move(row));
}

void rdwg_clip_rows_free() { std::vector<Rdwg_Clip_Row>().swap(Rdwg_Raster_State.clipRows); }
