#pragma once
// Shortening of long texts and paths for display.
#include <string>
#include <string_view>

// The path (its first `length` characters) shortened with "..." to at most
// `wanted` characters, keeping its tail from one of its last backslashes.
void Shorten_Path(std::string_view path, int length, std::string& result, int wanted);
// result := text when its used length is at most the limit (a limit below 50
// means 255), else the text shortened to the limit by Shorten_Path.
void Shorten_Text(int limit, std::string_view text, std::string& result);
// Text slot 31 cut to 80 characters.
void Shorten_Menu_Name();
// A 48-character form of a folder text.
void Shorten_Folder_Text(std::string_view text, std::string& result);
// A path in at most 48 characters (the result: 48, blank-padded): the trimmed
// path when it is shorter than 49, else its first 22 characters, "..." and
// its last 23.
void Shorten_Path_48(std::string_view path, std::string& result);
