#include "base/pending.h"
#include "graphics/line_types.h"

// No figure of the symbol line types is loaded until they are drawn.
void Forget_Symbol_Line_Figure() { YV_PENDING(); }
