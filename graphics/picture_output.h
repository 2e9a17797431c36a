#pragma once
// Where the pictures of bitmap symbols go: the screen, a printer, or the
// SVG output of a print job; and the window layout that decides whether a
// presentation shows them.

namespace yv {

// A print job writes SVG elements now.
bool svgOutputOn();
// The output goes to a printer or plotter.
bool printerOutputOn();
// Writes the picture file as an SVG image over the device rectangle whose
// lower-left corner is (x, y), width by height pixels; false when the file
// cannot be read or no SVG output runs.
bool drawPictureFileSvg(const char* name, int x, int y, int width, int height);
// The tool-bar layout (0 normal ... 4 minimum, 5 full screen).
int toolbarLayout();
// The album display option of the minimum layouts ([display options]
// ZuvaRidiv).
bool albumDisplayOn();

}  // namespace yv
