#include "base/pending.h"
#include "files/multi_page_command.h"

// Multi-page printing is not built yet: nothing starts a sequence.
void start_multi_page() { YV_PENDING(); }
void End_Multi_page_Print() { YV_PENDING(); }
void multi_page_command(int) { YV_PENDING(); }
void show_multi_page_active() { YV_PENDING(); }
void multi_page_program_start(int) { YV_PENDING(); }
void multi_page_program_end() { YV_PENDING(); }
