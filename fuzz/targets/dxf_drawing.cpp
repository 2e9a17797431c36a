// A DXF file, ASCII or binary, read by the drawing-file kit; then every
// table, block list, entity (with the runs of hatches, images and
// wipeouts), object and extended-data item walked, as the import walks them.
#include "fuzz/fuzz_support.h"
#include "platform/dwgkit/dwgkit.h"
#include "platform/dwgkit/hatch_runs.h"
#include "platform/dwgkit/raster_runs.h"

namespace {

// Takes a table's rewind and next functions as a pair, so that one loop serves all seven tables;
// the single record is overwritten at each step, and the walk ends when next gives false.
void walkTable(pl::adDrawing* dwg, void (*rewind)(pl::adDrawing*),
               bool (*next)(pl::adDrawing*, pl::adTableRecord*)) {
  pl::adTableRecord record;
  rewind(dwg);
  while (next(dwg, &record)) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pl::adDrawing* dwg =
      pl::adDrawingLoadBytes(std::string(reinterpret_cast<const char*>(data), size));
  // Input that gives no drawing still has its error text fetched, so that path runs too; there is
  // nothing to close here.
  if (!dwg) {
    pl::adErrorText(pl::adLastError());
    return 0;
  }
  pl::adHeader header;
  pl::adHeaderCopyOut(dwg, &header);
  walkTable(dwg, pl::adLayerRewind, pl::adLayerNext);
  walkTable(dwg, pl::adLtypeRewind, pl::adLtypeNext);
  walkTable(dwg, pl::adTstyleRewind, pl::adTstyleNext);
  walkTable(dwg, pl::adUcsRewind, pl::adUcsNext);
  walkTable(dwg, pl::adVportRewind, pl::adVportNext);
  walkTable(dwg, pl::adDimstyleRewind, pl::adDimstyleNext);
  walkTable(dwg, pl::adRegappRewind, pl::adRegappNext);
  pl::adBlkhdr block;
  pl::adBlkhdrRewind(dwg);
  while (pl::adBlkhdrNext(dwg, &block)) {
    pl::adEntList* list = pl::adBlkhdrEntList(dwg, &block);
    // A block without an entity list, or whose list does not rewind, is passed over and the walk
    // goes on with the next block.
    if (!list || !pl::adEntListRewind(list)) continue;
    pl::adenhd entity;
    pl::adEntityRecord record;
    while (pl::adEntListNext(list, &entity, &record)) {
      pl::adRasterRun raster;
      // The raster, layer and hatch calls are made for every entity whatever its kind, and their
      // results are ignored.
      pl::adRasterGet(entity, record, &raster);
      pl::adLayer layer;
      pl::adLayerSeekHandle(dwg, entity.entlayerobjhandle, &layer);
      pl::adHatchRun hatch;
      pl::adHatchGet(entity, record, &hatch);
      // Only an entity with extended data opens a blob, which is freed before the next entity is
      // read.
      if (!entity.xdata) continue;
      const pl::adBlob blob = pl::adBlobOpenRead(dwg, &entity);
      pl::adGroup item;
      while (pl::adBlobGetXdataItem(blob, &item)) {}
      pl::adBlobFree(blob);
    }
  }
  pl::adObjHeader object;
  pl::adObjRecord objectRecord;
  pl::adObjListRewind(dwg);
  while (pl::adObjListNext(dwg, &object, &objectRecord)) {}
  pl::adCloseFile(dwg);
  return 0;
}
