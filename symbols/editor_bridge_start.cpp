#include "base/host_path.h"
#include "output/font_matching.h"
#include "symbols/editor_exchange.h"
#include "symbols/truetype_mappings.h"

// The mapping file is the TTF.INI the program found at start-up (the
// installation's unless the work folder holds its own).
void Init_Editor_Bridge() { Read_TrueType_Mappings(yv::hostFileName(yv::trueTypeMapFile())); }

void Close_Editor_Bridge() { Free_TrueType_Mappings(); }
