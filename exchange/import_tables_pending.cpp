#include "base/pending.h"
#include "exchange/import_layers_table.h"

// The text styles, dimension styles, registered applications, viewports and
// layouts come with the text, dimension, external-reference and layout
// kinds: the table pass reads only line types and layers until then.
void rdwg_read_text_styles() { YV_PENDING(); }
void rdwg_read_other_tables() { YV_PENDING(); }
