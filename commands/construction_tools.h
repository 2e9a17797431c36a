#pragma once
// The construction tools of the Edit menu (fillets, chamfers, scallops,
// offsets, clipping, projection, four-point grids and rectangles), the table
// that reaches them from the menus and KIRN programs, and the corner pick
// that the two-line constructions share.
#include <vector>

namespace yv::construction_tools {
// Items and sub-options of the tools group.
inline constexpr int kConstructionGroup = 1;
inline constexpr int kProjectItem = 1, kFilletLinesItem = 2, kCornerItem = 3,
                     kFilletCirclesItem = 4, kFilletCircleLineItem = 5, kOffsetCircleItem = 6,
                     kOffsetCurveItem = 7, kOffsetPlaneItem = 8, kGridItem = 9;
inline constexpr int kScallopSub = 3, kClipSub = 4;
// No menu preset: the rectangle.
inline constexpr int kNoPresetItem = -1, kNoPresetSub = 4;
// The items that pick entities with the picker's prompt word set.
inline constexpr int kFirstPromptedItem = 4, kLastPromptedItem = 8;
}  // namespace yv::construction_tools

namespace yv::corner {
inline constexpr int kFilletTitle = 338, kRadiusLabel = 922, kTrimLabel = 1107;
inline constexpr int kChamferTitle = 337, kDistance1Label = 901, kDistance2Label = 900,
                     kAngleLabel = 899;
inline constexpr int kScallopTitle = 3528, kScallopLabel = 3527;
inline constexpr int kRadiusTooLarge = 185, kTooShort = 75;
// A pair of lines was picked; anything else ends the command.
inline constexpr int kPicked = 1;
}  // namespace yv::corner

// The corner constructions' answers, kept from one run to the next while
// the program runs (switches are 1 on, 0 off).
struct Corner_Options_Record {
  double filletRadius = 10.0;
  double filletTrim = 1.0;
  double chamferDistance1 = 10.0;
  double chamferDistance2 = 10.0;
  double chamferAngle = 45.0;
  double chamferTrim = 1.0;
  double scallopDistance = 10.0;
  double scallopTrim = 1.0;
};
extern Corner_Options_Record Corner_Options;

namespace yv::circle_fillet {
inline constexpr int kCirclesWindow = 372, kCirclePointWindow = 373, kCircleLineWindow = 482,
                     kLinePointWindow = 483;
inline constexpr int kRadiusPrompt = 922, kSidePrompt = 400;
inline constexpr int kEllipseMessage = 61, kNoCentreMessage = 108;
}  // namespace yv::circle_fillet

// The radii of the fillets with circles and points, kept while the program
// runs: one for circle and circle or point, one for circle or point and line.
struct Circle_Fillet_Options_Record {
  double circleRadius = 10.0;
  double lineRadius = 10.0;
};
extern Circle_Fillet_Options_Record Circle_Fillet_Options;

// The tools group of a command group (1 the construction tools, any other
// the tools and settings items): the item and sub-option the menu preset
// (none: item -1, sub-option 4), one undo step, then the command.
void Tools_Group_Dispatch(int group);
// The command of an item and sub-option of the group's table.
void Tools_Item_Dispatch(int item, int group, int sub);

// Two lines picked for a corner, in the working plane of the two lines
// (pair 1 of the transformation stack). Line i's ends are [i][0] (end 1)
// and [i][1] (end 2); kept[i] is the end (1 or 2) that stays, away from the
// corner; level is the plane z of line 1's end 1. status 1: a pair was
// picked; anything else: the user ended the picks. Each call opens an undo
// step first.
void Pick_Line_Corner(int* lines, int (*points)[2], double (*endX)[2], double (*endY)[2], int* kept,
                      double& cornerX, double& cornerY, double& level, int& status);

// The corner commands: an option dialog, then corner after corner until a
// pick is cancelled.
void Fillet_Two_Lines_Command();
void Chamfer_Command();
void Scallop_Command();

// Fillet arcs between circles and points (sub-option 1 two circles, 2 a
// point and a circle) and between a line and a circle or point (1 a circle,
// 2 a point), on the side the user shows, until a prompt is cancelled.
void Fillet_Circle_Circle_Command(int sub);
void Fillet_Circle_Line_Command(int sub);

