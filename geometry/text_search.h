#pragma once
// Search of a pattern in a fixed-length text. The lengths are passed as the
// engine passes them (at most the field's size is used); characters compare
// exactly. Positions are 1-based; 0 means not found (or an empty pattern, or
// one longer than the text).
#include <string_view>

int Find_Text_Forward(std::string_view text, int n, std::string_view pattern, int m);
int Find_Text_Backward(std::string_view text, int n, std::string_view pattern, int m);
