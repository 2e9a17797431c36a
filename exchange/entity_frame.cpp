/*
 * Fills the shared attribute words for the entity being imported. Defaults are set first, then
 * overwritten from the entity header, and extended data is kept open for a later reader when it
 * belongs to the program's own application. That test compares against handles gathered by the
 * scan of registered applications, so the scan has to run before it.
 */
#include <cstring>
#include <string>
#include <strings.h>

#include "exchange/import_item_state.h"
#include "exchange/import_layer_table.h"
#include "exchange/import_ltypes.h"
#include "exchange/import_readers.h"

void rdwg_reset_attrs() {
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  // The direction keeps its old value, so it counts only while extrusion is 1.
  w.extrusion = 0;
  w.angles[0] = w.angles[1] = w.angles[2] = 0;
  w.colour = 256;
  w.ltype = -1;
  w.ltScale = 1.0;
  w.lineweight = -4;
  w.inPaperSpace = 0;
  w.pendingRecord = 0;
}

void rdwg_entity_common() {
  const adenhd* h = rdwg_entity_header();
  if (!h) return;
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  w.extrusion = h->extrusioninfovalid ? 1 : 0;
  if (w.extrusion) {
    w.direction[0] = h->extrusion.x;
    w.direction[1] = h->extrusion.y;
    w.direction[2] = h->extrusion.z;
  }
  const int index = rdwg_layer_index_for_handle(h->entlayerobjhandle);
  // A negative index leaves the selected layer as it was.
  if (index >= 0) rdwg_select_layer(index);
  w.colour = h->entcolor;
  std::string name;
  w.ltype = rdwg_ltype_code(name);
  w.ltScale = h->entltscale;
  // The kit gives an entity without group 370 the lineweight BYLAYER, as
  // the file format reads it.
  w.lineweight = static_cast<short>(h->lineweight);
}

int rdwg_check_own_data() {
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  const adenhd* h = rdwg_entity_header();
  adDrawing* dwg = rdwg_drawing();
  if (!h || !dwg || !h->xdata) return w.pendingRecord;
  const adBlob blob = adBlobOpenRead(dwg, h);
  if (blob == 0) return w.pendingRecord;
  adGroup item;
  const bool own = adBlobGetXdataItem(blob, &item) && item.code == 1001 &&
                   Rdwg_Regapps.yorvane != 0 &&
                   adRegappFindName(dwg, item.text) == Rdwg_Regapps.yorvane;
  if (!own) {
    // Foreign data is closed at once; only a blob that is kept stays open, owned by attributeBlob.
    adBlobFree(blob);
    return w.pendingRecord;
  }
  // An earlier entity's data the attribute reader never took is let go.
  if (w.attributeBlob != 0) adBlobFree(w.attributeBlob);
  w.attributeBlob = blob;
  w.pendingRecord = 1;
  return w.pendingRecord;
}

void rdwg_scan_regapps() {
  // Cleared before the drawing is checked, so no handle from an earlier drawing survives.
  Rdwg_Regapps = {};
  adDrawing* dwg = rdwg_drawing();
  if (!dwg) return;
  adRegappRewind(dwg);
  adRegapp app;
  while (adRegappNext(dwg, &app)) {
    if (app.purgedflag) continue;
    if (strcasecmp(app.name.c_str(), "YORVANE") == 0) Rdwg_Regapps.yorvane = app.handle;
    if (strcasecmp(app.name.c_str(), "ACAD") == 0) Rdwg_Regapps.acad = app.handle;
  }
}
