// The object scan: once per import, the drawing's objects give the image
// definitions, the frame display flags of raster images and wipeouts and
// the layout records; every other kind of object is passed over.
#include <string>

#include "exchange/import_item_state.h"
#include "exchange/layout_records.h"
#include "exchange/raster_entities.h"

namespace {

constexpr int kFileNameGroup = 1, kFrameGroup = 70;

std::string fileNameOf(const adObjRecord& record) {
  for (const adGroup& g : record.groups)
    if (g.code == kFileNameGroup) return g.text.substr(0, kImageNameBytes - 1);
  return {};
}

// A frame display flag: on (1) unless the object's 70 is 0.
int frameDisplayOf(const adObjRecord& record) {
  for (const adGroup& g : record.groups)
    if (g.code == kFrameGroup) return g.integer != 0 ? 1 : 0;
  return 1;
}

void addDefinition(const adObjHeader& header, const adObjRecord& record) {
  auto& defs = Rdwg_Raster_State.definitions;
  rdwg_imagedef_grow(static_cast<int>(defs.size()));
  defs.push_back(Rdwg_Image_Definition{fileNameOf(record), header.objhandle});
}

using Object_Step = void (*)(const adObjHeader&, const adObjRecord&);
struct Object_Kind {
  const char* dxfname;
  Object_Step step;
};
// The kinds the import keeps; any other object is passed over.
constexpr Object_Kind kKeptObjects[] = {
    {"LAYOUT", rdwg_add_layout},
    {"IMAGEDEF", addDefinition},
    {"RASTERVARIABLES",
     [](const adObjHeader&, const adObjRecord& r) {
       Rdwg_Raster_State.imageFrames = frameDisplayOf(r);
     }},
    {"WIPEOUTVARIABLES",
     [](const adObjHeader&, const adObjRecord& r) {
       Rdwg_Raster_State.wipeoutFrames = frameDisplayOf(r);
     }},
};

}  // namespace

void rdwg_scan_objects() {
  Rdwg_Raster_State_Record& s = Rdwg_Raster_State;
  if (s.objectsScanned != 0) return;
  s.objectsScanned = 1;
  rdwg_imagedef_free();
  s.imageFrames = 1;
  s.wipeoutFrames = 1;
  adDrawing* dwg = rdwg_drawing();
  if (dwg != nullptr && adObjListRewind(dwg)) {
    adObjHeader header;
    adObjRecord record;
    while (adObjListNext(dwg, &header, &record)) {
      for (const Object_Kind& kind : kKeptObjects)
        if (header.dxfname == kind.dxfname) kind.step(header, record);
    }
  }
  rdwg_finish_layouts();
}
