#pragma once
// Small changes of the texts of symbols: a new text from the text work
// buffer, and the characters of a text moved from one code range to another.
#include <string>

// The first length characters of the text work buffer become the text of
// symbol n (stored, its reference packed into the record; no journal).
void Set_Symbol_Text(int n, int length);

// The two code ranges of the character mapping: source and target low and
// high codes.
struct Character_Range_Record {
  int sourceLow = 0, sourceHigh = 0, targetLow = 0, targetHigh = 0;
};
extern Character_Range_Record Character_Ranges;

// Every character of the first length characters whose code lies in the
// source range [low, high] moves by target low - source low; direction 1
// maps the other way. count: the characters changed.
void Map_Character_Range(std::string& text, int length, int& count, int direction);
