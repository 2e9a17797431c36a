// The common part of dimension generation: decoding the record, the pen and
// plane of the dimension, the drawing primitives in its plane, and the
// dispatch to the generator of its kind.
#include "symbols/dimension_generation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "database/entities.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/text_store.h"
#include "database/utilities.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "graphics/attribute_words.h"
#include "graphics/device_primitives.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/terminators.h"
#include "database/pens.h"
#include "symbols/dimension_defaults.h"
#include "symbols/dimension_numbers.h"
#include "symbols/dimension_parts.h"
#include "symbols/symbol_files.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

using namespace yv::dimension_draw;
using namespace yv::dimension_code;
namespace dk = yv::dimension_kind;
namespace dim = yv::dimension;

namespace {

constexpr double kPi = 3.141592653589793;
// Serves two tests: the least stored factor that counts as set, and the share of the largest
// distance below which sorted points merge.
constexpr double kSmallFactor = 0.0001;
constexpr int kInLineMode = 100;
constexpr int kChordsPerTurn = 96;

// Dimensions already reported as impossible to draw, so that a redraw does
// not repeat the message.
std::set<int> g_reported;
void forgetReported() { g_reported.clear(); }
YV_ENGINE_RESET_HOOK(forgetReported);

// Gives an empty string and length 0 for reference 0 or a stored length that is not positive. The
// characters arrive in the shared text buffer, so they are copied out at once.
std::string fetchedText(int ref, int& length) {
  length = 0;
  int l = 0, page = 0, offset = 0;
  Unpack_Text_Ref(ref, l, page, offset);
  if (ref == 0 || l <= 0) return {};
  Get_Stored_Text(l, page, offset);
  length = l;
  return std::string(Text_Buffers.text.chars, static_cast<std::size_t>(l));
}

// A factor below 0.0001, and so also zero or a negative one, counts as not set and becomes 1.
double factorOf(const Dimension_Record& r, int word) {
  const double v = r.dbl(word);
  return v < kSmallFactor ? 1.0 : v;
}

void planeAngles(const Dimension_Record& r, double* angles) {
  for (int i = 0; i < 3; ++i) angles[i] = r.dbl(dim::kAngles + 2 * i);
}

// The anchor kept by the plane transform before a text.
double g_anchor[3] = {0.0, 0.0, 0.0};

// The style set for the dimension being drawn and what was current before.
struct Style_Slot {
  int style = 0, lineType = 0;
  Pen_State_Record before;
};
// There is one slot, not a stack: a second Set_Dimension_Style before the restore overwrites the
// pen state kept by the first.
Style_Slot g_style;

void forgetWork() {
  Dimension_Work = Dimension_Work_Record{};
  g_anchor[0] = g_anchor[1] = g_anchor[2] = 0.0;
}
YV_ENGINE_RESET_HOOK(forgetWork);

// What drawing one dimension changes and gives back: the text settings, the
// pen, style and terminator state of the command that asked for the drawing
// (a highlight in the middle of a change must not change the pen it
// applies), the dimension factors and the plane transforms.
struct Kept_State {
  Text_Settings_Record text = Text_Settings;
  Pen_State_Record pen = Pen_State;
  int aux = Pen_State.auxCode;
  double factor = Dimension_Defaults.terminatorFactor;
  int generating = Dimension_Defaults.generating;
  int dimensionPair = yv::transformPairOn(yv::transform::kDimensionPair);
  int textPair = yv::transformPairOn(yv::transform::kTextPair);
  ~Kept_State() {
    Text_Settings = text;
    // The auxiliary code goes back through its setter first; the whole pen record is copied
    // afterwards, so whatever the setter changes in it is overwritten too.
    Set_Aux_Style_Code(aux);
    Pen_State = pen;
    Dimension_Defaults.terminatorFactor = factor;
    Dimension_Defaults.generating = generating;
    yv::transformPairOn(yv::transform::kDimensionPair) = dimensionPair;
    yv::transformPairOn(yv::transform::kTextPair) = textPair;
  }
};

}  // namespace

