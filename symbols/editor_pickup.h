#pragma once
// Symbol strings of the drawing picked up for the rich-text editor: the
// strings the user selects, put in reading order, turned into the lines of
// an exchange record, handed to the editor and taken out of the drawing
// once the editor has them.
#include <vector>

#include "symbols/editor_exchange_files.h"

namespace yv::pickup {
inline constexpr const char* kEditorCaption = "Yorvane Editor";
inline constexpr const char* kCaption = "Pickup Symbol Strings";
inline constexpr const char* kNothingToPickUp = "There are no symbol strings to pick up.";
inline constexpr const char* kSeveralLayers =
    "Symbols from multiple layers have been selected.\n\nWhen this text is inserted into "
    "Yorvane from Yortab it will be inserted into the current layer.\n(The current layer can "
    "still be changed while Yortab is open.)\n\nIf this was a mistake, click \"Undo\" in "
    "Yorvane.";
inline constexpr const char* kNotTaken =
    "Yorvane Editor did not take the text.\nThe symbol strings stay in the drawing.";
}  // namespace yv::pickup

// The user's selection of symbol strings (the text tool's selection: texts
// only, bitmaps and reference symbols left out) in reading order; empty when
// nothing was selected. A drawing without any symbol is told so and asks
// nothing.
std::vector<int> Select_Symbol_Strings();
// The line of the exchange record for symbol string n: its whole text (as
// much as a line carries), the face of its symbol file, its pen, bold from
// its line code, italic from its slant, underline from its second style
// flag, its width ratio and its size in points (offsets and flags left as
// they were).
void Symbol_To_Line_Values(int n, Exchange_Line* line);
// The top-left corner of the text of symbol n as its face draws it at its
// height, from its insertion point and justification.
void Symbol_Top_Left(int n, double* x, double* y, double* z);
// 1 when the two strings stand on one text line: their insertion y values
// differ by at most half the larger of their heights (all drawing units).
int Same_Text_Line(int a, int b);
// Reading order: on one text line the smaller insertion x first, else the
// greater insertion y first. Below 0 when a comes first, above 0 when b
// does, 0 when neither.
int Reading_Order_Compare(int a, int b);
// The strings sorted by Reading_Order_Compare, ties kept in their order.
void Sort_Reading_Order(std::vector<int>& strings);

// The exchange record of the strings, taken in their order: one line each,
// paragraphs ended where the next string stands on another text line, the
// first string's font the default, the insertion point the top left of
// them all. Strings of several layers are told once and give no placement.
void Pickup_Exchange_Record(const std::vector<int>& strings, Editor_Exchange_Record* record);
// The strings in reading order written to the exchange file and handed to
// the editor (started when it does not run); they leave the drawing, as one
// undo step, only once the editor's window took the "Read Output" post.
void Pickup_Strings_To_Editor(std::vector<int> strings);
