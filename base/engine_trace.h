#pragma once
// The engine trace ftrace.txt: lines written while that trace is on.
#include <string_view>

// One line of text (its first length characters).
void Trace_Text(std::string_view text, int length);
// A label (up to 38 characters) and a text wrapped over lines of 72 columns.
void Trace_Text_Pair(std::string_view label, int labelLength, std::string_view text,
                     int textLength);
