#include "output/print_options.h"

#include "base/engine_reset.h"

// Set by the print job (not built yet); the defaults print black lines of
// one printer pixel.
YV_ENGINE_RECORD(Print_Device_Options_Record, Print_Device_Options);
