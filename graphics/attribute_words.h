#pragma once
// The two attribute words of every stored entity as the graphics kernel
// packs and reads them, the words of the current attributes for new
// entities, and attribute changes of stored entities with their undo
// records.
//
// Style word: pen bits 0-9, line-style code bits 11-15 (codes 0-31), the
// auxiliary style code (terminators, or a symbol line type's symbol
// reference) bits 16-31; 0xffff in the high half reads as 0.
// Layer word: layer bits 0-11, layer flag bit 19, line type bits 20-29,
// direction flag bit 30, entity flag bit 31.
//
// Change code: units digit above 0 replaces the pen; a = (code / 10) mod 1000:
// 100 or more replaces the auxiliary code (a then mod 100), 1 the line type,
// 11 style and line type, 2-10 and 12-99 the style; 10000 or more (or -1)
// also moves the entity to the current layer; negative: both words.

namespace yv::attr {
inline constexpr int kPenMask = 0x3FF;
inline constexpr int kMaxPen = 1023;
inline constexpr int kLayerBits = 12;
inline constexpr int kLayerMask = 0xFFF;
inline constexpr int kLayerFlag = 1 << 19;
inline constexpr int kLineTypeShift = 20;
inline constexpr int kLineTypeMask = 0x3FF;
inline constexpr int kMaxLineType = 1023;
inline constexpr unsigned kBit30 = 1u << 30, kBit31 = 1u << 31;
inline constexpr int kHalfNone = 0xFFFF;
inline constexpr int kChosenPenLimit = 63;
inline constexpr int kLayerChangeDigit = 10000;
inline constexpr int kSymbolKeepCode = 999;
inline constexpr int kPlainPlaneKind = -999;
// Undo records: class * 100 + these.
inline constexpr int kWordsRecord = 4, kLayerRecord = 19;
inline constexpr int kKindOnMessage = 1439, kKindOffMessage = 1440;
}  // namespace yv::attr

// Word builders from Pen_State.
void Current_Style_Word(int& styleWord, int& lineType);
void Current_Attribute_Word(int& styleWord, int& layerWord);
void Current_Plain_Style_Word(int& styleWord);

// Field accessors.
int Layer_Of_Word(int word);
void Set_Layer_Field(int& word, int layer);
void Set_Layer_Field_Keep_Flag(int& word, int layer);
int Attribute_Line_Type(int word);
// A line type outside 0..1023 is refused: the word stays as it was.
void Set_Attribute_Line_Type(int& word, int lineType);
int Attribute_Bit31(int word);
int Attribute_Bit30(int word);
void Set_Attribute_Bit30(int& word, int value);
void Unpack_Layer_Word(int word, int& layer, int& lineType, int& top);
void Unpack_Layer_Word_Flags(int word, int& layer, int& lineType, int& bit30, int& flag);
// A line type outside 0..1023 is refused (packed as 0).
void Pack_Layer_Word(int& word, int layer, int lineType, int flag);
void Set_Attribute_Kind(int& word, int flag);

// Changes of stored entities (class 2 line .. 7 dimension).
void Apply_Change_Code(int& styleWord, int& layerWord, int code);
void Apply_Attributes_To_Entity(int cls, int n, int code);
void Set_Entity_Layer_Journalled(int cls, int n, int& layerWord, int newLayer);
void Set_Entity_Attribute_Kind(int cls, int n, int& layerWord, int flag);
// Stores words[0], words[1] as the entity's two words; returns its old first word.
int Replace_Entity_Attributes(int cls, int n, const int* words);
// Sets the style and layer words of entity n of class 2 to 7 from the pair
// (undo and redo of an attribute change); other classes: nothing.
void Put_Attribute_Pair(int cls, int n, const int* pair);

namespace yv {
// The entity flag the KIRN change built-in hands to the next change (-1 none).
int& pendingEntityFlag();
// Loads entity n of a class (2 line .. 7 dimension) and gives its two words.
void loadAttributeWords(int cls, int n, int& styleWord, int& layerWord);
}  // namespace yv
