// Drawing one facet of the hidden-line view: its outline walked point by
// point, each piece drawn, left out or drawn in the background style by the
// code of the point it leaves, the intersection line of two faces through
// its piercing points, and the segments written to HIDELINE.XYZ.
#include <cmath>
#include <cstdlib>

#include "database/pens.h"
#include "database/style_words.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_moves.h"
#include "solids/facet_file.h"
#include "solids/hidden_line_files.h"
#include "solids/hidden_line_view.h"

namespace {
namespace H = yv::hidden;

struct Pen_Walk {
  int pen = 0;
  int style = 0;  // 0 or the background style code
  bool down = false;
  Hidden_Point at;
};

// A segment clipped at the eye plane, drawn and written to the line file.
void segment(Pen_Walk& w, const Hidden_Point& from, const Hidden_Point& to) {
  double x1 = from.x, y1 = from.y, d1 = from.depth, x2 = to.x, y2 = to.y, d2 = to.depth;
  int result = 1;
  Clip_Behind_Eye(x1, y1, d1, x2, y2, d2, result);
  if (result == 0) return;
  // With the background style every segment goes from left to right.
  if (Hidden_Line_Options.background != 0 && x1 > x2) {
    Move_To(x2, y2);
    Draw_Line_Segment(x1, y1);
    Move_To(x2, y2);
  } else {
    Move_To(x1, y1);
    Draw_Line_Segment(x2, y2);
  }
  ++Hidden_Line_Run.drawnSegments;
  if (Hidden_Line_Run.lineFile != 0) {
    Write_Line_File_Segment_Head(w.pen, w.style);
    Write_Line_File_Point(x1, y1);
    Write_Line_File_Point(x2, y2);
  }
}

void useStyle(Pen_Walk& w, int style) {
  if (w.style == style) return;
  w.style = style;
  Set_Pen_Style_Word(style);
}

// The pen of the facet's style word, unless it is the one drawn last.
bool takePen(int styleWord, Pen_Walk& w) {
  int code = 0;
  Split_Style_Word(styleWord & 0xFFFF, w.pen, code);
  if (styleWord == Hidden_Line_Run.lastStyle) return true;
  if (Pen_Is_Off(styleWord) != 0) return false;
  Hidden_Line_Run.lastStyle = styleWord;
  Set_Pen_Style(styleWord & 0xFFFF, 0);
  Clear_Special_Style();
  Apply_Current_Pen();
  return true;
}

void writeVisibleFacet(const Facet_Points& f, int pen) {
  const std::size_t n = f.closed ? f.p.size() - 1 : f.p.size();
  int corners = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (std::abs(Rounded_Code(f.p[i].code)) == 2) ++corners;
  if (corners == 0) return;
  Write_Facet_File_Head(pen, corners);
  for (std::size_t i = 0; i < n; ++i)
    if (std::abs(Rounded_Code(f.p[i].code)) == 2)
      Write_Facet_File_Vertex(f.p[i].x, f.p[i].y, f.p[i].depth);
  ++Hidden_Line_Run.facetFileCount;
}
}  // namespace

void Draw_Hidden_Line_Facet(int k) {
  const Facet_Head_Pair& h = Hidden_Line_Blocks.heads[static_cast<std::size_t>(k)];
  const bool hidden = h.first < 0;
  const bool background = Hidden_Line_Options.background != 0;
  if (hidden && !background) return;
  Pen_Walk w;
  if (!takePen(h.style, w)) return;
  static Facet_Points f;  // its room is kept from facet to facet
  Load_Facet_Points(k, false, true, f);
  if (f.p.empty()) return;
  if (Hidden_Line_Run.facetFileOpen != 0 && !hidden) writeVisibleFacet(f, w.pen);
  Hidden_Line_Run.pointsDrawn += f.count;
  // The pieces of an intersection line: piercing points of one other face.
  static std::vector<Hidden_Point> piercing;
  piercing.clear();
  int piece = 0;
  bool pen = false;  // the next point is drawn to (else it is a move)
  for (std::size_t i = 0; i < f.p.size(); ++i) {
    const Hidden_Point& p = f.p[i];
    if (pen && i > 0) segment(w, f.p[i - 1], p);
    if (i + 1 == f.p.size()) break;  // the closing point leaves nothing
    const int code = Rounded_Code(p.code);
    if (code < 1 || hidden) {
      pen = background && code >= -2;
      if (pen) useStyle(w, H::kBackgroundStyle);
    } else {
      useStyle(w, 0);
      pen = true;
    }
    if (const int n = Piece_Number(p.code); n != 0) {
      if (n != piece) piercing.clear();
      piece = n;
      if (piercing.size() < 100) piercing.push_back(p);
    }
  }
  if (piercing.size() == 2) {
    useStyle(w, 0);
    segment(w, piercing[0], piercing[1]);
  }
  useStyle(w, 0);
}
