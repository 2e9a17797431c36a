#include "base/host_path.h"
#include "output/font_matching.h"
#include "symbols/editor_bridge.h"
#include "symbols/editor_exchange.h"
#include "symbols/truetype_mappings.h"

// The mapping file is the TTF.INI the program found at start-up (the
// installation's unless the work folder holds its own).
void Editor_Start_Up() { Read_TrueType_Mappings(yv::hostFileName(yv::trueTypeMapFile())); }

void Editor_Close_Down() {
  Editor_Tell_Exit();
  Free_TrueType_Mappings();
}

void Init_Editor_Bridge() { Editor_Start_Up(); }
void Close_Editor_Bridge() { Editor_Close_Down(); }
