#pragma once
// Services of the display device that the program's start-up and close-down
// call: floating-point masking, the settings files the device and the window
// layer use, and the C trace close.

// Masks every floating-point exception for the rest of the run.
void mask_fp_exceptions();
// The settings file whose [Location] gives the work and installation
// directories (terminated name).
void set_ini_location(const char* fileName);
// The settings file that the toolkit reads and writes.
void set_toolkit_ini_path(const char* fileName);
// The toolkit writes no settings from now on.
void set_no_ini_writes();
// Closes ctrace.txt when the C trace is on.
void ctrace_close();
