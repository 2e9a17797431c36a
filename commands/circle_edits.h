#pragma once
// The Circle menu's edits of existing circles, arcs and ellipses and its
// Options: each works in the entity's own plane (pair 1 from
// Set_Circle_Plane), computes there in 2D and takes its results back.

namespace yv::circle_edit {
inline constexpr int kRedefinePreset = 1, kLinesPreset = 0, kLinesAndPlanesPreset = 3;
inline constexpr int kBreakMode = 1, kErasePartMode = 2;
inline constexpr int kPolygonOption = 1, kSegmentOption = 2, kTrimAlternateOption = 4;
inline constexpr int kPolygonTitle = 2159, kSegmentTitle = 2160;
inline constexpr int kOnCircleLabel = 1589, kCountLabel = 1590, kJoinLabel = 1591;
inline constexpr int kFewestParts = 3, kMostParts = 9999;
inline constexpr int kPolygonPointPrompt = 1206;
inline constexpr int kTrimTitle = 1333, kMoveEndLabel = 2076, kFenceLabel = 2077;
inline constexpr int kFencePrompt = 1292, kTrimLinePrompt = 440, kNothingToUndoMessage = 70;
inline constexpr int kOffPlaneMessage = 486;
}  // namespace yv::circle_edit

// Option values the edits keep for the program run.
struct Circle_Edit_Options_Record {
  double polygonOnCircle = 1.0;  // 1 vertices on the circle, 0 sides touching it
  double polygonSides = 3.0;
  double segmentJoin = 1.0;  // 1 the points joined by lines
  double segmentParts = 3.0;
  double trimMoveEnd = 0.0;  // 1 the line's end point moves, so attached entities follow
  double trimFence = 1.0;    // 1 the lines crossing a two-point fence
  int linesByArea = 0;       // the last answer of Transform into Lines: 1 by area
};
extern Circle_Edit_Options_Record Circle_Edit_Options;

// Item 4: preset 1 Redefine End Points, 0 Transform into Lines, 3 the same
// with a plane made from each circle's outline.
void Transform_Circle_Command();
void Redefine_Arc_End_Points();
// Every circle turned into lines, as one undo step.
void Circles_To_Lines_All();
// Item 10: mode 1 break into segments at the points on the circle, mode 2
// erase the part between two points.
void Break_Circle_Command(int mode);
// Item 1: the Options preset by the menu, one command per menu choice.
void Circle_Options_Group();
void Circle_Polygon_Command();
void Circle_Segment_Command();
// Line > Trim to Circle: variant 2 asks whether to move end points and
// whether to trim by a fence.
void Trim_Lines_To_Circle(int variant);

namespace yv::circle_edit {
// A two-item option dialog with the answer characters "+-"; the dialog's
// answer (negative when cancelled).
int twoItemDialog(int title, const int (&kinds)[2], const int (&labels)[2], double (&values)[2],
                  const double (&ranges)[4]);
// A point of pair 1's plane stored in world coordinates (tolerance -0.01).
int storedPlanePoint(double x, double y, double z);
void joinPoints(int from, int to);
}  // namespace yv::circle_edit