Dimension_Work_Record Dimension_Work;

namespace yv::dimension_draw {

double length(P a) { return std::hypot(a.x, a.y); }
// A zero vector yields (1, 0), so coincident points cause no division by zero.
P unit(P a) {
  const double l = length(a);
  return l > 0.0 ? P{a.x / l, a.y / l} : P{1.0, 0.0};
}
// Turns counterclockwise by an angle in radians: (1, 0) turned by kPi / 2 becomes (0, 1).
P turned(P a, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}

P Generation::point(int p) const {
  double x = 0, y = 0, z = 0;
  Dimension_Point_Xyz(p, x, y, z);
  return {x, y};
}

namespace {
// The extents hold maximum, then minimum, for x, y and z in turn. The point comes in plane
// coordinates and is transformed first, because the extents are kept in drawing coordinates.
void growExtents(double* extents, double x, double y) {
  double z = 0.0;
  Apply_Transform_6(x, y, z);
  extents[0] = std::max(extents[0], x);
  extents[1] = std::min(extents[1], x);
  extents[2] = std::max(extents[2], y);
  extents[3] = std::min(extents[3], y);
  extents[4] = std::max(extents[4], z);
  extents[5] = std::min(extents[5], z);
}
}  // namespace

void Generation::grow(P a) { growExtents(extents, a.x, a.y); }

// An end with shape 0 is packed with size 1 whatever size was passed. The style code is set back
// to 0 afterwards, so that the terminators do not carry over to the next line drawn.
void Generation::line(P a, P b, int s0, int z0, int s1, int z1) {
  grow(a);
  grow(b);
  const int shapes2[2] = {s0, s1}, sizes2[2] = {s0 != 0 ? z0 : 1, s1 != 0 ? z1 : 1};
  int code = 0;
  Pack_Text_Style(code, shapes2, sizes2);
  Set_Aux_Style_Code(code);
  Draw_Line_With_Terminators_2D(a.x, a.y, b.x, b.y);
  Set_Aux_Style_Code(0);
}

void Generation::arc(P c, double r, double a0, double sweep) {
  // The chord count follows the sweep, with at least 4. A sweep of 100 degrees gives 26.7, so 27
  // chords; one of 5 degrees gives 1.3, raised to 4. The sign of the sweep sets the direction of
  // travel.
  const int steps =
      std::max(4, static_cast<int>(std::ceil(std::fabs(sweep) / (2 * kPi) * kChordsPerTurn)));
  P last = c + turned({r, 0.0}, a0);
  for (int i = 1; i <= steps; ++i) {
    const P next = c + turned({r, 0.0}, a0 + sweep * i / steps);
    line(last, next);
    last = next;
  }
}

// Besides returning width and height, this leaves font, justification, direction and height set in
// the text parameters; text() calls it right before drawing.
void Generation::measure(const std::string& t, double c, double s, int justification, double& W,
                         double& H) {
  Set_Text_Params(std::max(Text_Settings.fontNumber, 1), 0, 0, justification, c, s, h, 1.0, 0.0,
                  0.0);
  Text_Extent(t, static_cast<int>(t.size()), W, H);
}

// Computes the box of the text in plane coordinates, grows the extents by it, then draws the
// string in its own text plane. An empty string returns early and leaves the box of an earlier
// text in place.
void Generation::text(const std::string& t, P anchor, double c, double s, int justification,
                      int arcCode) {
  if (t.empty()) return;
  double W = 0, H = 0;
  measure(t, c, s, justification, W, H);
  // Justification 1 ends the text at the anchor and 2 centres it there. With W = 30 the box starts
  // 30 or 15 before the anchor. The shift is for the box; the drawing call gets the anchor itself.
  const double shift = justification == 1 ? -W : justification == 2 ? -W / 2 : 0.0;
  const P d{c, s}, up{-s, c};
  const P start = anchor + shift * d;
  const double lineHeight = Text_Settings.lineSpacing * h;
  // A height more than 1 percent above h counts as lines below the first. With h = 5, H = 12 puts
  // the box 7 below the start, while H = 5.04 adds nothing.
  const double below = H > h * 1.01 ? H - h : 0.0;
  box.set = true;
  box.corner[0] = start + (-below - 0.0 * lineHeight) * up;
  box.corner[1] = start + W * d + (-below) * up;
  box.corner[2] = start + W * d + h * up;
  box.corner[3] = start + h * up;
  double corners[8];
  for (int i = 0; i < 4; ++i) {
    corners[2 * i] = box.corner[i].x;
    corners[2 * i + 1] = box.corner[i].y;
  }
  Text_Box_Extents(corners, extents);
  double origin[3] = {anchor.x, anchor.y, 0.0};
  double angles[3];
  planeAngles(rec, angles);
  // Mode 3 changes origin from plane to drawing coordinates in place and makes it the origin of
  // the text plane.
  Dimension_Plane_Transform(3, angles, origin[0], origin[1], origin[2]);
  // With the text plane on, the anchor already is its origin, so the string is drawn at 0, 0, 0;
  // otherwise it is drawn at the transformed anchor.
  const bool pair = yv::transformPairOn(yv::transform::kTextPair) != 0;
  int status = -99;
  Draw_Text_String(t, static_cast<int>(t.size()), pair ? 0.0 : origin[0], pair ? 0.0 : origin[1],
                   pair ? 0.0 : origin[2], W, H, arcCode, status);
  // Switched off at once, or the lines drawn next would still pass through the text plane.
  yv::transformPairOn(yv::transform::kTextPair) = 0;
  Dimension_Plane_Transform(4, angles, origin[0], origin[1], origin[2]);
  Reapply_Dimension_Style();
}

std::string Generation::valueText(double value, int markCode, bool degrees, int formatCode,
                                  int angleFlag, int suppress) const {
  std::string t;
  // The length goes both ways: it carries the request for a degree mark in and is read afterwards
  // as the number of characters of t to use.
  int length = degrees ? yv::dimension_text::kDegreeMarkRequest : 0;
  int mode = toleranceMode;
  const double tol[2] = {tolerance[0], tolerance[1]};
  Format_Dimension_Value(value, t, length, format.decimals, formatCode, angleFlag, mode, tol,
                         suppress, markCode);
  std::string s = prefix.substr(0, static_cast<std::size_t>(prefixLength)) +
                  t.substr(0, static_cast<std::size_t>(length)) +
                  suffix.substr(0, static_cast<std::size_t>(suffixLength));
  return s;
}

// Draws from f towards p, starting |o| beyond f on the far side. Nothing is drawn when the points
// coincide within tolerance or the extension code is 0.
void Generation::extensionLine(P f, P p, double o) {
  const double d = length(p - f);
  const int r = format.extension;
  if (d < Drawing_Scale_Common.coincidenceTolerance || r == 0) return;
  const P u = unit(p - f);
  const P start = f - std::fabs(o) * u;
  P end = p;
  if (r < 0) {
    // A negative code is a fixed distance in half units of the base scale. With r = -4, base 1 and
    // d = 20, e is 2: the line ends 18 from f, leaving a gap at p, or for a negative o just 2 from
    // f.
    const double e = -r * 0.5 * base;
    end = o >= 0.0 ? f + (d - e) * u : f + e * u;
  } else {
    // A positive code is a percentage of the distance: r = 50 with d = 20 ends 10 from f, and 100
    // reaches p.
    end = f + (d * r / 100.0) * u;
  }
  line(start, end);
}

// Takes a point in plane coordinates and stores it in drawing coordinates, the reverse of what
// point() does on reading.
int Generation::storePoint(P a) {
  double x = a.x, y = a.y, z = 0.0;
  Apply_Transform_6(x, y, z);
  int number = 0;
  Store_Point(x, y, z, number, -0.01);
  return number;
}

}  // namespace yv::dimension_draw

