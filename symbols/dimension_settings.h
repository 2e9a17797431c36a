#pragma once
// The current dimension settings of the drawing, and how they are packed
// into the words of a new dimension record: the format word (decimals,
// separator, text side, extension code, side and text flags), the text word
// (height, prefix and suffix lengths), the terminator word.
#include <string>

namespace yv::dimension_kind {
inline constexpr int kSingle = 1, kValueOnly = 2, kMultiple = 3, kStandard = 4, kRunning = 5,
                     kExternal = 6, kAngular = 7, kRadius = 8, kArea = 9, kBearing = 10,
                     kPerimeter = 19;
inline constexpr int kLastLinear = 6;
}  // namespace yv::dimension_kind

namespace yv::dimension_code {
// Direction codes of linear dimensions.
inline constexpr int kNoDirection = 0, kParallelLast = 1500000, kPerpendicularLast = 2999999,
                     kVertical = 3000000, kAligned = 3001200, kAngleBase = 3010000,
                     kVerticalAngle = 3019000, kOldThirdAnswer = 3060000;
inline constexpr int kAngleSteps = 18000;  // hundredths of a degree below 180
// Angular word 3.
inline constexpr int kOutside = 3001000, kOutsideBare = 3001100, kAngleValueOnly = 3200000;
// Kind 8 word 13: text along the radius line.
inline constexpr int kAlongRadius = 3001000;
// Radius/diameter codes of word 2.
inline constexpr int kRadiusLines = 31000, kRadiusValueOnly = 32000, kDiameter = 100,
                     kMarkBehind = 1, kMarkInFront = 2, kArcLength = 31500, kArcLengthOut = 31501;
// Bearing formats in word 1.
inline constexpr int kBearingBase = 3200000, kBearingStored = 3210000;
inline constexpr int kFormatLimit = 32767;
inline constexpr int kTextWordHeight = 100000, kTextWordPrefix = 10000000;
inline constexpr int kTerminatorWord14 = 100000;
}  // namespace yv::dimension_code

// The fields of the format word.
struct Dimension_Format {
  int decimals = 0;   // D, 0..9
  int separator = 0;  // S, 0..2
  int textSide = 0;   // L
  int extension = 0;  // r, signed
  int sideFlag = 0;   // f
  int textFlag = 1;   // t
};

struct Dimension_Settings_Record {
  int kind = 4, kindCopy = 4;
  int decimals = 0;         // D
  int angularSideFlag = 0;  // kinds 7 and up; angles in degrees, minutes, seconds
  int textFlag = 1;
  int positionPoint = 0, secondPoint = 0;
  int direction = 0;
  int extensionCode = -150;
  int pointCount = 2;
  int startTerminator = 3, endTerminator = 3, startSize = 3, endSize = 3;
  int signedHeightCode = 250;
  int terminatorKind = 3, terminatorSize = 3;
  int heightCode = 250;  // negative: the diameter mark before linear values
  double tolerance[2] = {0.0, 0.0};
  double toleranceWorking[2] = {0.0, 0.0};
  int toleranceMode = 0, toleranceModeCopy = 0;  // +100 with the in-line flag
  double measurementScale = 1.0;                 // negative: break the line at the text
  int word13 = 0;
  int separator = 0;  // S
  int styleWord = 0;
  int linearSideFlag = 0;  // kinds 1-6: fixed-length extension lines
  int bearingFormat = 0;
  int inLineText = 0;
  int prefixLength = 0, suffixLength = 0;
  int spare[3] = {0, 0, 0};
  int textSide = 0;  // L
  int circlePlane = 0;
  int pen = 0;  // the dimension pen
  // Text offsets that programs set and keep with the settings (the flag,
  // then dx, dy; both 0 while the flag is 0).
  int textOffsetFlag = 0;
  double textOffset[2] = {0.0, 0.0};
  std::string prefix = std::string(256, ' ');
  std::string suffix = std::string(256, ' ');
};
extern Dimension_Settings_Record Dimension_Settings;
// The copy the drawing reset saves, from which the change command starts.
extern Dimension_Settings_Record Dimension_Change_Template;

// value = (S*10 + D + L*50) * 500 + |r| * 4 + f * 2 + t, negated when r < 0;
// status 1 (nothing written) when it would leave -32767..32767.
void Pack_Dimension_Format(const Dimension_Format& f, int& value, int& status);
void Unpack_Dimension_Format(int value, Dimension_Format& f);
// The format fields of the current settings.
Dimension_Format Current_Dimension_Format();

// Extension code of an extension value: v >= 0 nint(100 v), else nint(2 v).
int Extension_Code_Of(double v);
// Terminator size code of a kind from its size factor in the defaults.
int Terminator_Size_Code_Of_Kind(int kind);

int Current_Dimension_Kind();
// The dimension style word and pen from the current attributes.
void Set_Dimension_Style_Word();
// A new drawing's settings from the defaults, then saved as the template.
void Reset_Dimension_Settings();
// The dimension defaults of the start-up defaults file's table of 16 reals:
// [1] text height, [2] measurement scale, [5] extension value, [6]
// terminator kind, [7] decimal code (-3..6). A 0 or a value out of range
// keeps the program's default.
void Take_Dimension_Start_Defaults(const double* table);
// The stored decimal code of a shown one (-3..6; -1..-3 are kept as 7..9)
// and back.
int Stored_Decimal_Code(int shown);
int Shown_Decimal_Code(int stored);

// Words 0-5 and 7-22 of the current dimension record from the settings, and
// the dimension entered in the chains of its points (points: the picked
// points of kinds below 8, count of them).
void Fill_Dimension_Record(int n, const int* points, int count);
// Words 0-5 and 7-22 of the current dimension record from the settings;
// withTexts 0 leaves the prefix and suffix out (nothing stored).
void Pack_Dimension_Words(int withTexts);

// Pushes (mode 1) or pops the tolerance mode, values, mode copy and working
// values.
void Save_Restore_Tolerance(int mode);
