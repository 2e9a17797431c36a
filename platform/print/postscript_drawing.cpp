#include "platform/print/postscript_drawing.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/fonts/font_face.h"
#include "platform/print/postscript.h"
#include "platform/print/postscript_faces.h"

namespace pl::print::ps {
namespace {

using detail::RecordedKind;
using detail::RecordedOp;

// yvellipse: cx cy rx ry, a closed ellipse path. yvhatch: a hatch style
// number, lines across the current path's bounds (the clip set before).
// yvfont: a font name and a size, the font set in the Latin-1 encoding.
// yvshow: a string and a width, shown from the origin stretched to it.
// yvttfont: an embedded face's name and its font matrix, set.
// yvembolden: a string, its advances and a width: the glyphs' outlines
// stroked that wide, for a bold the face lacks.
constexpr const char* kDrawingProlog =
    "/yvellipse {\n"
    "  matrix currentmatrix 5 1 roll 4 2 roll translate scale\n"
    "  newpath 0 0 1 0 360 arc closepath setmatrix\n"
    "} bind def\n"
    "/yvhatch {\n"
    "  /yvk exch def\n"
    "  pathbbox /yvy1 exch def /yvx1 exch def /yvy0 exch def /yvx0 exch def newpath\n"
    "  /yvx0 yvx0 8 div floor 8 mul def /yvy0 yvy0 8 div floor 8 mul def\n"
    "  yvk 0 eq yvk 4 eq or { yvy0 8 yvy1 { dup yvx0 exch moveto yvx1 exch lineto } for } if\n"
    "  yvk 1 eq yvk 4 eq or { yvx0 8 yvx1 { dup yvy0 moveto yvy1 lineto } for } if\n"
    "  yvk 2 eq yvk 5 eq or\n"
    "  { yvx0 yvy1 sub 8 yvx1 yvy0 sub { dup yvy0 add yvy0 moveto yvy1 add yvy1 lineto } for } if\n"
    "  yvk 3 eq yvk 5 eq or\n"
    "  { yvx0 yvy0 add 8 yvx1 yvy1 add { dup yvy0 sub yvy0 moveto yvy1 sub yvy1 lineto } for } if\n"
    "  1 setlinewidth 0 setlinecap [] 0 setdash stroke\n"
    "} bind def\n"
    "/yvfont {\n"
    "  exch findfont dup length dict begin\n"
    "  { 1 index /FID ne { def } { pop pop } ifelse } forall\n"
    "  /Encoding ISOLatin1Encoding def currentdict end\n"
    "  /yvcurrent exch definefont exch scalefont setfont\n"
    "} bind def\n"
    "/yvshow {\n"
    "  1 index stringwidth pop dup 0 gt { div } { pop pop 1 } ifelse\n"
    "  gsave 1 scale 0 0 moveto show grestore\n"
    "} bind def\n"
    "/yvttfont { exch findfont exch makefont setfont } bind def\n"
    "/yvembolden {\n"
    "  gsave setlinewidth 1 setlinejoin /yvba exch def /yvbs exch def /yvbx 0 def newpath\n"
    "  0 1 yvbs length 1 sub {\n"
    "    /yvbi exch def yvbx 0 moveto yvbs yvbi 1 getinterval false charpath\n"
    "    /yvbx yvbx yvba yvbi get add def\n"
    "  } for\n"
    "  stroke grestore\n"
    "} bind def\n";

// What a raster operation leaves of a colour on paper; nothing: not drawn.
std::optional<Colour> inkOf(Rop2 rop, Colour c) {
  switch (rop) {
    case Rop2::Nop: return std::nullopt;
    case Rop2::Black: return rgb(0, 0, 0);
    case Rop2::White: return rgb(255, 255, 255);
    case Rop2::NotCopyPen: return ~c & 0xFFFFFF;
    default: return c & 0xFFFFFF;
  }
}

void colour(std::ostream& out, Colour c) {
  out << number(redOf(c) / 255.0) << ' ' << number(greenOf(c) / 255.0) << ' '
      << number(blueOf(c) / 255.0) << " setrgbcolor ";
}

// The dash patterns of one-pixel pens, as the raster draws them.
const char* dashOf(PenStyle style) {
  switch (style) {
    case PenStyle::Dash: return "[18 6]";
    case PenStyle::Dot: return "[3 3]";
    case PenStyle::DashDot: return "[9 6 3 6]";
    case PenStyle::DashDotDot: return "[9 3 3 3 3 3]";
    default: return "[]";
  }
}

void point(std::ostream& out, double x, double y) { out << number(x) << ' ' << number(y) << ' '; }

// A path through the centres of the given pixels.
void path(std::ostream& out, std::span<const Point> pts, bool closed) {
  for (std::size_t i = 0; i < pts.size(); ++i) {
    point(out, pts[i].x + 0.5, pts[i].y + 0.5);
    out << (i == 0 ? "moveto " : "lineto ");
  }
  if (closed) out << "closepath ";
  out << '\n';
}

void box(std::ostream& out, double l, double t, double r, double b) {
  point(out, l, t);
  out << "moveto ";
  point(out, r, t);
  out << "lineto ";
  point(out, r, b);
  out << "lineto ";
  point(out, l, b);
  out << "lineto closepath\n";
}

bool strokes(const RecordedOp& op) {
  return op.pen.style != PenStyle::Null && inkOf(op.rop2, op.pen.colour).has_value();
}

bool fills(const BrushInfo& brush, Rop2 rop) {
  return brush.style != BrushStyle::Null && inkOf(rop, brush.colour).has_value();
}

// Strokes the current path with the pen.
void stroke(std::ostream& out, const RecordedOp& op) {
  const int width = std::max(1, op.pen.width);
  colour(out, *inkOf(op.rop2, op.pen.colour));
  out << width << " setlinewidth 1 setlinecap 1 setlinejoin "
      << (width <= 1 ? dashOf(op.pen.style) : "[]") << " 0 setdash stroke\n";
}

// Fills the current path with the brush, keeping the path.
void fill(std::ostream& out, const BrushInfo& brush, const RecordedOp& op, Rop2 rop, bool evenOdd) {
  out << "gsave ";
  if (brush.style == BrushStyle::Hatched) {
    out << (evenOdd ? "eoclip " : "clip ");
    if (op.bkMode == BkMode::Opaque) {
      out << "gsave ";
      colour(out, op.bk & 0xFFFFFF);
      out << (evenOdd ? "eofill" : "fill") << " grestore ";
    }
    colour(out, *inkOf(rop, brush.colour));
    out << static_cast<int>(brush.hatch) << " yvhatch";
  } else {
    // A pattern keeps only its colour.
    colour(out, *inkOf(rop, brush.colour));
    out << (evenOdd ? "eofill" : "fill");
  }
  out << " grestore\n";
}

// A shape: filled with the brush and outlined with the pen; the fill runs
// to the outline's centre, or over the whole box without a pen.
template <class Outline, class Area>
void shape(std::ostream& out, const RecordedOp& op, Outline&& outline, Area&& area, bool evenOdd) {
  const bool pen = strokes(op);
  if (fills(op.brush, op.rop2)) {
    if (pen)
      outline();
    else
      area();
    fill(out, op.brush, op, op.rop2, evenOdd);
    out << "newpath\n";
  }
  if (pen) {
    outline();
    stroke(out, op);
  }
}

// ---- text -------------------------------------------------------------

enum class Family { Sans, Serif, Mono };

constexpr const char* kFaces[3][4] = {
    {"Helvetica", "Helvetica-Oblique", "Helvetica-Bold", "Helvetica-BoldOblique"},
    {"Times-Roman", "Times-Italic", "Times-Bold", "Times-BoldItalic"},
    {"Courier", "Courier-Oblique", "Courier-Bold", "Courier-BoldOblique"},
};

bool mentions(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

Family familyOf(const Font& f) {
  const TextMetrics& m = f.metrics();
  const std::string& name = m.faceName;
  if (!m.variablePitch || f.logFont().pitch == Pitch::Fixed || mentions(name, "Mono") ||
      mentions(name, "Courier"))
    return Family::Mono;
  if (mentions(name, "Sans")) return Family::Sans;
  if (mentions(name, "Serif") || mentions(name, "Times") || mentions(name, "Roman"))
    return Family::Serif;
  return Family::Sans;
}

const char* faceOf(const Font& f) {
  const TextMetrics& m = f.metrics();
  const int weight = m.weight == 0 ? weight::Normal : m.weight;
  return kFaces[static_cast<int>(familyOf(f))]
               [(weight >= weight::SemiBold ? 2 : 0) + (m.italic ? 1 : 0)];
}

// A PostScript string of Western bytes.
std::string stringOf(std::string_view text) {
  std::string s = "(";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '(' || c == ')' || c == '\\') {
      s += '\\';
      s += ch;
    } else if (c >= 32 && c < 127) {
      s += ch;
    } else {
      const char octal[] = {'\\', char('0' + (c >> 6)), char('0' + ((c >> 3) & 7)),
                            char('0' + (c & 7)), 0};
      s += octal;
    }
  }
  return s + ")";
}

// A band of the text box (y up from the baseline) in the given colour.
void band(std::ostream& out, Colour c, double width, double below, double above) {
  colour(out, c);
  box(out, 0, -below, width, above);
  out << "fill\n";
}

// The characters' advances: the steps given, else the screen's own.
std::vector<int> advancesOf(const RecordedOp& op) {
  std::vector<int> advances(op.chars.size());
  for (std::size_t i = 0; i < op.chars.size(); ++i)
    advances[i] =
        !op.steps.empty()
            ? op.steps[i]
            : op.font->advanceOnly(westernToUnicode(static_cast<unsigned char>(op.chars[i])));
  return advances;
}

void writeAdvances(std::ostream& out, const std::vector<int>& advances) {
  out << '[';
  for (std::size_t i = 0; i < advances.size(); ++i) out << (i ? " " : "") << advances[i];
  out << ']';
}

// The characters in the embedded face, each where the screen puts it and
// scaled as the screen scales the outlines (slanted and emboldened as it
// makes up an italic or a bold the face lacks).
void embeddedText(std::ostream& out, const RecordedOp& op, const std::string& face,
                  const std::vector<int>& advances) {
  const Font& f = *op.font;
  const double slant = f.slanted() ? 0.2 : 0.0;
  out << '/' << face << " [" << number(f.emX()) << " 0 " << number(slant * f.emY()) << ' '
      << number(f.emY()) << " 0 0] yvttfont 0 0 moveto " << stringOf(op.chars) << ' ';
  writeAdvances(out, advances);
  out << " xshow\n";
  if (f.emboldening() > 0) {
    out << stringOf(op.chars) << ' ';
    writeAdvances(out, advances);
    out << ' ' << number(f.emboldening()) << " yvembolden\n";
  }
}

// The characters in the standard face nearest the family (the face drawn
// could not be embedded): stretched to the screen's width, or at the steps
// given.
void standardText(std::ostream& out, const RecordedOp& op, int width) {
  const Font& f = *op.font;
  const TextMetrics& m = f.metrics();
  const int em = std::max(1, m.height - m.internalLeading);
  out << '/' << faceOf(f) << ' ' << em << " yvfont ";
  if (op.steps.empty()) {
    out << stringOf(op.chars) << ' ' << width << " yvshow\n";
  } else {
    out << "0 0 moveto " << stringOf(op.chars) << ' ';
    writeAdvances(out, op.steps);
    out << " xshow\n";
  }
}

void text(std::ostream& out, const RecordedOp& op) {
  if (!op.font || op.chars.empty()) return;
  const Font& f = *op.font;
  const TextMetrics& m = f.metrics();
  const std::vector<int> advances = advancesOf(op);
  int width = 0;
  for (const int a : advances) width += a;
  // Written before the text's own state, at the face's first use.
  const std::string face = embeddedFace(out, f);
  // The reference point inside the text box, as the raster places it.
  double u = 0, v = 0;
  switch (op.textAlign & align::HorizontalMask) {
    case align::Right: u = width; break;
    case align::Centre: u = width / 2; break;
    default: break;
  }
  switch (op.textAlign & align::VerticalMask) {
    case align::Baseline: v = 0; break;
    case align::Bottom: v = m.descent; break;
    default: v = -m.ascent; break;
  }
  const double c = f.cosAngle(), s = f.sinAngle();
  const Point at = op.points[0];
  const double px = at.x - u * c - v * s, py = at.y + u * s - v * c;
  const double degrees = std::atan2(s, c) * 180 / std::numbers::pi;
  out << "gsave ";
  point(out, px, py);
  out << "translate " << number(-degrees) << " rotate 1 -1 scale\n";
  if (op.bkMode == BkMode::Opaque && width > 0) band(out, op.bk, width, m.descent, m.ascent);
  colour(out, op.text & 0xFFFFFF);
  if (!face.empty())
    embeddedText(out, op, face, advances);
  else
    standardText(out, op, width);
  const Colour ink = op.text & 0xFFFFFF;
  if (m.underlined && width > 0)
    band(out, ink, width, f.underlinePosition() + f.underlineThickness(), -f.underlinePosition());
  if (m.struckOut && width > 0)
    band(out, ink, width, f.strikeOutThickness() - f.strikeOutPosition(), f.strikeOutPosition());
  out << "grestore\n";
}

void writeOp(std::ostream& out, const RecordedOp& op) {
  const std::span<const Point> pts = op.points;
  switch (op.kind) {
    case RecordedKind::Line:
    case RecordedKind::Polyline:
      if (pts.size() < 2 || !strokes(op)) return;
      path(out, pts, false);
      stroke(out, op);
      return;
    case RecordedKind::Polygons: {
      const auto outline = [&] {
        std::size_t at = 0;
        for (const std::size_t n : op.counts) {
          if (at + n > pts.size()) break;
          if (n >= 2) path(out, pts.subspan(at, n), true);
          at += n;
        }
      };
      shape(out, op, outline, outline, op.fill == FillMode::Alternate);
      return;
    }
    case RecordedKind::Rectangle: {
      const Point a = pts[0], b = pts[1];
      shape(
          out, op, [&] { box(out, a.x + 0.5, a.y + 0.5, b.x - 0.5, b.y - 0.5); },
          [&] { box(out, a.x, a.y, b.x, b.y); }, false);
      return;
    }
    case RecordedKind::Ellipse: {
      const double cx = (pts[0].x + pts[1].x) / 2.0, cy = (pts[0].y + pts[1].y) / 2.0;
      const double rx = (pts[1].x - pts[0].x) / 2.0, ry = (pts[1].y - pts[0].y) / 2.0;
      const auto ellipse = [&](double inset) {
        point(out, cx, cy);
        point(out, std::max(0.25, rx - inset), std::max(0.25, ry - inset));
        out << "yvellipse\n";
      };
      shape(
          out, op, [&] { ellipse(0.5); }, [&] { ellipse(0); }, false);
      return;
    }
    case RecordedKind::FillRect:
      // Filling ignores the raster operation; an upside-down box is empty.
      if (!fills(op.brush, Rop2::CopyPen) || pts[1].x <= pts[0].x || pts[1].y <= pts[0].y) return;
      box(out, pts[0].x, pts[0].y, pts[1].x, pts[1].y);
      fill(out, op.brush, op, Rop2::CopyPen, false);
      out << "newpath\n";
      return;
    case RecordedKind::Text: text(out, op); return;
    case RecordedKind::Image:
      if (!op.bits || op.imageWidth <= 0 || op.imageHeight == 0) return;
      writeImage(out, pts[0].x, pts[0].y, pts[1].x - pts[0].x, pts[1].y - pts[0].y, op.imageWidth,
                 std::abs(op.imageHeight), *op.bits, op.imageHeight > 0);
      return;
  }
}

// The clip the call drew in, as rectangles of the page.
void clip(std::ostream& out, const RecordedOp& op) {
  if (!op.clipped) return;
  out << '[';
  for (const Rect& r : op.clip)
    out << r.left << ' ' << r.top << ' ' << r.width() << ' ' << r.height() << ' ';
  if (op.clip.empty()) out << "0 0 0 0";
  out << "] rectclip\n";
}

}  // namespace

const char* drawingProlog() { return kDrawingProlog; }

void writeDrawing(std::ostream& out, std::span<const RecordedOp> ops) {
  for (const RecordedOp& op : ops) {
    out << "gsave\n";
    clip(out, op);
    writeOp(out, op);
    out << "grestore\n";
  }
}

}  // namespace pl::print::ps
