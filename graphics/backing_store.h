#pragma once
// The backing store of the drawing window as commands use it around a
// picture of their own (the printer set-up, the editor, clearing the
// drawing).

// When the backing store is on, copies the drawing window's image (the
// drawing area) into it; the saved-image states stay as they are. Returns
// the backing-store flag (1 on). The argument is the caller's and not read.
int blit_backing_store(int n);