namespace yv::circle_fillet {
// The centre of the fillet of radius R touching elements 1 and 2 (centres
// cx, cy, radii r, 0 for a point) nearest the side point P: a[i] is the
// distance the centre keeps from element i (R + r or |R - r|), b[i] the
// inner one. No centre: F is (-1e19, -1e19).
void filletCentreOfTwoCircles(const double* cx, const double* cy, const double* r, const double* a,
                              const double* b, double radius, double px, double py, double& fx,
                              double& fy);
// The centre of the fillet of radius R touching the line through (x1, y1)
// and (x2, y2) on the side of P and the circle (cx, cy, r); inner 1 when it
// is one of the centres at |R - r|. false when there is none.
bool filletCentreOfCircleAndLine(double cx, double cy, double r, double x1, double y1, double x2,
                                 double y2, double radius, double px, double py, double& fx,
                                 double& fy, int& inner);
}  // namespace yv::circle_fillet

namespace yv::offset {
inline constexpr int kOffsetTitle = 2148, kBothLabel = 1604, kCircleLabel = 1605, kCurveLabel = 979,
                     kPlaneLabel = 980;
inline constexpr int kCircleSide = 1478, kCurveSide = 1477, kPlaneSide = 1478;
inline constexpr int kSidePrompt = 388;
}  // namespace yv::offset

// The offsets' answers, kept while the program runs: the both-sides switch
// they share, a distance and a side answer of the multi-line variant each.
struct Offset_Options_Record {
  double bothSides = 1.0;
  double circleDistance = 10.0, curveDistance = 10.0, planeDistance = 10.0;
  int circleSide = 0, curveSide = 0, planeSide = 0;
};
extern Offset_Options_Record Offset_Options;

// The offsets' options: sub-option 2 the side question and the multi-line
// definition (multi 1), else the dialog of both sides and the distance.
// cancel 1 when the user cancelled or the definition does not read.
void Ask_Offset_Options(int sub, int& sideAnswer, int sideDefault, double& distance, int& both,
                        int& multi, int sideMessage, int distanceLabel, int& cancel);
// The offset circles of one circle, one undo step: the multi-line
// definition's offsets (inwards, skipping those past the centre, for side
// answer 1, else outwards), both sides (-d, then +d), or one offset of d
// inwards when the side point the user shows lies inside (askSide 0: -d).
// A positive offset moves towards the centre.
void Offset_Circle(int multi, int circle, int both, double d, int askSide, int sideAnswer);
// Edit > Offset > Circle (sub-option 2 the multi-line variant): circle
// after circle until the pick is cancelled.
void Offset_Circle_Command(int sub);

namespace yv::small_tools {
inline constexpr int kProjectWindow = 491, kBaseLinePrompt = 444, kPointPrompt = 436,
                     kDistancePrompt = 910;
inline constexpr int kGridWindow = 492, kGridQuestion = 783, kDiagonalsQuestion = 858,
                     kSide1Prompt = 967, kSide2Prompt = 968;
inline constexpr int kRectangleWindow = 280, kNotConvexMessage = 128;
}  // namespace yv::small_tools

// The projection distance, kept while the program runs.
struct Small_Tools_Options_Record {
  double projectDistance = 0.0;
};
extern Small_Tools_Options_Record Small_Tools_Options;

// Line > Modify > Project: base line after base line, point after point,
// the foot of each and, for a distance v not 0, a line from it to the point
// at v beyond the base line.
void Project_Points_Command();
// A net of lines over four points, each side divided by its pattern.
void Grid_Four_Points_Command();
// The divisions of side 1 or 2 and their spacing pattern.
void Ask_Side_Divisions(int side, std::vector<double>& spacings, int& n, double& sum, int& cancel);
// Four existing points moved onto a rectangle about their centroid, until
// the points are cancelled.
void Rectangle_Four_Points_Command();

namespace yv::small_tools {
// The foot of (x, y) on the line a x + b y + c = 0 stored at z = 0 and, for
// v not 0, the far point at -v from it along the line from the foot to the
// point (to the right of the line for a point on it) at z, joined by a line.
void projectPoint(double a, double b, double c, double x, double y, double z, double v, int& foot,
                  int& far);
// The grid's points and lines over P1 to P4: edges P1-P2 and P4-P3 divided
// by w, each row between them by v.
void gridLines(const double (&x)[4], const double (&y)[4], const std::vector<double>& w,
               const std::vector<double>& v, bool diagonals);
// The corners moved onto the rectangle about their centroid whose diagonals
// keep their directions and have twice the mean distance from it; false
// (messages 54, 128) when the diagonals do not cross inside the points' box.
bool rectangleCorners(double (&x)[4], double (&y)[4]);
}  // namespace yv::small_tools

