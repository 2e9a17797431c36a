#pragma once
// The outline of a plane entity read into the shared plane point list
// (display/plane_points.h), the kind words of planes, and the crossing test
// of a point against an outline in that list.

namespace yv::plane_outline {
// Read modes of Read_Plane_Points.
inline constexpr int kWhole = -888;           // the whole outline (any other mode reads so)
inline constexpr int kMeasure = -777;         // separators kept, hidden sections left out
inline constexpr int kFrame = -666;           // points only, no separators, no arc points
inline constexpr int kSkipTwoHeaders = -876;  // compound entities led by two header words
inline constexpr int kLoopBreak = -32000, kHiddenLoopBreak = -32300;
inline constexpr int kPlainKind = 1;
inline constexpr int kOutlineOnlyCode = -999;
inline constexpr int kPlainCodesFrom = -799;  // this code and above: plain planes
inline constexpr int kCompoundBase = -900;    // code -900 - k: compound kind k
// Outline words read at most: a longer chain (or one that loops) is cut
// here with the limit message.
inline constexpr int kMaxChainWords = 131072;
// Marks of the plane-frame store.
inline constexpr int kFrameFromCircle = 1, kFrameOther = -99;
}  // namespace yv::plane_outline

// What a frame read (mode -666) met: the plane (three angles) of the first
// circle piece with mark 1, mark -99 when other pieces came first, 0 none.
struct Plane_Frame_Store_Record {
  int mark = 0;
  double plane[3] = {0, 0, 0};
};
extern Plane_Frame_Store_Record Plane_Frame_Store;

// The kind of a plane of the code word: 1 plain, else the compound kind.
int Plane_Kind_Of_Code(int code);
// 1 when |w| is a point word and w is -32000 or below (a loop break).
int Is_Loop_Break_Word(int w);
// Point p's coordinates; when the plane pair is on, taken into the plane's
// own frame with z 0. The world position widens the extents block.
void Get_Plane_Point_Xyz(int p, double& x, double& y, double& z, double* extents);
// Reads plane n's outline into rows 1 .. count of the shared plane point
// list: the loops one after another, closed, separators dropped (mode -777
// keeps them). status 1 when the list overflowed. chord: the chord rule of
// arc pieces.
void Read_Plane_Points(int n, int mode, int& count, double chord, int& status);
// Removes the separator rows among rows start+1 .. start+count and closes
// the list up from row 1; count becomes the rows kept.
void Drop_Separator_Rows(int start, int& count);
// 1 when (px, py) lies inside the outline of rows 1 .. count of the shared
// plane point list (even-odd rule, ray towards +x), else 0; crossings: the
// edges the ray crosses.
int Point_In_Plane_Outline(int count, double px, double py, int& crossings);
