#include "base/pending.h"
#include "output/print_buffers.h"

// The font and print layers are not built yet: they hold no buffers.
void Free_Font_Buffers() { YV_PENDING(); }
void print_free_buffer() { YV_PENDING(); }