void Dimension_Text_Height(int heightCode, double factor, double& h0) {
  // The code counts hundredths: 250 with factor 1 gives 2.5. A negative code gives a negative
  // height, and Generate_Dimension takes its absolute value for drawing.
  h0 = heightCode * factor / 100.0;
}

int Dimension_Pen_Off() {
  const int pen = Pen_State.currentPen;
  return pen < 0 || (pen < yv::pens::kPens && Pen_Tables.penOff[pen + 1] != 0) ? 1 : 0;
}

// Mode 1 sets up the plane of the dimension, mode 3 the plane of one text, and mode 9 returns the
// anchor kept by the latest mode 3. Other modes change nothing.
void Dimension_Plane_Transform(int mode, const double* angles, double& x, double& y, double& z) {
  switch (mode) {
    case 1: {
      // Cleared before the angle test, so a dimension without rotation does not inherit the plane
      // of one drawn earlier.
      yv::transformPairOn(yv::transform::kDimensionPair) = 0;
      if (angles[0] == 0.0 && angles[1] == 0.0 && angles[2] == 0.0) return;
      double origin[3] = {x, y, z}, b[3] = {0, 0, 0}, c[3] = {angles[0], angles[1], angles[2]};
      int result = 0;
      Entity_Plane_Matrix(3, origin, b, c, yv::transformMatrix(5), yv::transformMatrix(6), result,
                          0);
      yv::transformPairOn(yv::transform::kDimensionPair) = result;
      return;
    }
    case 3: {
      // The anchor in drawing coordinates becomes the text plane's origin.
      Apply_Transform_6(x, y, z);
      g_anchor[0] = x;
      g_anchor[1] = y;
      g_anchor[2] = z;
      double origin[3] = {x, y, z};
      const double offset[3] = {0, 0, 0};
      Set_Text_Plane_Transform(origin, offset, angles);
      return;
    }
    case 9:
      x = g_anchor[0];
      y = g_anchor[1];
      z = g_anchor[2];
      return;
    default: return;
  }
}

