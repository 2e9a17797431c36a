#pragma once
// Small services on blank-padded fixed-length engine texts: used length,
// first non-blank position, case, justification, quotes, raw copies.
//
// Lengths are 1-based positions as the engine counts them. A length argument
// larger than the field is taken as the field's size; the field keeps its size.
#include <cstdint>
#include <string>
#include <string_view>

// Used length of text(1:length): trailing blanks are skipped; a trailing
// carriage return or character 243 is blanked in place and skipped; at the
// first other character the position is the result, one less when that
// character is NUL. An all-blank text gives 1.
void Len_Trim(std::string& text, int length, int& used);
// The same for a text that must not change (the blanking is done on a copy).
int Len_Trim(std::string_view text, int length);
int Len_Trim(std::string_view text);

// As Len_Trim, but NUL counts as a blank too, and a text whose last used
// characters are "^^" at a position above 2 ends before them.
void Len_Trim_Caret(std::string& text, int length, int& used);
int Len_Trim_Caret(std::string_view text, int length);

// As Len_Trim (NUL handled the Len_Trim way) with the "^^" rule of
// Len_Trim_Caret at a position above 1: the text-entry form.
void Len_Trim_Text_Line(std::string& text, int length, int& used);

// Position of the first non-blank character, one less when it is NUL; the
// length when the text is all blank.
void First_Nonblank(std::string_view text, int length, int& position);

// Length of the first word: the text is cut at the first character below 33
// or equal to 243 and blanked from there on; the length when there is none.
void First_Word_Length(std::string& text, int length, int& wordLength);

// a-z to A-Z (and back) over the first length characters.
void Upper_Case(std::string& text, int length);
void Lower_Case(std::string& text, int length);

// Moves the used part to the right end of the first length characters.
void Right_Justify(std::string& text, int length);

// Every "@@" becomes the single character 127; the rest moves left by one and
// a blank fills the last position.
void Encode_At_Pairs(std::string& text, int length);

// A text beginning with a double quote keeps everything up to its closing
// quote and is blanked after it; any other text is blanked from its first
// double quote on. (Callers of the program-path form know it as
// Keep_Quoted_Program.)
void Cut_At_Quote(std::string& text, int length);

// A text beginning with a double quote loses it (the text moves left by one);
// its closing quote and everything after it become blanks. Other texts are
// left alone. (Also known to callers as Strip_Program_Quotes.)
void Strip_Quotes(std::string& text, int length);

// Raw copies: n characters, n 32-bit words; Zero_Words clears n words.
void Copy_Chars(std::string& destination, std::string_view source, int n);
void Zero_Words(int n, std::int32_t* words);
void Copy_Words(int n, std::int32_t* destination, const std::int32_t* source);

// Stores a 4-byte integer as 4 characters: four blanks when v is 0, else the
// four bytes of v in memory order.
void Int_To_Chars(std::string& text, int v);

namespace yv {
// The used part of a text (Len_Trim's length), as a view.
std::string_view usedPart(std::string_view text);
}  // namespace yv
