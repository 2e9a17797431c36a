#pragma once
// Message texts of the engine as terminated strings for the system layers.

// The text of message n, trimmed and terminated, in one shared buffer.
const char* messageCText(int n);
