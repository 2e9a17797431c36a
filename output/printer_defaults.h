#pragma once
// The printer defaults of [Printer] in the main INI file, read at start-up.
#include "output/printer_settings.h"
