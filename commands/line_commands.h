#pragma once
// The line command group: the Line menu's commands by item and mode, and
// the commands the menu presets by option number.

namespace yv::line_group {
inline constexpr int kOptions = 1, kAdd = 2, kDelete = 3, kStretch = 4, kLineType = 5,
                     kChangeAttributes = 6, kPen = 7, kMerge = 8, kParallel = 9, kBreak = 10,
                     kAlign = 11, kSetTerminator = 12, kConstraintsAndFence = 13;
inline constexpr int kFirstItem = 1, kLastItem = 13;
// Delete: mode 1 picks, 2 the menu's preset form (stepping or background);
// above 10 the duplicate eliminations.
inline constexpr int kDeleteByPicking = 1, kDeleteByOption = 2, kLastDeleteMode = 10;
// Item 13: mode 1 angle steps from the X axis, 2 from a reference line,
// 3 (any other) deletes the lines a drawn segment crosses.
inline constexpr int kAngleFromXAxis = 1, kAngleFromLine = 2, kFenceMode = 3;
// Options of the option-driven commands (the menu's preset).
inline constexpr int kBoxOption = 1, kTangentOption = 2, kTangentCircleOption = 3,
                     kExtendOption = 4, kTrimOption = 5, kPerpendicularOption = 6,
                     kDivideOption = 7, kArrowOption = 8, kSwapOption = 9, kSetAnglesOption = 10;
// A preset flag above this means no option is pending.
inline constexpr int kLastOptionFlag = 2;
// The command code every group of the drawing commands begins with.
inline constexpr int kCommandCode = 0;
}  // namespace yv::line_group

void Line_Command_Group(int& item, int& mode);
// Runs the pending preset options one after another until none is left.
void Line_Option_Dispatch();
// Whether the group's command of an item is built.
bool Line_Command_Built(int item);
