#pragma once
// The 2D/3D drawing mode that ":" and ";" switch, shared by the point-input
// loop and the keys between commands, and the redraw with point markers
// that the redraw keys make.

namespace yv::drawing_mode {
inline constexpr int k2D = 2, k3D = 3;
// The key record of the switch: code 96, the mode as value.
inline constexpr int kKeyRecordCode = 96;
inline constexpr const char* kKeyRecordTag = "DF2DF3";
}  // namespace yv::drawing_mode

// The drawing mode of the key (":" 2, ";" 3), 0 for any other key.
int Drawing_Mode_Of_Key(char c);
// Sets the drawing mode when it differs: the held drawings are released and
// the picture drawn again (with point markers when markers is 1). False,
// with nothing changed, when the mode is already set.
bool Switch_Drawing_Mode(int mode, int markers);
// The picture drawn again with the point-marker flag at markers, restored
// afterwards.
void Redraw_With_Point_Markers(int markers);
