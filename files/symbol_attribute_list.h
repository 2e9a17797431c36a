#pragma once
// The attribute list that comes with a symbol placed from a full-layout
// chain: attribute records up to a word of 0 or below.
#include <vector>

#include "files/attribute_section.h"

namespace yv::symbol_list {
inline constexpr int kTextStateWords = 3;  // fill page, fill offset, page in hand
inline constexpr int kAskedNameChars = 12;
}  // namespace yv::symbol_list

// Reads the records from the chain's reader: each is a halves word (code,
// length) and the text. Code 0 names the attribute control file, taken only
// when the drawing names none ("***UNDEF", "**UNDEF", "UNDEF"). Other codes
// go to the symbol when its number is positive; a text beginning "##" or
// "#?" is asked of the user first ("##" alone is completed by the
// attribute's name), the line typed replaces it. After each stored attribute
// the text store's fill page, fill offset and page in hand go to textState.
void Read_Symbol_NGA_List(int symbol, int* textState);

namespace yv {
// Reads the records of an attribute list by the rules above into out (code
// 0 is taken as the control file, not kept); asked texts are asked only when
// ask is set (a symbol takes them), and the answers also go to answered when
// given. false when the chain could not be read.
bool readAttributeList(std::vector<drawing::Stored_Attribute>& out, bool ask,
                       std::vector<drawing::Stored_Attribute>* answered = nullptr);
}  // namespace yv
