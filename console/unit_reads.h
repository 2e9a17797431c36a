#pragma once
// Reads, rewinds and closes of a numbered unit whether it holds an ordinary
// unit file or a word-record file (base's handle beside the unit says which),
// and the attribute records that follow a symbol on unit 12.
#include <cstdint>
#include <string>
#include <string_view>

namespace yv::unit_reads {
inline constexpr int kRecordUnit = 12;
// The record {-999, -999} ends a word-record file of records.
inline constexpr std::int32_t kEndMarker = -999;
inline constexpr int kAttributeChars = 80;
inline constexpr int kAttributeHeaderWords = 3;  // a word, the attribute code, the text length
inline constexpr int kSymbolKind = 5;
}  // namespace yv::unit_reads

void Rewind_Any_Unit(int unit);
void Close_Any_Unit(int unit, int deleteFlag);
// n words of unit 12: one record of its word-record file (the end marker
// sets end) or one unformatted record of the file unit (end of file or a
// read error sets end). end 0 otherwise.
void Read_Unit_Words(int n, std::int32_t* words, int& end);
// The same for n characters, (n + 3) / 4 words unpacked four a word; text
// keeps its size when it has one, else it becomes n characters.
void Read_Unit_Chars(int n, std::string& text, int& end);
// Four characters a word.
void Chars_To_Words(int n, std::string_view text, std::int32_t* words);
void Words_To_Chars(int n, std::string& text, const std::int32_t* words);
// Attribute records of unit 12 (each a three-word header and its text)
// attached to the symbol until the unit ends; unit 12 is closed afterwards.
void Read_NGA_Records(int symbol);
