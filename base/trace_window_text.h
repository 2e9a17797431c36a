#pragma once
// One text for the outside trace window (the KIRN programs' trace output and
// fault reports): at most 999 characters, sent when the window is open.
#include <string_view>

void Trace_Window_Text(std::string_view text);
