#pragma once
// Packed words of the stored entities read apart: a text reference's text,
// and an attribute word's halves.

// Copies the text the reference names into the text work buffer; its
// length (0 for no text).
void Fetch_Packed_Text(int ref, int& length);
// The two unsigned 16-bit halves of the word: the low half, the high half's
// lowest 3 bits and the high half / 256.
void Split_Attribute_Word(int word, int& low, int& bits, int& upper);
