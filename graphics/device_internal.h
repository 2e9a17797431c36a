#pragma once
// Helpers shared by the display device's own files: the contexts it draws
// on, the colour of a colour-list entry and the guards every primitive
// applies. Not for the engine: it speaks in drawing-layer handles.
#include <cstdint>

#include "graphics/device_records.h"
#include "platform/gdi/surface.h"

namespace yv::device {

// Output goes to the printer (also while SVG is written).
bool printing();
// Drawing is suppressed and the printer is not the output.
bool suppressedOnScreen();
// The colour word of colour-list entry i (black for an entry that does not
// exist).
pl::Colour entryColour(int i);
// The pen viewport's table entry.
Viewport_Entry& penEntry();
Viewport_Entry& currentViewport();
// Device point -> output point of the current viewport.
int outputX(int x);
int outputY(int y);
// Client point -> device point of viewport v, the inverse of the above: the
// pointer's pixel is the device point drawn on it.
int deviceXIn(const Viewport_Entry& v, int clientX);
int deviceYIn(const Viewport_Entry& v, int clientY);
// rrggbb with each decimal pair 00..99 -> bytes (pair * 255 / 99).
Palette_Entry decimalColour(int code);
pl::Colour colourWord(const Palette_Entry& e);
// The rectangle of a viewport in client pixels.
pl::Rect viewportRect(int n);
// Erases a visible rubber-band echo before drawing.
void eraseVisibleEcho();
// Makes the five interface brushes from the frame colours.
void makeFrameBrushes();
// The pixels of the memory window (null while a real window is used).
pl::SurfacePtr memoryWindowSurface();

}  // namespace yv::device
