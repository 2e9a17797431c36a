#pragma once
// The macros of the function keys, read from FKEY_ASS.YVA at start-up.
#include <string>

// The full file name of key n's macro (1 to 40; otherwise blank).
void Function_Key_Macro(int n, std::string& name);
