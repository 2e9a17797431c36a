#pragma once
// Grabbing part of the drawing window into a picture, at its own size or
// shrunk by a whole factor with the stretch mode of the StretchMode setting.
#include "graphics/raster_bitmaps.h"

// The stretch mode (1 black on white, 2 white on black, 3 colour on colour,
// 4 halftone) for shrinking a grab: [Miscellaneous] StretchMode, read once;
// 0 follows the display background (1 light, 2 dark), 1 and 2 give 1 and 3,
// 3 to 1000 the setting, above 1000 the setting less 1000. Settings below
// 1000 give 3 while the shaded view's colour ramps are on.
int imgStretchMode();
// The stretch mode of a setting for a background and colour ramps.
int imgStretchModeOf(int setting, bool darkBackground, bool shadedPalette);

// Copies the drawing window's pixels from (x, y) into the made picture: its
// own width and height at factor 1, factor times as much shrunk into it
// otherwise. False without a drawing window or picture.
bool imgStretchBitmap(int x, int y, int factor, Raster_Bitmap& bitmap);
