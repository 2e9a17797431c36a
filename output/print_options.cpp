#include "output/print_options.h"

// Set by the print job (not built yet); the defaults print black lines of
// one printer pixel.
Print_Device_Options_Record Print_Device_Options;
