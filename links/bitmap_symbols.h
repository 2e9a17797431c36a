#pragma once
// Cached pictures of bitmap symbols.

// Frees and reloads the cached bitmaps of the bitmap symbols and redraws them.
void Reload_Bitmap_Symbols(int flag, int mode);
