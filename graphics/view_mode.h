#pragma once
// The view flags: the rotation of the 2D view and its mode word, the two
// view override words of the entity culling, and the state of the toolbox
// hiding while a command draws over the drawing window.

namespace yv::view_mode {
inline constexpr int kScaleOnly = -1;  // origin zero, not subtracted
inline constexpr int kPlain = 0;       // origin and scale
inline constexpr int kRotated = 1;     // scale, rotation about the pivot, aspect
inline constexpr double kZeroOrigin = 1e-20;
}  // namespace yv::view_mode

namespace yv::hiding {
inline constexpr int kNormal = 0;
inline constexpr int kStepRunning = 9;
inline constexpr int kLocked = 11;
inline constexpr int kReset = -11;
}  // namespace yv::hiding

struct Toolbox_Hiding_State {
  int mode = yv::hiding::kNormal;  // the hiding mode word
  int level = 0;
  int suspend = 0;  // toolbox_hiding_active answers 0 while set
  int lastRestore = 0;
  int lastCode = 0;
  int pendingRefresh = 0;
};

struct View_Mode_Record {
  double angle = 0.0;  // degrees
  double sine = 0.0, cosine = 1.0;
  int mode = yv::view_mode::kPlain;  // -1, 0 or 1 (yv::view_mode)
  // The two view override words, cleared by every regeneration; while the
  // first is set every entity is tested against the window and clipped.
  int override[2] = {0, 0};
  Toolbox_Hiding_State hiding;
};
extern View_Mode_Record View_Mode;

namespace yv {
// Sets the rotation of the view and its mode word; the override words and
// the hiding state stay as they are.
inline void setViewRotation(double angle, double sine, double cosine, int mode) {
  View_Mode.angle = angle;
  View_Mode.sine = sine;
  View_Mode.cosine = cosine;
  View_Mode.mode = mode;
}
}  // namespace yv
