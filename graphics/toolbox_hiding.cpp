/*
 * Shows or hides the floating toolboxes and pairs this with screen-save calls. All functions work
 * on the one state record in View_Mode.hiding. The level set first decides whether later mode
 * codes touch the toolboxes, and the mode word they leave is what toolbox_hiding_active reports.
 */
#include "graphics/toolbox_hiding.h"

#include "graphics/device_output.h"
#include "graphics/device_services.h"
#include "graphics/expose.h"
#include "links/hot_link_mode.h"

namespace {
constexpr int kHide = 0, kShow = 1;
constexpr int kShowImageCode = 1;
}  // namespace

int set_toolbox_hiding(int& n) {
  Toolbox_Hiding_State& t = View_Mode.hiding;
  // From level 2 on, only a negative n changes the level; 0, 1 or 2 are ignored.
  if (t.level >= 2 && n >= 0) return 0;
  t.level = n;
  hide_toolboxes(n >= 1 ? kHide : kShow);
  return 0;
}

void toolbox_hiding_mode(int code) {
  Toolbox_Hiding_State& t = View_Mode.hiding;
  t.lastCode = code;
  if (code == yv::hiding::kReset) {
    t.lastCode = 0;
    t.mode = yv::hiding::kNormal;
  } else if (t.mode == yv::hiding::kLocked) {
    // While locked, a code is only noted in lastCode. kReset gets past this because it has just
    // set the mode to kNormal.
    return;
  }
  const int saved = t.mode;
  t.mode = yv::hiding::kStepRunning;
  if (t.level == 0) hide_toolboxes(code == 1 ? kHide : kShow);
  if (code == kShowImageCode || code == yv::hiding::kLocked) Show_Offscreen_Image(0);
  t.mode = saved;
  // The code becomes the new mode, so code 11 locks; a mode of kStepRunning found on entry stays.
  if (saved != yv::hiding::kStepRunning) t.mode = t.lastCode;
}

int toolbox_hiding_restore(int& code) {
  Toolbox_Hiding_State& t = View_Mode.hiding;
  // After a restore with -1, only 11 or 111 is accepted.
  if (code != 11 && code != 111 && t.lastRestore == -1) return 0;
  if (code <= 0) {
    hide_toolboxes(kHide);
    t.mode = yv::hiding::kStepRunning;
    set_screen_save(code == -1 ? -7 : 0);
    t.pendingRefresh = 0;
  } else if (code == 2) {
    t.pendingRefresh = 1;
    t.mode = yv::hiding::kNormal;
    set_screen_save(-1);
    hide_toolboxes(kShow);
  } else {
    t.mode = yv::hiding::kNormal;
    if (code == 11) {
      t.pendingRefresh = 0;
      set_screen_save(-8);
    } else if (code == 111) {
      t.pendingRefresh = 0;
      set_screen_save(-18);
    } else if (t.pendingRefresh == 0) {
      // A preceding code 2 left pendingRefresh set, so the next code such as 1 passes -1 instead
      // of -2 and clears it.
      set_screen_save(-2);
    } else {
      set_screen_save(-1);
      t.pendingRefresh = 0;
    }
    hide_toolboxes(kShow);
  }
  t.lastRestore = code;
  return 0;
}

int toolbox_hiding_active() { return View_Mode.hiding.suspend != 0 ? 0 : View_Mode.hiding.mode; }
