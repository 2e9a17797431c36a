#include "attributes/schematic.h"
#include "attributes/wire_numbering.h"
#include "base/pending.h"

// The schematic tools are not built yet: every command ends at once,
// scans find no blocks and no text is written.
void Schematic_Command_Group() { YV_PENDING(); }
void Schematic_Settings_Item() { YV_PENDING(); }
void Renumber_Schematic_Wires(int /*a*/, int /*b*/) { YV_PENDING(); }
void Choose_Kirn_Symbol(int /*n*/, int& item, std::string& name) {
  YV_PENDING();
  item = 0;
  name.clear();
}
void Wire_Numbers_Command() { YV_PENDING(); }
void Terminal_Numbers_Command() { YV_PENDING(); }
void Swap_Segment_Rows(int /*i*/, int /*j*/) { YV_PENDING(); }
