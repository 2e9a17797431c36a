#pragma once
// The small dialogs around writing a symbol file: the header and tables of
// the file kept aside and given back, and the dialog of the file's two
// four-character codes and its symbol count.
#include <string>

namespace yv::symbol_file_dialogs {
inline constexpr int kHeaderTitle = 2270, kCodeLabel = 1024, kAccessLabel = 993;
inline constexpr int kKeep = 1;
inline constexpr int kDefaultCount = 16;
// The header words, the layout, the count, the labels, sizes, metrics,
// offsets, the prompt flag and the trailing word.
inline constexpr int kKeptWords = 486;
}  // namespace yv::symbol_file_dialogs

// Mode 1 keeps the header and tables of the symbol file held in memory (486
// words and the definition count); any other mode gives back what was kept
// (nothing when nothing was).
void Save_Symbol_File_Header(int mode);
// A four-character code as the file keeps it (the first character in the
// lowest byte) and back, blank-padded.
int Pack_Header_Code(const std::string& code);
std::string Unpack_Header_Code(int word);
// The dialog of the two codes (from the file held in memory) and, when
// count is above 0, the symbol count (16 when the count is not 8 to 96);
// both codes come back packed, the count rounded up to 8, 16, 32, 64 or 96.
// A cancel leaves all three as they were.
void Symbol_File_Header_Dialog(int& code1, int& code2, int& count);
