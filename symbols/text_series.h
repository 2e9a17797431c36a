#pragma once
// The series and stamps of the text command: numeric, letter, month and
// weekday counters that give the next text of their series at each
// placement, and the date, time and file-name fields that are filled in
// when the text is drawn.
#include <string>

namespace yv::text_series {
// The counter and stamp entries of the symbol-string menu (its second option).
inline constexpr int kNumericCounter = 1, kMonthCounter = 2, kDayCounter = 3, kAlphaCounter = 4;
inline constexpr int kDateStamp = 11, kTimeStamp = 12, kFileNameStamp = 13;
enum Kind { kNone = 0, kNumber, kLetter, kMonth, kWeekday };
inline constexpr int kAffixChars = 16, kNameChars = 10, kMostDecimals = 9;
inline constexpr int kMonths = 12, kWeekdays = 7, kNamesPerMessage = 6;
inline constexpr int kMonthNames = 1085, kWeekdayNames = 1087;
inline constexpr int kNumberDialog = 2135, kDecimalsLabel = 1645, kStartLabel = 4471,
                     kStepLabel = 4472, kPrefixLabel = 999, kSuffixLabel = 1021;
inline constexpr int kLetterPrompt = 1403, kLetterRefused = 1404;
inline constexpr int kCharactersPrompt = 959, kFirstNamePrompt = 1019, kNoNameMatch = 129;
inline constexpr int kDefaultCharacters = 3;
}  // namespace yv::text_series

// The series in force: its kind, the number's value, step, decimals and
// affixes, the letter text, and for names the list position (from 0) and
// the characters taken from each name.
struct Text_Series_State {
  int kind = yv::text_series::kNone;
  double value = 1.0, step = 1.0;
  int decimals = 0;
  std::string prefix, suffix;
  std::string letters;
  int position = 0;
  int characters = yv::text_series::kDefaultCharacters;
};
extern Text_Series_State Text_Series;

// The number as the series writes it: no decimals as a whole number, else
// fixed with that many decimals, leading blanks dropped.
std::string Series_Number_Text(double value, int decimals);
// The length of a prefix or suffix field: trailing blanks dropped, and a
// field ending in "^^" loses those two, keeping the blanks before them.
int Series_Affix_Length(const std::string& field);
// The letter text after text: its last letter advanced, Z wrapping to A
// and z to a.
std::string Next_Letter_Text(const std::string& text);
// The name of the list (month or weekday) at a position, its first
// characters; the list position of the first name that begins with the
// given text (-1 none).
std::string Series_Name(int kind, int position, int characters);
int Find_Series_Name(int kind, const std::string& start);
// The text of the series for the next placement, the series then advanced.
std::string Next_Series_Text();
// The text of a stamp entry ("$$DATE", "$$TIME", "$$FILENAME"); empty for
// another entry.
std::string Stamp_Text(int entry);
// Asks the values of the counter of a menu entry and starts its series;
// status 1 when cancelled (the series is left off).
void Ask_Series(int entry, int& status);
