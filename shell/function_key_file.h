#pragma once
// FKEY_ASS.YVA: the macro texts of the function keys. Each key is two
// records, its 8-character name ("(A8)", as "F5   :- ") and then its text
// ("(A64)", the 56-character macro text blank-padded); a blank name line
// stands alone. The file is read at start-up from where the start files are
// found and written into the work directory with every key but the blank
// place of Alt+F4, so that it reads back into the same assignments.

namespace yv::function_key_file {
inline constexpr char kName[] = "FKEY_ASS.YVA";

// Gives the keys named in the file their texts. A file that is not there
// changes nothing; where one stops reading (a name without its text, a
// record that fails) the keys not read yet stay as they were, and message
// 4055 says so with the file's name.
void read();
// Writes the keys; false when the file could not be opened or written,
// which the opening or the closing has reported with its name.
bool write();
}  // namespace yv::function_key_file
