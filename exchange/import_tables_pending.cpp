#include "base/pending.h"
#include "exchange/import_layers_table.h"

// The dimension styles, registered applications, viewports and layouts
// come with the dimension, external-reference and layout kinds: the table
// pass reads only line types, layers and text styles until then.
void rdwg_read_other_tables() { YV_PENDING(); }
