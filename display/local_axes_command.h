#pragma once
// The local-axes command. Code 999 clears its saved points and returns; 990
// defines the axes by three points without the menu; -1 makes the axes
// permanent without asking; any other code runs the menu preset's
// sub-option once. changed is 1 when the picture must be redrawn.
void Local_Axes_Command(int code, int& changed);
// Whether the sub-option of the menu preset is built.
bool Local_Axes_Mode_Built(int preset);

namespace yv::local_axes_command {
inline constexpr int kClearCode = 999, kThreePointsCode = 990, kPermanentUnasked = -1;
// Modes by menu preset 1 to 8.
inline constexpr int kByPoints = 0, kByAngles = 1, kRetrieve = 2, kStore = 3, kPermanent = 4,
                     kDigitisingScale = 5, kCalibrate = 6, kDelete = 7;
inline constexpr int kPresets = 8;
inline constexpr int kModeOfPreset[kPresets + 1] = {
    -1, kByPoints, kByAngles, kRetrieve, kStore, kPermanent, kDigitisingScale, kCalibrate, kDelete};
}  // namespace yv::local_axes_command
