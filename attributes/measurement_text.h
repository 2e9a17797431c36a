#pragma once
// The measured total shown in the message window and, when the user wants
// it, written into the drawing as a text at a position the user gives.

namespace yv::measure {
// Which total a measurement text belongs to: each keeps its own number of
// decimals between enquiries.
enum class Total { Line = 0, Circle = 1, Curve = 2 };
inline constexpr int kTotals = 3;
inline constexpr double kStartAngle = 22.5;
// What the enquiry does after the offer: pick on, or end.
enum class After { GoOn, End };
}  // namespace yv::measure

// The values the length enquiries keep from one call to the next.
struct Measure_Enquiry_State_Record {
  int decimals[yv::measure::kTotals] = {0, 0, 0};
  double inclinedAngle = yv::measure::kStartAngle;  // degrees
};
extern Measure_Enquiry_State_Record Measure_Enquiry_State;

// Shows the value with its result message, then offers to write it as a
// text: the number of decimals (0 to 4) and a position are asked. End when
// either of those questions was cancelled.
yv::measure::After Offer_Measurement_Text(yv::measure::Total total, int resultMessage,
                                          double value);
