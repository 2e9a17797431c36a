#pragma once
// Renaming the drawing's registered symbol files one by one.

namespace yv::symbol_rename {
inline constexpr int kStartMessage = 311, kEntryMessage = 1024, kAskNameMessage = 843;
inline constexpr int kFileType = 2;
}  // namespace yv::symbol_rename

// For each registered symbol file: shows its number and name and asks a new
// name (the old one offered). A blank or unchanged answer keeps the entry;
// a name of an existing file replaces it (its TrueType face looked up
// afresh); a name of no file is asked again. A cancel ends; the picture is
// redrawn at the end.
void Rename_Symbol_Files();
