#pragma once
// The drawing calls kept by a printer context (lines, polylines, polygons,
// rectangles, ellipses, filled rectangles, text and images played from a
// recording; see recorded_page.h; arcs as polylines, frames, regions and
// pixels as filled rectangles) written as PostScript in the page's
// coordinates, the context's pixels, as the images are. A pixel (x, y) is
// the unit square from (x, y), so outlines run through pixel centres. Each
// call is clipped to the clip region it was drawn in. Pens give their
// colour, width and dashes; brushes their colour (solid, or hatched with
// lines 8 pixels apart); texts are set in the face the screen draws them
// with, embedded in the document (postscript_faces.h), each character at
// the advance the screen gives it and at the screen's em size and
// escapement, so that the printed text stands where and as large as the
// drawn one. A face that cannot be embedded (PostScript-flavoured (CFF)
// outlines, a damaged file) gives way to the standard PostScript face
// nearest to the drawn family (Helvetica, Times, Courier, bold and slanted
// as asked), stretched to the width the context's own glyphs take; it
// shows only the Latin-1 characters. Raster operations other than copying and the XOR family have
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
