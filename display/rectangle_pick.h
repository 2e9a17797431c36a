#pragma once
// Picking a rectangle whose shape may be tied to an aspect ratio: the first
// corner (asked or given), then the second dragged with a box echo that the
// constraint keeps in shape.

namespace yv::area_pick {
// Constraint kinds: height follows width, width follows height, the largest
// rectangle of the ratio centred in the dragged box; free.
inline constexpr int kHeightFollows = 0, kWidthFollows = 1, kCentred = 2, kFree = 8;
// Kinds of the pick that take the first corner from the arguments.
inline constexpr int kGivenCentred = 9, kGivenHeightFollows = 10;
inline constexpr int kKeepRatioQuestion = 1283;
inline constexpr int kEchoPen = 2;
}  // namespace yv::area_pick

struct Area_Pick_State_Record {
  int constraint = yv::area_pick::kFree;
  int busy = 0;  // 1 while a pick runs
  double anchor[2] = {0.0, 0.0};
  double ratio = 1.0;  // height / width
  double last[2] = {0.0, 0.0};
  double corner1[2] = {0.0, 0.0};
  double corner2[2] = {0.0, 0.0};
  // The box the size echo draws from the cursor (width, height), set by the
  // symbol and editor code.
  double sizeBox[2] = {0.0, 0.0};
};
extern Area_Pick_State_Record Area_Pick_State;

// Kind below 0 sets the ratio to (y2 / x2) x the view's aspect; kind -1
// also asks whether to keep it (answer: the yes/no answer), other negative
// kinds answer -1. Kinds 0 to 7 ask both corners with that constraint (3 to
// 7 free); 9 and 10 take (x1, y1) as the first corner with constraint 2 or
// 0, other kinds above 7 with the free one. The corners come back in (x1,
// y1) and (x2, y2); answer -1 cancelled, else 1 when the constraint moved
// the second corner further in x than in y, otherwise 0.
void Pick_Constrained_Rectangle(double& x1, double& y1, double& x2, double& y2, int kind,
                                int& answer);
// Applies the constraint to a cursor position: the corners of the state.
void Constrain_Rectangle(double x, double y);
// The box between the corners after the constraint (echo code 77).
void Draw_Constrained_Box_Echo(double x, double y);
// The far edges of the size box from the cursor (echo code 76).
void Draw_Size_Box_Echo(double x, double y);
