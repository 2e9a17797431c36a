#pragma once
// Repainting the drawing window: copying back a saved image of the drawing
// area (the backing store or the saved image) or having the engine redraw
// the picture, steered by the screen-save states.

namespace yv::screen {
// Image states.
inline constexpr int kNothingSaved = 0;
inline constexpr int kSaved = 1;
inline constexpr int kBackingShown = -8;
inline constexpr int kImageShown = -18;
inline constexpr int kForget = -9;
}  // namespace yv::screen

struct Screen_Save_Record {
  int imageState = yv::screen::kNothingSaved;
  int imageSaved = 0;     // the saved image holds the drawing
  int exposePending = 0;  // a redraw is due
  // The page was cleared and the drawing not drawn again since: a repaint
  // shows the cleared page instead of redrawing the picture.
  int pageCleared = 0;
};
extern Screen_Save_Record Screen_Save;

void save_screen(int& flag);
void restore_screen(int& flag);
void save_image(int& flag);
void restore_image(int& flag);
void screen_state(int type);
void set_screen_save(int code);
int expose_drawing();
// The whole drawing window painted anew (erased first) when the queue is
// next empty: what was drawn on it outside the picture goes.
void invalidate_drawing();
int in_expose();
void expose_after_reset();
// The engine's redraw of the picture for an expose.
int expose_redraw();
// The drawing window's size and the text lines into the engine's records.
int read_screen_layout();

namespace yv {
// A resize: neither saved image describes the window any more.
void forgetSavedImages();
}  // namespace yv
