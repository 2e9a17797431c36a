#include "base/pending.h"
#include "graphics/line_types.h"

// Only the built-in line types exist until the line types are built.
void List_Line_Types(int /*mode*/) { YV_PENDING(); }
