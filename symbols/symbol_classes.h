#pragma once
// Classes of symbols by their code word (word 2 of the symbol record), which
// a mark negates: every test here reads the code with either sign.
#include <string>

// yv::symbolText, which the symbols' code reads texts with, is the
// database's (database/symbol_text.h).
#include "database/symbol_text.h"

// Loads symbol n and classifies its code: 4 bitmap (994), 3 reference
// symbol (998), 2 the second reference kind (999), 0 other codes 990-999,
// 1 an ordinary symbol or text.
int Symbol_Kind(int n);
// True for 994, 998 or 999 with either sign.
bool Is_Bitmap_Code(int code);
bool Is_Refsym_Code(int code);
bool Is_Code_999(int code);
// True when the code's magnitude lies outside 990-999: an ordinary symbol
// or text.
bool Is_Plain_Symbol_Code(int code);
// 1 when symbol n carries the attribute that makes it a text block of the
// rich-text editor.
int Is_Editor_Text(int n);

namespace yv {
inline constexpr int kEditorTextAttribute = 270;
inline constexpr const char* kEditorTextValue = "Yorvane_Editor_Text";
}  // namespace yv
