#pragma once
// The measured value of a dimension as its text: decimals or rounding to
// tens, hundreds and thousands, inch fractions, feet and inches, thousands
// separators, decimal commas, degrees-minutes-seconds, limits and
// deviations, and the degree, diameter and plus-minus marks.
#include <string>

namespace yv::dimension_text {
inline constexpr int kTextChars = 256, kNumberChars = 20;
inline constexpr int kDegreeMarkRequest = -999;  // length on entry: append "%%d"
inline constexpr int kDiameterMarkCode = 96;
inline constexpr char kLineBreak = 127, kEscape = 27;
inline constexpr int kFractions = 32, kFractionChars = 11;
// Tolerance modes.
inline constexpr int kNoTolerance = 0, kLimits = 1, kDeviations = 2, kShifted = 3;
}  // namespace yv::dimension_text

// The number style of the drawing (its last digit non-zero: inch fractions
// in 32nds; above 9: decimal comma) and the decimal-comma switch of the text
// settings, which swaps "." and "," in every finished dimension text.
struct Dimension_Number_Style_Record {
  int numberStyle = 0;
  int decimalCommaSwitch = 0;
};
extern Dimension_Number_Style_Record Dimension_Number_Style;

// Entry n (1 to 32) of the fraction table: n/32 in lowest terms with the
// escape controls of a raised numerator and a lowered denominator, and its
// used length.
std::string Fraction_Text(int n, int& length);

// One number into text (20 characters, blank-padded): decimal code 0-6
// decimals, -1..-3 rounding to tens, hundreds, thousands; separator 0 none,
// 1 blank, 2 comma; suppress non-zero leaves the unit marks off; forceZero
// above 0 writes a zero like any other value.
void Format_Dimension_Number(double value, std::string& text, int& length, int decimals,
                             int separator, int suppress, int forceZero);

// The whole value text (256 characters). length: -999 on entry appends the
// degree mark after each number; the used length on return. decimalCode 0-9
// (7-9: rounding to tens, hundreds, thousands); formatCode: separator in its
// two low bits, angle rounding mode above; toleranceMode may become 0;
// markCode 0 none, 96/-96 the diameter mark in front/behind, any other code
// that character in front (positive) or behind (negative).
void Format_Dimension_Value(double value, std::string& text, int& length, int decimalCode,
                            int formatCode, int angleFlag, int& toleranceMode,
                            const double* tolerances, int suppress, int markCode);
