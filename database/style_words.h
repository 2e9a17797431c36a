#pragma once
// Style words (pen and line style) and layer words (layer number, entity
// flag, colour field, two flags) of entity records, and the line attribute
// pair accessors.

namespace yv::style {
inline constexpr int kPenMask = 0x3FF;  // bits 0-9
// The line-style code of a word: bits 11-14, codes 0 to 15. A code of 16 or
// more (the pen state keeps weight classes 0 to 31) is stored modulo 16.
inline constexpr int kCodeShift = 11;
inline constexpr int kCodeMask = 15;
inline constexpr int kWordCodes = 16;
inline constexpr int kMaxCode = 31;         // highest code the pen state keeps
inline constexpr int kBackgroundStyle = 8;  // drawn with the background pen
// Three-field form: pen bits 0-5, field b bits 6-9, field c bits 10-14.
inline constexpr int kFieldPenMask = 63, kFieldBShift = 6, kFieldBMask = 15, kFieldCShift = 10,
                     kFieldCMask = 31;
}  // namespace yv::style

namespace yv::layer_word {
inline constexpr int kLayerMask = 0xFFF;  // bits 0-11
inline constexpr int kMaxLayer = 4095;
inline constexpr int kFlagBit = 19;  // the entity flag
inline constexpr int kFlagValue = 1 << kFlagBit;
inline constexpr int kColourShift = 20;  // bits 20-29
inline constexpr int kColourMask = 0x3FF;
inline constexpr int kBit30 = 30, kBit31 = 31;
}  // namespace yv::layer_word

void Make_Style_Word(int& word, int penPart, int& styleCode);
void Split_Style_Word(int word, int& pen, int& styleCode);
int Pen_Of_Style_Word(int word);
int Line_Style_Of(int word);
void Set_Style_Bits(int& word, int penPart);
void Pack_Style_Fields(int& word, int pen, int b, int c);
void Split_Style_Fields(int word, int& pen, int& b, int& c);

namespace yv {
// Inline: every drawn entity's layer word is taken apart.
inline int layerOfWord(int layerWord) { return layerWord & layer_word::kLayerMask; }
inline int colourOfWord(int layerWord) {
  return (layerWord >> layer_word::kColourShift) & layer_word::kColourMask;
}
inline int bitOfWord(int layerWord, int bit) {
  return static_cast<int>((static_cast<unsigned>(layerWord) >> bit) & 1u);
}
}  // namespace yv

int Get_Line_Attr(int n);
void Get_Line_Attr_Pair(int n, int& style, int& colour);
void Get_Line_Attr_Full(int n, int& style, int& colour, int& layerWord);
void Get_Line_Attr_Split(int n, int& pen, int& styleCode, int& colour, int& high);
void Get_Line_Pen(int n, int& pen);
void Set_Line_Attr(int n, int style);
