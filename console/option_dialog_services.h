#pragma once
// What the data-driven option dialog asks of the prompt line: the checks of
// typed whole and real numbers and measuring a value in the drawing (the
// answers carried through macro recordings are in window_macro_services.h).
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
