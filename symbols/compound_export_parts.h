#pragma once
// The parts of the compound-symbol file written after the drawn entities:
// the selected symbols grouped by their font, and the attribute texts of
// one entity.

// For every font with selected symbols: {13, 13, 13}, the 32-character
// record "64", the font's 256-character symbol file name, then per symbol
// {text length, code word}, {height, width ratio} as two-word reals and its
// text packed 4 characters a word. Bitmaps and reference symbols, which
// belong to no font, are left out.
void Write_Compound_Symbol_Groups();

// Every attribute 1-120 of entity n of class kind that holds a text:
// {20, attribute number, length} and the text packed 4 characters a word,
// at most 80 characters (what a reader of these records keeps).
void Write_Compound_Attributes(int kind, int n);
