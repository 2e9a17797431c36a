// Stand-ins for the instance drawer's routines that the held table calls.
#include "symbols/symbol_instances.h"
#include "symbols/symbol_services.h"

bool Refsym_Nested() { return Refsym_Level() != 0 && Instance_Draw_State.nested != 0; }
