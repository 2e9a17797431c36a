#pragma once
// The text of a symbol entity in one of three normalised forms.
#include <string>

// Mode 0: the stored text; 1: every "|" replaced by "_"; 2: a one-character
// text becomes the symbol file's name, "_" and the character index
// (character code - 31), a longer text has every DEL and blank replaced by
// "_". text comes back blank-padded to 256 characters.
void Symbol_Text(int n, std::string& text, int mode);
