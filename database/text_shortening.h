#pragma once
// Shortening of long texts and paths for display.
#include <string>
#include <string_view>

// result := text when its used length is at most the limit (a limit below 50
// means 255), else the text shortened to the limit with "..." in its middle.
void Shorten_Text(int limit, std::string_view text, std::string& result);
