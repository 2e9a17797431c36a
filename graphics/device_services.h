#pragma once
// Small services the engine and the system layers ask of the display device.
#include <string>

// Handles one window message without waiting.
void handle_message_no_wait();
// Nonzero when a window message waits.
int input_pending();
