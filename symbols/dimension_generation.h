#pragma once
// Drawing one stored dimension from its record: pen and style from its style
// word, its own plane, then the lines, terminators, extension lines, arcs
// and texts of its kind. Drawing changes no stored data; store mode 1 alone
// stores the text positions as control points of the dimension.
#include <string>
#include <vector>

namespace yv::dimension_draw {
inline constexpr int kMaxPoints = 100;  // measured points a chain dimension keeps
inline constexpr int kAllSamePlaceMessage = 762;
inline constexpr int kTooManyPointsMessage = 65;
inline constexpr int kDegenerateMessage = 3332;
// Statuses of Generate_Dimension.
inline constexpr int kDrawn = 0, kDegenerate = 1, kPenOff = 2;
}  // namespace yv::dimension_draw

// Draws dimension |n| (negative: highlighted) in the current output area;
// storeMode 1 stores the text anchors as points. status: kDegenerate when
// the dimension cannot be drawn (reported once per dimension).
void Generate_Dimension(int n, int storeMode, int& status);

// The words the generator decoded from the dimension it drew last, with its
// prefix and suffix: what taking the settings from a dimension reads.
struct Dimension_Work_Record {
  int number = 0;  // 0: nothing drawn yet
  int kind = 0, formatWord = 0;
  int styleWord = 0, modeWord = 0;   // low and high half of the style word
  int heightCode = 0;                // signed
  int terminatorWord = 0;            // start and end kinds and sizes
  double tolerance[2] = {0.0, 0.0};  // as stored
  int word13 = 0;
  double measurementScale = 1.0;  // signed: negative breaks the line at the text
  std::string prefix, suffix;
};
extern Dimension_Work_Record Dimension_Work;

// The signed text height of a dimension's text-height code and factor; in a
// reference-symbol instance divided by the instance's largest scale.
void Dimension_Text_Height(int heightCode, double factor, double& h0);
// 1 when the current pen, just set from a dimension's style word, is
// negative or switched off: then nothing of the dimension is drawn.
int Dimension_Pen_Off();
// Mode 1: the dimension's plane at point (x, y, z) from its three plane
// angles (transformation pair 3). Mode 3, before a text: keeps the anchor
// and sets the text plane there (pair 4). Mode 9 gives the kept anchor back;
// mode 4, after a text, does nothing.
void Dimension_Plane_Transform(int mode, const double* angles, double& x, double& y, double& z);
// The pen, line style and line type of a dimension's style word and layer
// word; the restore gives back what was current before, the re-apply sets
// the dimension's style again after a text.
void Set_Dimension_Style(int style, int layerWord);
void Restore_Dimension_Style();
void Reapply_Dimension_Style();
// The extents (max x, min x, max y, min y, max z, min z) grown by the four
// corners of a text box (x, y pairs) after transformation 6.
void Text_Box_Extents(const double* corners, double* extents);
// Point P moved a along (c, s) and w across it: P + a (c, s) + w (-s, c).
void Text_Anchor_Offset(double px, double py, double c, double s, double a, double w, double& x,
                        double& y);

// Coordinates of point p in the dimension's plane (z 0).
void Dimension_Point_Xyz(int p, double& x, double& y, double& z);
// A terminator size code as a size: below 9 the code, else code - 9 + 0.5.
double Terminator_Size_Value(int code);
// The text direction of a text orientation code; (c, s) holds the caller's
// direction on entry.
void Text_Direction_From_Code(int code, double& c, double& s);
// Turns a direction to point to +x, or to +y when its x part is 0.
void Orient_Direction(double& x, double& y);
// Sorts rows (x, y along the line) by their signed position along the
// dimension line through (x1, y1) in direction (dx, dy) and drops repeats;
// count in and out.
void Sort_Dimension_Points(int& count, double* xs, double* ys, int* numbers, double dx, double dy);
// The measured points of linear dimension n (kinds 1 to 6) in the order its
// drawing takes them along the dimension line, repeats dropped: their
// numbers; none when fewer than two remain (it would not be drawn).
std::vector<int> Dimension_Ordered_Points(int n);
