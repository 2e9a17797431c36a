#pragma once
// What the data-driven option dialog asks of the prompt line: the checks of
// typed whole and real numbers, measuring a value in the drawing, and the
// answers carried through macro recordings.
#include <string>
#include <string_view>

namespace yv::option_dialog_services {
inline constexpr int kMarkerMessage = 2603;
inline constexpr int kRangeMessage = 2601, kRangeBoundsMessage = 2602;
}  // namespace yv::option_dialog_services

// A typed number or an expression with variables; error 1 when it cannot be
// read or lies outside a set range (low or high non-zero), which is also said
// on the message line with the range.
void Check_Integer_Entry(std::string_view text, int current, int& result, int low, int high,
                         int& error);
void Check_Real_Entry(std::string_view text, double current, double& result, double low,
                      double high, int& error);
// Measures a value in the drawing; status above 2: cancelled, value kept.
void Measure_Value(double& value, int& status);
// While recording: the marker, the result, then each item's value and the
// first two characters of its text.
void Record_Dialog_Answers(int n, const double* values, const std::string* texts, int result);
// The answers back from the playing macro in the same order; end 1 when the
// macro ended before every answer was read (what was read stays).
void Replay_Dialog_Answers(int n, double* values, std::string* texts, int slotLength, int& result,
                           int& end);