// Keeps the whole pen state for Restore_Dimension_Style, and the style and line type for
// Reapply_Dimension_Style, which text() calls after each string.
void Set_Dimension_Style(int style, int layerWord) {
  g_style.before = Pen_State;
  g_style.style = style;
  g_style.lineType = Attribute_Line_Type(layerWord);
  Reapply_Dimension_Style();
}

void Restore_Dimension_Style() { Pen_State = g_style.before; }

void Reapply_Dimension_Style() {
  Set_Line_Type_Code(0);
  Set_Pen_Style(g_style.style, g_style.lineType);
}

void Text_Box_Extents(const double* corners, double* extents) {
  for (int i = 0; i < 4; ++i) growExtents(extents, corners[2 * i], corners[2 * i + 1]);
}

// Moves a along the direction (c, s) and w to its left. With a = 3 and w = 2, direction (1, 0)
// adds (3, 2) to the point, and direction (0, 1) adds (-2, 3).
void Text_Anchor_Offset(double px, double py, double c, double s, double a, double w, double& x,
                        double& y) {
  x = px + a * c - w * s;
  y = py + a * s + w * c;
}

// Brings a stored point into the plane of the dimension and drops its height above it, so
// generators can work in two dimensions.
void Dimension_Point_Xyz(int p, double& x, double& y, double& z) {
  Get_Point_Xyz(p, x, y, z);
  Apply_Transform_5(x, y, z);
  z = 0.0;
}

// Codes below 9 are whole sizes and those from 9 on are the half sizes: 3 gives 3, 9 gives 0.5 and
// 11 gives 2.5.
double Terminator_Size_Value(int code) { return code < 9 ? code : code - 9 + 0.5; }

// Of the two opposite directions, picks the one pointing right, or up when exactly vertical: (-1,
// 0) becomes (1, 0), and (0, -1) becomes (0, 1).
void Orient_Direction(double& x, double& y) {
  if (x < 0.0 || (x == 0.0 && y < 0.0)) {
    x = -x;
    y = -y;
  }
}

