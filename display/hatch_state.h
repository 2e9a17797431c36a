#pragma once
// The hatch of the plane being drawn and the hatch settings new planes take:
// hatch codes decoded into line families (count, spacings, direction), the
// spacing table filled from the drawing's five packed spacing words, and the
// solid fill drawn as dense parallel lines.

namespace yv::hatch {
inline constexpr int kCodeBits = 511;  // only the low 9 bits of a hatch code count
inline constexpr int kPatterns = 40;   // patterns 1..40; above them crossing variants
inline constexpr int kCrossings = 8;   // crossing variants beyond this are variant 1
inline constexpr int kGroups = 5;
inline constexpr int kSpacingEntries = 8;
inline constexpr int kMaxLines = 3;   // lines per pattern cycle at most
inline constexpr int kSolidFill = 1;  // fill kind drawn by dense lines
// The cosine that marks a solid fill whose line direction is still open.
inline constexpr double kSolidMarker = 2.0;
// Spacing words: base-200 digits in tenths of a unit.
inline constexpr int kSpacingBase = 200;
inline constexpr double kSpacingUnit = 0.1;
// Crossings one hatch line keeps; the rest are left out.
inline constexpr int kMaxCrossings = 100;
}  // namespace yv::hatch

struct Hatch_State_Common_Record {
  // The plane being drawn.
  int hatchCode = 0;
  int fillKind = 0;
  int referencePoint = 0;
  int angleWord = 0;      // tenths of a degree, 0 the pattern's own
  int lineCount = 0;      // family 1
  int crossingCount = 0;  // family 2, 0 none
  double spacing[2][yv::hatch::kMaxLines] = {};
  double cosine = 1.0, sine = 0.0;  // family 1 direction
  double crossCosine = 1.0, crossSine = 0.0;
  // A solid fill by lines: the plane's x max, x min, y max, y min.
  int solidExtentsSet = 0;
  double solidExtents[4] = {};
  double spacingTable[yv::hatch::kSpacingEntries] = {2, 4, 6, 2, 4, 2, 4, 6};
  // The settings new planes take.
  int currentHatchCode = 0;
  int currentFillKind = 0;
  int currentReferencePoint = 0;
  int currentAngleWord = 0;
  double currentScale = 0.0;  // 0 reads as 1
  // The spacing of the lines of a solid fill (drawing units at scale 1),
  // and the coarser one used while drawing fast for a plotter.
  double fillLineSpacing = 0.2;
  double fastDrawFillSpacing = 0.3;
};
extern Hatch_State_Common_Record Hatch_State_Common;

// Fills the hatch of the plane being drawn from its code, fill kind,
// reference point and angle word. A plane with neither hatch code nor the
// solid fill kind leaves no line family behind.
void Decode_Hatch_Code(int hatchCode, int fillKind, int referencePoint, int angleWord);
// Decodes the current settings as the hatch being drawn.
void Load_Current_Hatch_State();
void Get_Current_Hatch(int& hatchCode, int& fillKind, int& referencePoint, int& angleWord,
                       double& scale);
// The setting of new planes' hatch code, reference point and scale.
void Set_Current_Hatch(int hatchCode, int referencePoint, double scale);
// Current angle word = the nearest integer of degrees * 10.
void Set_Hatch_Angle_Setting(double degrees);
void Set_Fill_Kind_Setting(int kind);
// Rebuilds the spacing table from the defaults and the five packed words.
void Set_Hatch_Spacings(const int* words);
// The same from the drawing's own five hatch pattern words.
void Decode_Hatch_Pattern_Words();
// The hatch scale of the loaded plane (words 11-12), 1.0 when it is 0.
double Hatch_Scale_Factor();
// With a pattern and no angle word: the angle word that turns the pattern
// with the direction (c, s) (never 0).
void Hatch_Angle_For_Direction(int hatchCode, int& angleWord, double c, double s);
// Draws the hatch of the hatch state over rows start+1 .. start+count of
// the shared plane point list (in the plane's frame), turned further by
// turnAngle degrees. The rows are left turned.
void Draw_Hatch_Fill(int start, int count, int flag, double turnAngle);
