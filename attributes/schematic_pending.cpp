#include "attributes/schematic.h"
#include "attributes/wire_numbering.h"
#include "base/pending.h"

// The schematic tools are not built yet: every command ends at once,
// scans find no blocks and no text is written.
void Schematic_Command_Group() { YV_PENDING(); }
void Schematic_Mode(int /*m*/) { YV_PENDING(); }
void Schematic_Settings_Item() { YV_PENDING(); }
void Scan_Line_Numbers(int& status) {
  YV_PENDING();
  status = 1;
}
void Symbol_Line_Number(int /*n*/, int& lineNumber) {
  YV_PENDING();
  lineNumber = 0;
}
void Renumber_Schematic_Wires(int /*a*/, int /*b*/) { YV_PENDING(); }
void Choose_Kirn_Symbol(int /*n*/, int& item, std::string& name) {
  YV_PENDING();
  item = 0;
  name.clear();
}
void Enter_Schematic_Text_Settings(bool /*onSchematicLayer*/) { YV_PENDING(); }
void Leave_Schematic_Text_Settings() { YV_PENDING(); }
int Write_Schematic_Text(const std::string& /*text*/, double /*x*/, double /*y*/,
                         int /*justification*/, const std::string& /*role*/,
                         const std::string& /*device*/) {
  YV_PENDING();
  return 0;
}
std::string Schematic_Attribute(int /*symbol*/, int /*attribute*/) {
  YV_PENDING();
  return {};
}
void Wire_Numbers_Command() { YV_PENDING(); }
void Terminal_Numbers_Command() { YV_PENDING(); }
void Swap_Segment_Rows(int /*i*/, int /*j*/) { YV_PENDING(); }
