#include "base/pending.h"
#include "exchange/hatch_symbol_fill.h"

// Symbol fills come with the hatch reader's symbol files; the pattern stays
// a symbol fill without its symbol.
void rdwg_hatch_symbol_fill() { YV_PENDING(); }
