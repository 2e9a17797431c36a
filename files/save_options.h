#pragma once
// The choices of a save that is not a plain whole-drawing save, asked in the
// save option dialog and kept for the rest of the program run.

struct Save_Options_Record {
  int keepVisibility = 1;  // 0 numbers with every layer switched on
  int onlyReferenced = 0;  // leave out points no entity uses
  int mergePoints = 0;     // merge coincident points
  int dropDuplicates = 0;  // leave out duplicate lines and symbols
  int askLimits = 0;       // ask for new drawing limits
  double tolerance = 0;    // merge tolerance (0: from the base scale)
  int asked = 0;           // the dialog was shown in this run
};
extern Save_Options_Record Save_Options;

namespace yv::drawing {
inline constexpr int kOptionTitle = 2154, kFirstOptionItem = 2040, kOptionItems = 5;
inline constexpr int kToleranceQuestion = 1135;
inline constexpr double kToleranceFactor = 0.009999999776482582;  // the single-precision 0.01
inline constexpr double kToleranceMax = 1e6;
// The tolerance of a save's merge: the base scale times 0.01.
double defaultMergeTolerance();
// The options of this save: the defaults for a whole-drawing save (mode
// ending in 1), else the dialog; false when the user cancels.
bool chooseSaveOptions(bool whole, bool selection, Save_Options_Record& chosen);
}  // namespace yv::drawing
