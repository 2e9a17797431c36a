#include "attributes/macro_programs.h"
#include "base/pending.h"

void Run_Macro_Symbol_File(int, const std::string&) { YV_PENDING(); }
