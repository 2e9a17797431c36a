#pragma once
// The local-axes command. Code 999 clears its two triples and returns; 990
// defines the axes by three points without the menu; -1 makes the axes
// permanent without asking; any other code runs the menu preset's
// sub-option once. changed is 1 when the picture must be redrawn.
void Local_Axes_Command(int code, int& changed);
// Whether the sub-option of the menu preset is built (every preset 1 to 8).
bool Local_Axes_Mode_Built(int preset);
// The two triples of reals kept with the drawing cleared (code 999 and
// whenever the whole drawing is moved into permanent axes).
void Clear_Local_Axes_Triples();
// The list of stored axes with the message title; withExtras puts the
// previous and the world axes first (result -1 and 0, the slots 1 to 30
// after them); action non-zero (store, delete) needs the local axes on, else
// message 862 and no list. result: the slot, or -9 when nothing was chosen.
void Local_Axes_List(int title, int withExtras, int action, int& result);
// The working plane (Drawing_Plane) becomes the local XY plane of the
// current axes, on, at level 0.
void Working_Plane_From_Axes();

namespace yv::local_axes_command {
inline constexpr int kClearCode = 999, kThreePointsCode = 990, kPermanentUnasked = -1;
// Modes by menu preset 1 to 8.
inline constexpr int kByPoints = 0, kByAngles = 1, kRetrieve = 2, kStore = 3, kPermanent = 4,
                     kDigitisingScale = 5, kCalibrate = 6, kDelete = 7;
inline constexpr int kPresets = 8;
inline constexpr int kNothingChosen = -9;
inline constexpr int kModeOfPreset[kPresets + 1] = {
    -1, kByPoints, kByAngles, kRetrieve, kStore, kPermanent, kDigitisingScale, kCalibrate, kDelete};
}  // namespace yv::local_axes_command
