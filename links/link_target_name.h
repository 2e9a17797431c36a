#pragma once
// The target of a link symbol by itself.
#include <string>

// The target name of link symbol |symbol| (256 characters, blank-padded)
// and its length; length 0 when the symbol names no target.
void Link_Target_Name(int symbol, std::string& text, int& length);
