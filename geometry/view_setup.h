#pragma once
// The 3D view set-up command's entry. Code 0 with viewport 0 resets the 3D
// state of the whole drawing (the drawing clear runs it); codes 999 and 998
// switch perspective on and off for viewport n. status: 0 done, 1 cancelled.
void View_3D_Setup(int n, int& status, int code);

namespace yv {
inline constexpr int kPerspectiveOn = 999;
inline constexpr int kPerspectiveOff = 998;
// After viewport n's eye, target and up were written: its matrix, inverse
// and mode rebuilt, and its view selected.
void finishViewSetup(int n);
}  // namespace yv
