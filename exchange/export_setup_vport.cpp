/*
 * Puts the view centre, height and aspect into the drawing's existing *ACTIVE viewport record. The
 * table is walked from its start to the first unpurged record of that name, in either case; when
 * there is none, nothing is written.
 */
#include <strings.h>

#include "exchange/export_setup.h"
#include "exchange/export_setup_parts.h"

// The extents corners are the driver's; the record takes the view only.
void wdwg_active_vport(const double (&)[3], const double (&)[3], double centreX, double centreY,
                       double viewHeight, double aspect) {
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  adVport& vport = Dwg_Work_Buffers.table;
  adVportRewind(dwg);
  const long count = adVportCount(dwg);
  for (long i = 0; i < count && adVportNext(dwg, &vport); ++i) {
    if (strcasecmp(vport.name.c_str(), "*ACTIVE") != 0 || vport.purgedflag) continue;
    yv::export_setup::setPoint(vport.groups, 12, centreX, centreY, 0.0, false);
    vport.height = viewHeight;
    vport.widthfactor = aspect;
    adVportReplace(dwg, &vport);
    return;
  }
}
