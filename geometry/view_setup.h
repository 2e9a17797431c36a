#pragma once
// The 3D view set-up command's entry. Code 0 with viewport 0 resets the 3D
// state of the whole drawing (the drawing clear runs it); codes 999 and 998
// switch perspective on and off for viewport n; 1 runs the perspective
// settings (and then the key navigation), 2 the view-direction dialog; 0 with
// n of 1 or more shows the standard-view list. status: 0 done, 1 cancelled
// or ended by the key navigation.
void View_3D_Setup(int n, int& status, int code);

// What the perspective settings remember between showings, and the repeat
// that brings them back after a new target was picked.
struct View_Setup_Memory_Record {
  int fitChoice = 1;
  int modelChoice = 1;
  int repeat = 0;
};
extern View_Setup_Memory_Record View_Setup_Memory;

namespace yv {
inline constexpr int kPerspectiveOn = 999;
inline constexpr int kPerspectiveOff = 998;
// After viewport n's eye, target and up were written: its matrix, inverse
// and mode rebuilt, and its view selected.
void finishViewSetup(int n);
// Viewport n's view matrix and eye distance built from its eye, target and
// up, and the inverse beside it.
void rebuildViewportMatrices(int n);
// The dialogs of the set-up for viewport n; status 1 when cancelled (or, for
// the perspective settings, ended by the key navigation). The eye/target/up
// dialog and the repeat of the perspective settings go through Finish.
void eyeTargetUpDialog(int n, int& status);
void perspectiveSettings(int n, int& status);
}  // namespace yv
