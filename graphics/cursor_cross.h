#pragma once
// The highlight cross that follows the pointer while a command previews
// what it will do: drawn in exclusive-or, so the same call at the same
// place takes it away again.

namespace yv::cross {
inline constexpr int kArm = 6;  // pixels each side of the centre
}  // namespace yv::cross

// Draws the cross at the model point's device position in the current
// viewport, in exclusive-or, with a one-pixel pen of the background-free
// colour 0; the pen and drawing mode are given back afterwards.
void Draw_Cursor_Cross(double x, double y, double z);
// The same cross at a device pixel.
void Draw_Cursor_Cross_Dev(int px, int py);
