#pragma once
// The message boxes of the picture readers: all belong to the main window
// and have no caption, except the out-of-memory ones, which are
// system-modal stop boxes under "Memory Allocation Error".
#include <string>

// A file that is damaged or claims more than it holds (exclamation icon).
void imgFaultBox(const std::string& text);
// A file of a kind the readers do not read (information icon).
void imgRefusalBox(const std::string& text);
// Memory that cannot be had for the picture.
void imgMemoryBox(const std::string& text);
