/*
 * Appends one UCS record named from text slot 1, which the caller must fill first, with the origin
 * and the two axis directions as groups 10, 11 and 12. Returns 1 on success, else 0.
 */
#include "exchange/export_setup.h"
#include "exchange/export_setup_parts.h"
#include "shell/text_slots.h"

int wdwg_ucs(const double (&origin)[3], const double (&xDirection)[3],
             const double (&yDirection)[3]) {
  using yv::export_setup::setPoint;
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  adUcs& ucs = Dwg_Work_Buffers.table;
  adUcsInit(dwg, &ucs);
  ucs.name = yv::textSlot(1);
  setPoint(ucs.groups, 10, origin[0], origin[1], origin[2]);
  setPoint(ucs.groups, 11, xDirection[0], xDirection[1], xDirection[2]);
  setPoint(ucs.groups, 12, yDirection[0], yDirection[1], yDirection[2]);
  dwg_new_handle(ucs.handle);
  return adUcsAppend(dwg, &ucs) ? 1 : 0;
}
