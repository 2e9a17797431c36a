#pragma once
// Conversions between engine texts and integers or reals, with the reading
// rules of formatted internal reads (blanks ignored, an empty field is 0) and
// the engine's short number forms for prompts and reports.
//
// Status words: 0 done, 1 error.
#include <string>
#include <string_view>

// Reads an integer from the used part of text (at most 20 characters). On
// failure status 1; unless status came in as -1, message 131 is collected in
// the message window (shown with the caller's next wait); with -1 the value
// becomes 0 silently.
void Text_To_Int(std::string_view text, int& value, int& status);

// Reads a real from the used part of text; when that fails, the text is read
// as an integer. When both fail: status came in negative gives value 0.0 and
// status 1 silently; otherwise status 1 and message 3598 with a wait.
void Text_To_Real(std::string_view text, double& value, int& status);

// Checked real: every character up to the used length must be a digit, "E",
// "." or a sign, a sign only before the first digit or right after an "E";
// then read as Text_To_Real does. Never shows a message.
void Parse_Real_Checked(std::string_view text, double& value, int& status);

// An optional leading "-" and decimal digits only, over length characters.
void Digits_To_Int(std::string_view text, int length, int& value, int& status);

// A blank text or a length below 1 gives 0.0; otherwise the used part read as
// a real (unreadable gives 0.0).
void Text_To_Real_Wide(std::string_view text, double& value);

// Left-justified integer text (digits from column 1), 20 characters.
void Int_To_Text(int value, std::string& text, int& length);

// Short real form: below 1e-20 "0.0"; above 1e7 the E20.4 form; 100 or more
// three decimals, else six, trailing zeros (and a bare ".") dropped.
void Real_To_Text(double value, std::string& text, int& length);

// Fixed decimals (0 to 9), left-justified, trailing zeros kept; with 0
// decimals the trailing "." is not counted.
void Real_To_Text_Fixed(double value, int decimals, std::string& text, int& length);

// Exponent form of 30 characters, right-justified (E30.12); below 1e-20 "0.0".
void Real_To_Text_E(double value, std::string& text, int& length);

namespace yv {
// Formatted-read rules: blanks are ignored, an all-blank field reads as 0.
bool readInteger(std::string_view field, int& value);
bool readReal(std::string_view field, double& value);

// Formatted-write forms: Iw, Fw.d, Ew.d and Gw.d, right-justified in w
// columns; a value that does not fit gives w asterisks.
std::string formatI(long long value, int width);
std::string formatF(double value, int width, int decimals);
std::string formatE(double value, int width, int decimals);
std::string formatG(double value, int width, int decimals);

// Left-justified short forms as std::string.
std::string intText(int value);
std::string realText(double value);
}  // namespace yv
