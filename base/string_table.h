#pragma once
// The program's string table: short texts by number (the start-up errors ...).

namespace yv {
// The text of string n, or null when the table has none.
const char* stringTableText(int number);
}  // namespace yv
