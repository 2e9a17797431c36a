#pragma once
// A plane's visibility for 3D output, kept in the low 3 bits of the
// auxiliary code (the upper half) of its style word.

namespace yv::plane_visibility {
// 0 visible from its front only, 1 left out of the 3D model, 2 visible from
// both sides; each state's text is message kFirstStateMessage + state.
inline constexpr int kStates = 3;
inline constexpr int kFirstStateMessage = 1422;
}  // namespace yv::plane_visibility

int Visibility_State(int styleWord);
// The style word with the state replaced (the pen, line style and the
// reversed-normal flag kept).
int With_Visibility_State(int styleWord, int state);
// The state the second button steps to: 0 to 1, 1 to 2, anything else to 0.
int Next_Visibility_State(int state);
// Plane n's state set in one journalled change (before and after images),
// redrawn in its own colour.
void Set_Plane_Visibility(int n, int state);
