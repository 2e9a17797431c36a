#pragma once
// Block transfers of the display device: every copy of a rectangle between
// the drawing window, the memory context and bitmaps, and every fill of one,
// goes through these. They are skipped while the screen primitives are
// suppressed (unless output goes to the printer), flush the polyline buffer
// on both sides and make the whole window the clip region for the transfer,
// so that a copy is never cut by the current viewport's clip.
#include <cstdint>

#include "platform/gdi/blit.h"

// The result of the transfer (non-zero when done), 0 when skipped.
int block_copy(std::uint32_t target, int tx, int ty, int width, int height, std::uint32_t source,
               int sx, int sy, pl::Rop3 rop);
int block_fill(std::uint32_t context, int x, int y, int width, int height, pl::Rop3 rop);

// Selects viewport 11's region (the whole window) on the drawing window and
// returns the clip number it replaced; restore_viewport_clip puts the
// temporary clip region back when it is active, else that viewport's region.
int select_window_clip();
void restore_viewport_clip(int remembered);