namespace yv::clip {
inline constexpr int kTitle = 3532, kFirstLabel = 3533, kItems = 13;
inline constexpr int kSelectPrompt = 3530, kPickPrompt = 3531, kCutLinePrompt = 3538;
inline constexpr int kNoCuttersMessage = 3547, kNothingToClipMessage = 3548;
inline constexpr int kSelectionCode = 832;
// The dialog's items, from 0.
inline constexpr int kFromSelection = 0, kKeep = 1, kExtend = 2, kCutByLines = 3, kCutByCircles = 4,
                     kStyle8Hidden = 6, kCutLineMode = 7, kClipLines = 8, kClipCircles = 9,
                     kPickStyle8Shown = 11, kGap = 12;
// Where the cut line A-B crosses P-Q in the plan, strictly inside both
// (within 0.00001); at is on P-Q with its height.
bool cutLineCrossing(const double* A, const double* B, const double* P, const double* Q,
                     double* at);
// Circle n cut at the nearest crossings with the cutting lines and circles
// on either side of the model point (angles from its start in its plane).
void clipCircle(int n, double x, double y, double z, int cutByLines, int cutByCircles, int keep,
                int extend);
// The crossings of the line a-b with every cutting circle and arc, as
// parameters along it, taken into the cut window (tLow, tHigh) about the
// pick parameter tp; counted set when one counts.
void circleCrossingsOfLine(const double* a, const double* b, double tp, bool unbounded,
                           double& tLow, double& tHigh, bool& counted);
// Every shown circle the cut line A-B crosses, clipped at its first
// crossing (clip gets the circle and the model point); circles crossed
// twice are searched once more, now arcs, for their second crossing.
void clipCirclesOnCutLine(const double* A, const double* B, void (*clip)(int, double*));
}  // namespace yv::clip

// The clip dialog's answers, kept while the program runs.
struct Clip_Options_Record {
  double items[yv::clip::kItems] = {0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0};
};
extern Clip_Options_Record Clip_Options;

// Edit > Clip: the dialog, then pick after pick (or cut line after cut
// line), one undo step each, until a point is cancelled.
void Clip_Command();
// Line (kind 2) or circle (kind 4) n cut at the nearest cutting elements on
// either side of the model point; the piece holding it removed, or with keep
// kept alone (extended to farther cutting elements with extend). The gap,
// rounded to a whole number, widens the cut on each side.
void Clip_Entity_At_Point(int kind, int n, double x, double y, double z, int cutByLines,
                          int cutByCircles, double gap, int keep, int extend);
// Lines firstLine..lastLine and circles firstCircle..lastCircle that pass
// the selection filter drawn over in pen 1, then in pen 2 (highlighted);
// output area 1 and pen 0 afterwards.
void Flash_Lines_Circles(int firstLine, int lastLine, int firstCircle, int lastCircle);
// Every shown line no longer than limit between its ends is deleted.
void Delete_Short_Lines(double limit);
// Circle n runs from newStart to newEnd (the chains of the points follow),
// journalled and drawn again.
void Set_Arc_Ends(int circle, int newStart, int newEnd);
// Word 6 of a circle record (the second stores the record).
void Get_Circle_Layer_Word(int circle, int& word);
void Set_Circle_Layer_Word(int circle, int word);

// Edit > Offset > Curve (sub-option 2 the multi-line variant): curve after
// curve until the pick is cancelled.
void Offset_Curve_Command(int sub);
// The offset curves of one curve, one undo step: the multi-line
// definition's offsets (to the left for side answer 1, else to the right,
// accumulated), or d, and with both sides then -d as well.
void Offset_Curve_Copies(int multi, int curve, int both, double d, int askSide, int sideAnswer);
// One new curve at signed distance a (to the left of the direction of
// travel) from the n expanded rows of the curve, of the given kind; curves of
// two points or fewer are left alone.
void Offset_Curve(int curve, int n, int kind, double a);
// Edit > Offset > Plane (sub-option 2 the multi-line variant): plane after
// plane until the pick is cancelled.
void Offset_Plane_Command(int sub);
// The parallels of one plane's boundary, one undo step: the multi-line
// definition's offsets (to the right for side answer 1, else to the left,
// accumulated), or d, and with both sides then -d as well.
void Offset_Plane_Copies(int multi, int plane, int both, double d, int askSide, int sideAnswer);
// Lines and concentric arcs at signed distance a to the left of the
// boundary of plane n; the plane itself stays.
void Offset_Plane_Boundary(int plane, double a);
