#pragma once
// Names of the fonts of the line types: the line-style reader's font-name
// table, up to 256 names of up to 256 characters, stored upper-case.
#include <string>

// Copies entry n (from 0) of the line-type font names and gives its length;
// an entry that is missing traces its index and gives nothing (length 0).
void lineTypeFontName(char* buffer, int& length, int index);

namespace yv {
inline constexpr int kLineTypeFontNames = 256;
inline constexpr int kLineTypeFontNameChars = 256;
// The entry of a font name, added when new (names equal but for letter case
// share one entry); -1 when the table is full or the name empty.
int addLineTypeFontName(const std::string& name);
int lineTypeFontNameCount();
// Frees the table (at the end of a read or of the line-style dialog).
void freeLineTypeFontNames();
}  // namespace yv
