#pragma once
// The printer defaults of [Printer] in the main INI file, read at start-up.
void read_prn_defaults();
