#pragma once
// Drawing scale and units, the defined area, entity number ranges, the text
// store, saved drawing counts, and unit reads that work on ordinary file
// units and word-record files alike.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "console/text_buffers.h"
#include "console/unit_reads.h"

// Drawing scale: mode 0 and 1 ask; 2 sets value (below 1e-6: 1); 3 sets a
// value given in the current unit; a negative mode sets it from a device
// factor.
void Set_Drawing_Scale(int mode, double value);
void Set_Drawing_Scale_Value(double value);
// Recomputes the device line widths for the scale.
void Scale_Line_Styles(double scale);
// Multiplies the height of every text by factor.
void Rescale_Texts(double factor);
// Makes newUnit the drawing unit (1 mm, 2 m, 3 inch, 4 foot, 5 feet and
// inches); refresh below 1 also rescales the grid, 0 rewrites the status line.
void Change_Units(int newUnit, int refresh);
// mode -1 applies the stored area only, 0 applies it without asking, other
// values ask for a rectangle or a circle.
void Define_Area(int mode);
// Makes the settings for new texts (the wanted style of Text_Settings)
// current: the wanted font's symbol file is loaded when another is, then
// the style flags, justification, direction, height, width ratio, slant and
// spacing are copied and the text size follows; the text transformation is
// switched off and the user's pen attributes are put back.
void Apply_Text_Style();

namespace yv {
// Current drawing scale, base scale, unit index and its factor.
double drawingScale();
double baseScale();
int currentUnit();
double unitFactor(int unit);
// The 8-character name of a unit (from message 1093).
std::string unitName(int unit);
double displaySize();
double gridSpacing(int i);
// Device width in pixels of a line-thickness code (1 to 32).
int deviceLineWidth(int code);
void setPixelSize(double size);
// The size of a device pixel in paper units (drawing scale = 1 / (pixel size
// x view scale)).
double pixelSize();
void resetDrawingSettings();
}  // namespace yv
