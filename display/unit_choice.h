#pragma once
// The drawing unit's display variant, set after the unit is chosen, and the
// values last entered in its dialog (kept for the next time).
struct Unit_Choice_Record {
  int displayVariant = 0;  // the whole number, plus 10 unless the toggle is on
  double lastWhole = 0.0;
  double lastToggle = 1.0;
};
extern Unit_Choice_Record Unit_Choice;
