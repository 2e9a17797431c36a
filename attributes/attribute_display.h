#pragma once
// Attribute values put on entities by hand, and their display beside them.
// mode 0 with word 1: Attach (an attribute from the control file's list, a
// kind, then entities one by one, each with a typed value); 0 with 2: Define
// Entity Number as NGA; 0 with 9: the control file read again; 1 or more:
// the attribute values of picked entities written beside them (the word is
// the display command's variant); negative (not -99): only an attribute
// picked from the list, its number coming back in word (-1 when the control
// file cannot be read, 0 when none was picked); -99: the link-symbol
// definition.
#include <string>

void Attach_NGA_Command(int mode, int& word);

// The pick of one entity of class kind (1 point to 7 dimension, 5 symbol,
// 6 plane): number the entity picked; status 1 picked, above 1 cancelled.
void Pick_NGA_Entity(int kind, int& number, int& status);

// The value typed for an attribute, kept in Attach_NGA_State.previous: an
// increment offered first when numbering is 0 and the previous value is a
// whole number; "&text" appends to the previous value, "//" empties it, "@"
// takes the text of a picked symbol, a blank answer repeats it, "!" cancels
// (cancel 1). length in: the most characters taken; out: the value's length,
// 0 for an empty value.
void Ask_NGA_Value(int& length, int& numbering, int& cancel);

namespace yv::attach {
inline constexpr int kValueChars = 256;
inline constexpr int kLinkSymbolMode = -99;
inline constexpr int kAttachItem = 1, kNumberItem = 2, kControlFileItem = 9;
}  // namespace yv::attach

// The working state of the attach command kept between its runs.
struct Attach_NGA_State_Record {
  std::string previous;  // the last value given (at most 256 characters)
  std::string prefix;    // the increment-appear prefix, cleared at each start
  int increment = 0;     // the last increment asked for
  double height = 2.5;   // the last text height of the attribute display
  int firstTime = 1;     // help message 1081 not shown yet in this run
};
extern Attach_NGA_State_Record Attach_NGA_State;
