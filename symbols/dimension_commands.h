#pragma once
// The dimension command group: the Dimension menu's commands by item and mode.
#include <vector>

namespace yv::dimension_group {
inline constexpr int kPlace = 2, kDelete = 3, kAdjust = 4, kChange = 6, kPen = 7, kDefaults = 9,
                     kEditPoints = 10, kEditPointsToo = 11;
// Messages of placing.
inline constexpr int kDirectionPrompt = 856, kDirectionFirst = 1627, kDirectionCount = 8,
                     kDirectionTitle = 2189, kAreaFirst = 3330, kAreaTitle = 2592;
inline constexpr int kLinePrompt = 330, kPointsPrompt = 439, kRepeatedPoint = 166,
                     kPointCount = 664, kTooFewPoints = 64, kTooManyPoints = 65,
                     kAngularPrompt = 351, kBearingPrompt = 419, kTextPositionPrompt = 331,
                     kPositionPrompt = 333, kSecondPointStored = 332, kBearingFirst = 1654,
                     kBearingTitle = 2188, kRadiusOptionsFirst = 1593, kValueOnlyQuestion = 1594,
                     kRadiusOptionsTitle = 3395;
}  // namespace yv::dimension_group

void Dimension_Command(int& item, int& mode);
// The direction of linear dimensions from the direction list; false when
// cancelled.
bool Choose_Dimension_Direction(int& code);
// Whether the group's command of an item is built.
bool Dimension_Command_Built(int item);
// A new dimension from the current settings and its measured points, with
// the three plane angles, journalled and drawn: its number, or 0 (nothing
// kept) when it cannot be drawn.
int Store_New_Dimension(const std::vector<int>& points, const double* angles);
