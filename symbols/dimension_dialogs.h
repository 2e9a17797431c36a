#pragma once
// The dimension dialogs: the defaults dialog, the change of stored
// dimensions, the edit of a chain's points, and the prompts they share
// (terminator kind, tolerance, extension value).
#include <string>

namespace yv::dimension_dialog {
inline constexpr int kDefaultsTitle = 2130, kDefaultsFirst = 1636, kDefaultsItems = 17;
inline constexpr int kChangeItems = 27, kChangePick = 309, kChangeSelect = 700;
inline constexpr int kEditFirst = 1683, kEditTitle = 2188, kEditPick = 398, kDeletePick = 435,
                     kNotChain = 998, kNotInList = 198, kStoredTextDropped = 893;
inline constexpr int kFormatRefused = 3333;
inline constexpr int kAffixSlot = 256;
// Item numbers of the defaults dialog whose button acts at once.
inline constexpr int kTerminatorButton = 13, kBearingButton = 14, kToleranceButton = 15;
}  // namespace yv::dimension_dialog

// The values of the defaults dialog, item i at [i - 1]; the terminator kind
// its item 13 names.
struct Dimension_Defaults_Form {
  double values[yv::dimension_dialog::kDefaultsItems] = {};
  std::string texts[yv::dimension_dialog::kDefaultsItems];
  int terminatorKind = 3;
};
// The form from the current settings and defaults.
void Load_Dimension_Defaults_Form(Dimension_Defaults_Form& form);
// The form written back; status 1 (nothing written, message shown) when the
// format word of new dimensions would leave its range.
void Apply_Dimension_Defaults_Form(const Dimension_Defaults_Form& form, int& status);
// Dimension > Set Defaults.
void Dimension_Defaults_Dialog();

// The terminator kinds 1-15 by their shapes; status 1 when none was chosen.
void Choose_Terminator(int& kind, int& status);
// The tolerance mode (preset answer 1-4, or 0 to ask) and its values into
// the settings; status 1 when cancelled.
void Ask_Tolerance(int preset, int& status);
// The extension code of value v: code below -989 takes v as given, else v
// is asked; a negative v asks which side the gap goes (not for -999).
// code out, status 1 when cancelled.
void Ask_Extension_Setting(int& code, double& v, int& sideFlag, int& status);
// The length of a prefix or suffix typed with "^^" after its last blank.
int Affix_Length(const std::string& text);
// The text shown for a prefix or suffix: "^^" after a last blank.
std::string Shown_Affix(const std::string& text, int length);

// The ticked items of the change dialog (item i at [i - 1]) and the values
// asked for them.
struct Dimension_Change_Request {
  bool items[yv::dimension_dialog::kChangeItems] = {};
  int extensionCode = -3, terminatorKind = 3, terminatorSize = 3, heightCode = 250;
  int textDirection = 0, decimals = 0, toleranceMode = 0, radiusMarks = 0, symbol = 0;
  int separator = 0, bearingFormat = 0, direction = 3010000;
  double tolerance[2] = {0.0, 0.0};
  double scale = 1.0, textFactor = 1.0, terminatorFactor = 1.0;
  std::string prefix, suffix;
};
// Changes stored dimension n by the request, journalled as one change and
// redrawn; status 1 (n unchanged, message shown) when its format word would
// leave its range.
void Change_Dimension(int n, const Dimension_Change_Request& request, int& status);
// Dimension > Change: variant 1 the change dialog, 2 the attribute options.
void Change_Dimensions(int variant);

// The minimum number of measured points of a chain dimension kind.
int Minimum_Dimension_Points(int kind);
// Adds (mode 1) or removes (mode 2) point p of chain dimension n; status 0
// done, else the message number that refused it.
void Edit_Dimension_Point(int n, int mode, int p, int& status);
// Dimension > Edit (Add/Delete Points).
void Edit_Dimension_Points();

// The dimension whose stored text position point p is (0 none).
int Dimension_Of_Control_Point(int p);
// Moves control point p to (x, y, z) and redraws its dimension n (0 when p
// is no control point: nothing moved).
void Move_Dimension_Control_Point(int p, double x, double y, double z, int& n);
// Dimension > Adjust Dimension Control Points.
void Adjust_Dimension_Control_Points();
