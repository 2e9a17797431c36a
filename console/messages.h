#pragma once
// The message catalogue by number.
#include <string>

// The 72-character text of message n (the field keeps its size when given
// one; an empty text becomes 72 characters).
void Message_Text(int n, std::string& text);
