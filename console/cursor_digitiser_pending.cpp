#include "console/cursor_digitiser.h"

// Pending: the digitiser input is not built yet; the flag stays clear.
Cursor_Digitiser_Block_Record Cursor_Digitiser_Block{};
