#pragma once
// Texts of the drawing as symbol records: a new record for a text, its
// settings packed into the record, and the whole creation of a text.

// The text-gap option: while on, a text placed cuts away the lines and arcs
// behind its frame (grown by the factor), and removing it joins them again.
struct Text_Gap_Settings_Record {
  int option = 0;  // 0 off, 1 on
  double factor = 1.0;
};
extern Text_Gap_Settings_Record Text_Gap_Settings;

namespace yv::symbol_string {
inline constexpr int kMaxStoredText = 511;
inline constexpr int kSpecialFirst = 990, kSpecialLast = 999;
inline constexpr int kScaledHeightCode = 10000;
inline constexpr int kBoundaryWord = -9999;
inline constexpr int kCurrentAttributes = -1;
}  // namespace yv::symbol_string

// Reserves a new symbol number (n 0 when the store is full) and writes its
// record: code 0, insertion point (x, y, z), empty extents, the local axes'
// angles (with a pending copy turn added) and the first min(length, 511)
// characters of the text work buffer. Nothing is journalled yet.
void New_Symbol_Record(int& n, int length, double x, double y, double z);
// Packs the text settings into symbol |n| (the code word with justification
// and style flags and font, direction, height, width ratio, spacing and
// slant, the attribute word) and writes it: n below 0 journals a change with
// the before image, otherwise a new symbol on the current layer. attribute
// -1 takes the current attributes; toggle non-zero switches the boundary
// word between 0 and -9999.
void Change_Symbol_Record(int n, int font, int flag1, int flag2, int justification, double cosine,
                          double sine, double height, double widthRatio, double spacing,
                          double slant, int attribute, int toggle);
// A text from the first |length| characters of the text work buffer at
// (x, y, z) in the current text settings (a positive length first takes the
// settings for new texts), its gap cut, its attribute prompts asked for a
// single symbol, drawn in every viewport. n 0 when the store was full.
void Add_Symbol_String(int& n, int length, double x, double y, double z);
