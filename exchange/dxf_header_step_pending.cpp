#include "base/pending.h"
#include "exchange/dxf_header_step.h"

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
