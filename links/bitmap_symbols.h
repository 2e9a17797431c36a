#pragma once
// Cached pictures of bitmap symbols.

// Frees and reloads the cached bitmaps of the bitmap symbols and redraws them.
void Reload_Bitmap_Symbols(int flag, int mode);
// Refreshes the cached pictures of the bitmap symbols first..last before
// they are drawn.
void Refresh_Bitmap_Symbols(int first, int last);
// Draws the picture of bitmap symbol n (the loaded symbol record), or the
// hot-link replacement for its "$$REPLACE$$" text.
void Draw_Bitmap_Symbol(int n);