// c and s are input as well as output. Codes from kOutside on keep the caller's direction, at most
// reversed, and a line without two usable points leaves it as it came, so callers must set both
// beforehand.
void Text_Direction_From_Code(int code, double& c, double& s) {
  if (code == 0 || (code > kVertical && code < kOutside)) {
    c = 1.0;
    s = 0.0;
    return;
  }
  if (code == kVertical) {
    c = 0.0;
    s = 1.0;
    return;
  }
  // The angle codes must be tested before kOutside, whose test has no upper limit.
  if (code >= kAngleBase && code < 3050000) {
    double a = (code - kAngleBase) / 100.0;
    // Keeps the text readable from below or from the right: an offset of 13500 means 135 degrees
    // and becomes -45.
    if (a > 90.0) a -= 180.0;
    c = std::cos(a * kPi / 180.0);
    s = std::sin(a * kPi / 180.0);
    return;
  }
  if (code >= kOutside) {
    // Within 0.001 of vertical the sign of s decides, so rounding noise in c cannot turn an
    // upright text over: (-0.0005, 1) stays as it is.
    if (c < -0.001 || (std::fabs(c) <= 0.001 && s < 0.0)) {
      c = -c;
      s = -s;
    }
    return;
  }
  if (code > 0) {
    int a = 0, b = 0;
    // The remainder is the number of the line to follow; a code above kParallelLast asks for the
    // perpendicular to that line.
    Get_Line_Points(code % kParallelLast, a, b);
    if (a < 1 || b < 1) return;
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    Dimension_Point_Xyz(a, x1, y1, z1);
    Dimension_Point_Xyz(b, x2, y2, z2);
    // A line whose ends differ in x by no more than a tenth of the display size is ordered by y,
    // others by x. The text direction therefore does not depend on which end was stored first.
    const bool upright = std::fabs(x2 - x1) <= 0.1 * Drawing_Scale_Common.displaySize;
    if ((!upright && x2 < x1) || (upright && y2 < y1)) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (l <= 0.0) return;
    c = (x2 - x1) / l;
    s = (y2 - y1) / l;
    // A quarter turn clockwise, reversed if it then points left or down: along a horizontal line,
    // (1, 0) becomes (0, -1) and finally (0, 1).
    if (code > kParallelLast) {
      const double t = c;
      c = s;
      s = -t;
      if (c < -0.001 || (std::fabs(c) <= 0.001 && s < 0.0)) {
        c = -c;
        s = -s;
      }
    }
  }
}

// Orders the points by their distance along (dx, dy) from the first point given, drops those that
// fall together, and writes the rest back into the same arrays with the new count. numbers may be
// null.
void Sort_Dimension_Points(int& count, double* xs, double* ys, int* numbers, double dx, double dy) {
  if (count < 1) return;
  std::vector<int> order(static_cast<std::size_t>(count));
  std::vector<double> t(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    order[static_cast<std::size_t>(i)] = i;
    t[static_cast<std::size_t>(i)] = (xs[i] - xs[0]) * dx + (ys[i] - ys[0]) * dy;
  }
  // Stable, so of points at the same place the one given first comes first and is the one kept.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return t[static_cast<std::size_t>(a)] < t[static_cast<std::size_t>(b)];
  });
  double largest = 0.0;
  for (double v : t) largest = std::max(largest, std::fabs(v));
  std::vector<double> nx, ny;
  std::vector<int> nn;
  double kept = 0.0;
  for (int i : order) {
    const double v = t[static_cast<std::size_t>(i)];
    // Compared with the last point kept, not the last one seen. At 0, 5, 5.0003 and 10 the limit
    // is 0.001, so the third is dropped. If all distances are below 1e-6, one point remains.
    if (!nx.empty() && (largest < 1e-6 || std::fabs(v - kept) < kSmallFactor * largest)) continue;
    kept = v;
    nx.push_back(xs[i]);
    ny.push_back(ys[i]);
    nn.push_back(numbers != nullptr ? numbers[i] : 0);
  }
  count = static_cast<int>(nx.size());
  for (int i = 0; i < count; ++i) {
    xs[i] = nx[static_cast<std::size_t>(i)];
    ys[i] = ny[static_cast<std::size_t>(i)];
    if (numbers != nullptr) numbers[i] = nn[static_cast<std::size_t>(i)];
  }
}

