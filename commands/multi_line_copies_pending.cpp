#include "base/pending.h"
#include "commands/multi_line_copies.h"

// The multi-line copies of an entity are not built yet: nothing is made.
void Multi_Line_From_Entity(int, int, int, double, int, int) { YV_PENDING(); }
void Multi_Line_From_Entity_2(int, int, int, double, int, int) { YV_PENDING(); }
void Multi_Line_From_Entity_3(int, int, int, double, int, int) { YV_PENDING(); }
