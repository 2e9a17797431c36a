#pragma once
// The group pick: the group picked last, the group move mode, and the
// collection lists that the capture of dragged segments fills while a group
// is moved by its outline.

namespace yv::group_pick {
inline constexpr int kLists = 2;           // collection lists 1 and 2
inline constexpr int kListPoints = 1900;   // 2D points a list holds
inline constexpr int kCollectingMode = 3;  // group move modes from 3 on collect segments
inline constexpr double kEmptyBox = 1e14;
}  // namespace yv::group_pick

struct Group_Pick_List {
  int count = 0;
  double x[yv::group_pick::kListPoints] = {};
  double y[yv::group_pick::kListPoints] = {};
};

struct Group_Pick_State_Record {
  int currentGroup = 0;
  int moveMode = 0;  // 1 to 6, 0 none
  int rememberedMoveMode = 0;
  double picked[2] = {0.0, 0.0};
  // x max, x min, y max, y min of what list 1 collected.
  double box[4] = {-yv::group_pick::kEmptyBox, yv::group_pick::kEmptyBox,
                   -yv::group_pick::kEmptyBox, yv::group_pick::kEmptyBox};
  int currentList = 0;                               // 1 or 2 while collecting, 0 none
  Group_Pick_List list[yv::group_pick::kLists + 1];  // index 0 unused
};
extern Group_Pick_State_Record Group_Pick_State;