// Decodes the record into g, sets style and plane, and lets the generator of the kind draw. It
// works on a copy of the record, since Current.dimension is shared. The result ends up in
// Current.dimension; this function does not put it to the database.
void Generate_Dimension(int n, int storeMode, int& status) {
  status = kDrawn;
  const int number = std::abs(n);
  Load_Dimension(number);
  Generation g;
  g.n = number;
  g.storeMode = storeMode;
  g.rec = Current.dimension.rec;
  Dimension_Record& r = g.rec;
  // A record without a first point is skipped with status kDrawn. A bearing may lack one; its kind
  // is read from the low half of the word, as the high half holds the format.
  if (r.w[dim::kFirstPoint] < 1 && (r.w[dim::kKind] & 0xffff) != dk::kBearing) return;
  // The text font is loaded before the state the drawing gives back is
  // kept: giving back the settings of before the load would leave them out
  // of step with the loaded font, and the next dimension's texts would take
  // a wrong size.
  if (Text_Settings.fileLoaded == 0) {
    std::string name;
    Symbol_File_Name(std::max(Text_Settings.fontNumber, 1), name);
    int failed = 0, fontNumber = 0;
    Load_Symbol_File(name, 0, failed, fontNumber);
    // After a failed load the flag stays 0, so the next dimension tries again.
    if (failed == 0) {
      Text_Settings.fontNumber = std::max(Text_Settings.fontNumber, 1);
      Text_Settings.fileLoaded = 1;
    }
  }
  // Its destructor gives the state back at each return below, including the exits for a
  // switched-off pen and a degenerate dimension. It must be created before any style, factor or
  // transform is set.
  const Kept_State kept;
  int kind = 0, formatWord = 0;
  Split_Halves(r.w[dim::kKind], kind, formatWord);
  g.kind = kind;
  Unpack_Dimension_Format(formatWord, g.format);
  int style = 0, mode = 0;
  Split_Halves(r.w[dim::kStyle], style, mode);
  // Two values share this half word: 102 means in-line text with tolerance mode 2, and 2 the same
  // tolerance without it.
  g.inLine = mode >= kInLineMode;
  g.toleranceMode = mode % kInLineMode;
  const double measurement = r.dbl(dim::kFactors);
  // The sign of the factor is a flag of its own: -2 scales measurements by 2 and breaks the line,
  // while 0 counts as 1.
  g.scale = std::fabs(measurement) > 0.0 ? std::fabs(measurement) : 1.0;
  g.breakLine = measurement < 0.0;
  const double textFactor = factorOf(r, dim::kFactors + 2);
  const double sizeFactor = factorOf(r, dim::kFactors + 4);
  const double tolScale = kind == dk::kBearing ? 1.0 : g.scale;
  g.tolerance[0] = r.dbl(dim::kLengths) * tolScale;
  g.tolerance[1] = r.dbl(dim::kLengths + 2) * tolScale;
  g.word13 = r.w[dim::kReference2];
  // The height and both affix lengths are packed in one word. Its sign belongs to the height
  // alone, so the lengths are taken from the absolute value.
  const int textWord = r.w[dim::kTextLengths];
  const int heightCode =
      textWord < 0 ? -(std::abs(textWord) % kTextWordHeight) : textWord % kTextWordHeight;
  g.suffixLength = std::abs(textWord) / kTextWordHeight % 100;
  g.prefixLength = std::abs(textWord) / kTextWordPrefix;
  Dimension_Text_Height(heightCode, textFactor, g.h0);
  g.base = Drawing_Scale_Common.baseScale;
  g.h = std::fabs(g.h0) * g.base;
  Split_Code_Nibbles(r.w[dim::kWord5] % kTerminatorWord14, g.shapes, g.sizes);
  int l1 = 0, l2 = 0;
  g.prefix = fetchedText(r.w[dim::kText1], l1);
  g.suffix = fetchedText(r.w[dim::kText2], l2);
  // A stored length is capped at the text actually fetched, and 0 stands for the whole text: with
  // 8 characters fetched, 12 and 0 both give 8.
  g.prefixLength = std::min(g.prefixLength, l1);
  g.suffixLength = std::min(g.suffixLength, l2);
  if (g.prefixLength == 0) g.prefixLength = l1;
  if (g.suffixLength == 0) g.suffixLength = l2;
  Dimension_Work_Record& work = Dimension_Work;
  work.number = number;
  work.kind = kind;
  work.formatWord = formatWord;
  work.styleWord = style;
  work.modeWord = mode;
  work.heightCode = heightCode;
  work.terminatorWord = r.w[dim::kWord5] % kTerminatorWord14;
  // These are the tolerances as stored, while g.tolerance holds them multiplied by the measurement
  // scale.
  work.tolerance[0] = r.dbl(dim::kLengths);
  work.tolerance[1] = r.dbl(dim::kLengths + 2);
  work.word13 = g.word13;
  work.measurementScale = measurement;
  work.prefix = g.prefix.substr(0, static_cast<std::size_t>(g.prefixLength));
  work.suffix = g.suffix.substr(0, static_cast<std::size_t>(g.suffixLength));
  Dimension_Defaults.terminatorFactor = sizeFactor;
  Dimension_Defaults.generating = 1;
  Set_Dimension_Style(style, r.w[dim::kLayer]);
  // Tested after the style is set, because the check looks at the current pen. Dimension_Work is
  // already filled at this exit, but nothing has been drawn.
  if (Dimension_Pen_Off() == 1) {
    status = kPenOff;
    return;
  }
  // Bearing and area dimensions get no plane here. For the others the first measured point is the
  // origin, and it is read untransformed because the plane is not set up yet.
  if (kind != dk::kBearing && kind % 10 != dk::kArea) {
    double angles[3], origin[3] = {0, 0, 0};
    planeAngles(r, angles);
    if (r.w[dim::kFirstPoint] >= 1)
      Get_Point_Xyz(r.w[dim::kFirstPoint], origin[0], origin[1], origin[2]);
    Dimension_Plane_Transform(1, angles, origin[0], origin[1], origin[2]);
  }
  // Has to follow the plane setup, since point() and grow() both go through its transforms.
  if (r.w[dim::kFirstPoint] >= 1) g.grow(g.point(r.w[dim::kFirstPoint]));
  if (kind >= dk::kSingle && kind <= dk::kLastLinear)
    Generate_Linear(g);
  else if (kind == dk::kAngular)
    Generate_Angular(g);
  else if (kind == dk::kRadius)
    Generate_Radius(g);
  else if (kind % 10 == dk::kArea)
    Generate_Area(g);
  else if (kind == dk::kBearing)
    Generate_Bearing(g);
  else
    g.degenerate = true;
  // Flushed while the dimension's pen is still set, before Kept_State gives back the earlier one.
  flush_polyline();
  if (g.degenerate) {
    status = kDegenerate;
    // insert reports true just the first time a number is added, so redrawing the same dimension
    // stays quiet until the engine reset clears the set.
    if (g_reported.insert(number).second) Prompt_Message(kDegenerateMessage);
    return;
  }
  // Loaded again because Current.dimension may hold another record by now. A generator that
  // changed its copy replaces the whole record; otherwise the extents alone are updated. A
  // degenerate dimension never gets here and keeps its old extents.
  Load_Dimension(number);
  Dimension_Record& stored = Current.dimension.rec;
  if (g.changed) stored = r;
  for (int i = 0; i < 6; ++i) stored.setDbl(dim::kExtents + 2 * i, g.extents[i]);
}
