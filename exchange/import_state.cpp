#include "exchange/import_state.h"

// Set by the import when it is built; no import runs yet.
int Import_Running_Flag = 0;
