#pragma once
// Records of the compound-symbol file (SUPERSYM.SUP): one word-record
// record per call, words of four bytes.
#include <string_view>

// Writes `count` words as one record on the compound-symbol unit.
void Write_Compound_Record(int count, const int* words);
// Packs the text 4 characters a word, the first in the lowest byte
// ((length + 3) / 4 words, blank-filled), and writes them as one record.
void Write_Compound_Text(int length, std::string_view text);
