#pragma once
// The drawing calls kept by a printer context (lines, polylines, polygons,
// rectangles, ellipses, filled rectangles, text and images played from a
// recording; see recorded_page.h; arcs as polylines, frames, regions and
// pixels as filled rectangles) written as PostScript in the page's
// coordinates, the context's pixels, as the images are. A pixel (x, y) is
// the unit square from (x, y), so outlines run through pixel centres. Each
// call is clipped to the clip region it was drawn in. Pens give their
// colour, width and dashes; brushes their colour (solid, or hatched with
// lines 8 pixels apart); fonts are the standard PostScript faces nearest to
// the drawn family (Helvetica, Times, Courier, bold and slanted as asked),
// at the font's em height and escapement, stretched to the width the
// context's own glyphs take so that aligned text lands where it was
// measured. Raster operations other than copying and the XOR family have
// no PostScript equivalent: black, white, not-copy and no-op are kept, the
// rest draw as copies; inverting a rectangle leaves no mark.
#include <ostream>
#include <span>

#include "platform/gdi/recorded_page.h"

namespace pl::print::ps {

// The procedures the drawing uses, for the document's prolog.
const char* drawingProlog();

void writeDrawing(std::ostream& out, std::span<const detail::RecordedOp> ops);

}  // namespace pl::print::ps
