#pragma once
// The echo callbacks registered by dialogs and programs (echo mode 1000).

// Calls every registered echo callback with the cursor point.
void Run_Echo_Callbacks(double x, double y, double z);
