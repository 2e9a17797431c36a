// Whether the drawing has the "P_S_" twin layers of paper space.
#include <string>

#include "database/layers.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_text_converters.h"

void Dxf_Find_Paper_Layers() {
  int found = 0;
  for (int n = 1; n <= Layer_Table.count && found == 0; ++n) {
    if (Layer_Table.slot[n] != n) continue;  // purged
    int number = n, pen = 0, style = 0, colour = 0, on = 0, background = 0;
    std::string name;
    Get_Layer_Fields(number, name, pen, style, colour, on, background);
    if (name.compare(0, 4, "P_S_") == 0) found = 1;
  }
  Dxf_Import_State.paperSpaceFound = found;
}
