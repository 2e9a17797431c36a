#include "base/pending.h"
#include "exchange/dxf_header_step.h"

// The local axes and the display factor belong to the display folder, which
// this folder does not include: the import's entry calls
// them across; here the offset stays in the current-record reals only.
void dxf_reapply_local_axes() { YV_PENDING(); }
void dxf_set_display_factor(double) { YV_PENDING(); }

// User coordinate systems, the *ACTIVE view and the 3D view come with the
// viewport and view kinds of the import.
void Dxf_Axes() { YV_PENDING(); }
void Dxf_Active_View() { YV_PENDING(); }
void Dxf_3D_View(double, int) { YV_PENDING(); }

// The attribute records of an import come with the attribute kinds: no
// control file is written and nothing is stored.
void Dxf_Open_NGA_File(int& status) {
  YV_PENDING();
  status = 0;
}
void Dxf_Xdata_As_NGA(int, int, int, int& status) {
  YV_PENDING();
  status = 0;
}
