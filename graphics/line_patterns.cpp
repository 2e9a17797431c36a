// The pattern engine of the line types: preparing a type, laying its
// elements along a segment (fitted or continuous), and fitting it to arcs.
#include "graphics/line_patterns.h"

#include <algorithm>
#include <cmath>

#include "base/engine_reset.h"
#include "console/pen_settings.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "display/display_state.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/transforms.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/arc_points.h"
#include "graphics/composite_line_types.h"
#include "graphics/dash_path.h"
#include "graphics/line_batch.h"
#include "graphics/line_type_table.h"
#include "graphics/line_type_text_scope.h"
#include "graphics/pattern_elements.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_moves.h"
#include "graphics/symbol_line_types.h"
#include "graphics/world_coordinates.h"

YV_ENGINE_RECORD(Arc_Pattern_State_Record, Arc_Pattern_State);

using namespace yv::line_type;
using namespace yv::pattern;

namespace {

Dash_Position_Record& D() { return Dash_Position; }
Arc_Pattern_State_Record& A() { return Arc_Pattern_State; }
const Line_Type_Record& current() { return Line_Type_Table.current; }

constexpr double kPi = 3.141592653589793;
// Rest of a continuous segment below which no further piece is drawn.
constexpr double kRestTolerance = 0.001;
constexpr double kFitMinimum = 0.0001;

// The prepared type has texts. Asked of its record rather than of the
// current line type, which is 0 while the texts of a segment draw.
bool typeHasTexts() { return current().hasTexts() && !current().composite(); }

// Line-style files give their gaps as negative lengths; dashes and gaps
// alternate all the same.
double elementLength(int i) { return std::fabs(current().elementLength(i)); }

// The symbol line types whose figure is a picked symbol take its width.
bool symbolWidthType(int n) {
  return (n == 11 || n == 14 || n == 17) && Pen_State.altAuxCode >= 30001;
}

// The pieces from the pattern position on, in the element order from j, until
// the rest of the segment is used; true when the segment ended in them.
bool runElements(Dash_Path& path, int j, double ux, double uy, double& rest, bool firstIsMove) {
  const int n = elementCount();
  const bool texts = typeHasTexts();
  for (int i = j; i <= n; ++i) {
    const double from = D().position;
    bool ended = false;
    if (advanceInElement(i, ux, uy, rest, ended) > 0.0) {
      path.step(D().x, D().y, firstIsMove ? kGap : elementState(i));
      firstIsMove = false;
      if (texts && A().arcNumber == 0) Draw_Texts_Passed(from, D().position);
    }
    if (ended) return true;
  }
  return false;
}

// k repetitions of the pattern, each `step` long (a vector).
void repeatPattern(Dash_Path& path, int k, double stepX, double stepY) {
  const int n = elementCount();
  const bool continuous = current().word(kInSegment) != 0;
  const bool texts = typeHasTexts();
  double lengths[kMaxElements];
  for (int i = 1; i <= n; ++i) lengths[i - 1] = elementLength(i);
  for (int r = 1; r <= k; ++r) {
    int state = kGap;
    for (int i = 1; i <= n; ++i) {
      state = 5 - state;
      const double len = lengths[i - 1];
      D().x += stepX * len;
      D().y += stepY * len;
      // In fitted mode the closing dash of a repetition runs on into the
      // opening dash of the next one; its text is drawn all the same. A
      // closing gap is stepped: the next dash starts after it.
      const bool runsOn = i == n && r < k && !continuous && state == kDash;
      if (len != 0.0 && !runsOn) path.step(D().x, D().y, state);
      if (texts) Draw_Element_Text_In_Repeat(i, stepX, stepY);
    }
  }
}

void runPatternContinuous(Dash_Path& path, double ux, double uy, double length) {
  double rest = length;
  const int n = elementCount();
  const double P = D().length;
  if (D().position != 0.0) {
    const int j = elementUnderWay();
    if (j == 0) {
      D().position = 0.0;
    } else if (runElements(path, j, ux, uy, rest, false)) {
      return;
    }
  }
  if (rest >= P) {
    const double k = std::trunc(rest / P);
    repeatPattern(path, static_cast<int>(k), P * ux, P * uy);
    rest -= k * P;
  }
  if (rest < kRestTolerance) return;
  D().position = 0.0;
  const bool firstIsMove = n > 0 && current().elementLength(1) == 0.0;
  runElements(path, 1, ux, uy, rest, firstIsMove);
}

void runPatternFitted(Dash_Path& path, double dx, double dy, double length) {
  const bool texts = typeHasTexts();
  if (texts) {
    Set_Text_Direction_Along(D().x + dx, D().y + dy, D().x, D().y, dx, dy, length);
    Pen_State.colourCode = 0;  // texts are drawn solid
  }
  const int k = std::max(1, static_cast<int>(std::trunc(length / D().length + 0.5)));
  if (texts) Set_Text_Width_Ratio(length / k / D().length);
  repeatPattern(path, k, dx / k, dy / k);
  if (texts) Set_Text_Width_Ratio(1.0);
  D().position = 0.0;
}

// A pattern too fine to lay (or without length) is drawn as one line to
// (x, y); true when it was.
bool drawnAsOneLine(double x, double y, double length) {
  if (D().length > 0.0 && length / D().length <= kMaxRepetitions) return false;
  Pattern_Step(x, y, kDash);
  D().x = x;
  D().y = y;
  D().position = 0.0;
  return true;
}

// The pattern carried on along (ux, uy) for length, the record marked as
// running within a segment meanwhile.
void runInSegment(Dash_Path& path, double ux, double uy, double length) {
  Line_Type_Record& r = Line_Type_Table.current;
  r.setWord(kInSegment, 1);
  runPatternContinuous(path, ux, uy, length);
  r.setWord(kInSegment, 0);
}

void drawPlainPatternSegment(double x, double y) {
  if (A().textsPending != 0) {
    Draw_Texts_Around_Arc();
    A().textsPending = 0;
  }
  const double dx = x - D().x, dy = y - D().y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0.0 || drawnAsOneLine(x, y, length)) return;
  const bool texts = typeHasTexts();
  if (texts) Set_Text_Direction_Along(x, y, D().x, D().y, dx, dy, length);
  // Texts drawn between the dashes move the pen themselves.
  Dash_Path path(!texts);
  if (Pen_State.styleOverride > 0 || current().word(kContinuous) == 1 || A().curveMode != 0) {
    if (texts) Pen_State.colourCode = 0;
    runInSegment(path, dx / length, dy / length, length);
  } else {
    runPatternFitted(path, dx, dy, length);
  }
}

}  // namespace

void Run_Pattern(double ux, double uy, double length) {
  if (length == 0.0 || drawnAsOneLine(D().x + ux * length, D().y + uy * length, length)) return;
  Dash_Path path(!typeHasTexts());
  runInSegment(path, ux, uy, length);
}

void Prepare_Line_Type(int n) {
  const int type = std::abs(n);
  Pen_State.colourCode = type;
  Pen_State.preparedLineType = 0;
  if (type == 0) return;
  Select_Line_Type(type);
  if (symbolWidthType(type))
    D().length = Line_Symbol_Width() * Drawing_Scale_Common.baseScale;
  else
    D().length = std::fabs(current().patternLength() * Pen_State.lineTypeScale *
                           Drawing_Scale_Common.displayFactor);
  if (A().arcNumber != 0 && Is_Irregular_Arc(A().arcNumber) != 0) {
    A().arcNumber = 0;
    A().curveMode = 1;
    Composite_Arc_To_Polyline();
  }
  if (Composite_State.arcSetup != 0) return;
  if (A().arcNumber == 0) {
    Pen_State.preparedLineType = type;
  } else {
    int result = kNotFitted;
    Fit_Pattern_To_Arc(result);
    if (result == kTooShort) {
      Pen_State.colourCode = 0;
      Set_Line_Type_Code(0);
      return;
    }
    if (result == kFitted && Has_Line_Type_Texts()) A().textsPending = 1;
  }
  Prepare_Dash_Table(type);
}

void Compute_Dash_Ends(int n) {
  Select_Line_Type(n);
  const int count = elementCount();
  double end = 0.0;
  for (int i = 1; i <= kDashEnds; ++i) {
    if (i <= count) end += elementLength(i);
    D().dashEnds[i - 1] = i <= count ? end * D().length : 0.0;
  }
}

void Prepare_Dash_Table(int n) {
  Compute_Dash_Ends(n);
  Line_Type_Record& r = Line_Type_Table.current;
  if (!r.hasTexts() || r.composite()) return;
  const double stored = r.patternLength();
  for (int i = 1; i <= kMaxElements; ++i) {
    float place = 0.0f;
    if (i <= elementCount() && r.word(kTextLength + 4 * (i - 1)) > 0) {
      const double start = i == 1 ? 0.0 : D().dashEnds[i - 2];
      const double along = r.real4(kTextAlong + 4 * (i - 1));
      const double offset = stored != 0.0 ? along / stored * D().length : 0.0;
      place = static_cast<float>((start + D().dashEnds[i - 1]) / 2.0 + offset);
    }
    r.setReal4(kTextPlace + 4 * (i - 1), place);
  }
}

void Draw_Pattern_Segment(double x, double y) {
  Push_View_Mode(0);
  Suspend_Text_Transform(0);
  const int kept = Pen_State.colourCode;
  // Texts of the type turn the text direction along the segment; the text
  // entities drawn afterwards find it as it was.
  const Line_Type_Text_Direction_Kept direction;
  // The dashes of a pattern without texts are drawn together (a pen change
  // between a composite's components draws what is kept first).
  const yv::Line_Batch batch(!current().hasTexts() && A().textsPending == 0);
  if (!Is_Composite_Line_Type())
    drawPlainPatternSegment(x, y);
  else if (A().arcNumber != 0)
    Composite_Arc_Segment(x, y);
  else if (Composite_State.polyline != 0)
    Composite_Polyline_Segment(x, y);
  else
    Composite_Single_Segment(x, y);
  Pen_State.colourCode = kept;
  Suspend_Text_Transform(-1);
  Push_View_Mode(-1);
}

void Advance_Pattern_Phase(double x, double y, double z) {
  if (Display_State.recording != 0) Record_Display_Item(kListAdvance, x, y, z);
  double u = 0.0, v = 0.0;
  View_Project_Point(x, y, z, u, v);
  const double dx = u - D().x, dy = v - D().y;
  D().position += std::sqrt(dx * dx + dy * dy);
  if (D().length > 0.0) D().position = std::fmod(D().position, D().length);
  D().x = u;
  D().y = v;
}

void Pattern_Step(double x, double y, int state) {
  if (state != kDash) {
    Move_To(x, y);
    return;
  }
  const double a = D().dashEndAllowance;
  if (a <= 0.0) {
    Draw_Line_Segment(x, y);
    return;
  }
  // The dash drawn shorter by the allowance at each end; one too short for
  // that becomes a dot at its middle.
  const double px = View_Transform.lastWorld[0], py = View_Transform.lastWorld[1];
  const double dx = x - px, dy = y - py, len = std::sqrt(dx * dx + dy * dy);
  if (len > 2.0 * a) {
    const double f = a / len;
    Move_To(px + f * dx, py + f * dy);
    Draw_Line_Segment(x - f * dx, y - f * dy);
  } else {
    Move_To(px + dx / 2, py + dy / 2);
    Draw_Line_Segment(px + dx / 2, py + dy / 2);
  }
  Move_To(x, y);
}

void Fit_Pattern_To_Arc(int& result) {
  result = kNotFitted;
  double L = 0.0;
  Arc_Pattern_Length(A().arcNumber, L);
  const double P = D().length;
  if (!(L > 0.0 && P > kFitMinimum)) return;
  const int n = static_cast<int>(std::lround(L / P));
  if (L / P > 1.0) {
    D().length = L / n;
    D().textStretch = D().length / P;
    result = kFitted;
  } else {
    result = kTooShort;
  }
  A().repetitions = n;
}

namespace {
double distance(const double* a, const double* b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}
}  // namespace

void Arc_Pattern_Length(int n, double& length) {
  length = 0.0;
  const Arc_Points a = arcPoints(n);
  if (!a.valid) return;
  const double r = distance(a.c, a.s);
  bool full = false;
  const double sweep = a.sweep(full);
  length = r * sweep * a.ratio;
  if (full && a.ratio != 1.0)
    length = kPi * (1.5 * r * (a.ratio + 1.0) - std::sqrt(r * r * a.ratio));
  A().arcEnd[0] = a.e[0];
  A().arcEnd[1] = a.e[1];
}

int Is_Irregular_Arc(int n) {
  const Arc_Points a = arcPoints(n);
  if (!a.valid) return 0;
  if (std::fabs(a.ratio - 1.0) > 0.02) return 1;
  if (a.s[0] == a.e[0] && a.s[1] == a.e[1] && a.s[2] == a.e[2]) return 0;
  const double de = distance(a.c, a.e);
  if (de == 0.0) return 0;
  return std::fabs(distance(a.c, a.s) / de - 1.0) > 0.005 ? 1 : 0;
}

void Project_Point_XY(double x, double y, double z, double& px, double& py) {
  double tx = x, ty = y, tz = z;
  Transform_Point_4x4(View3D_State.currentMatrix, tx, ty, tz);
  px = tx;
  py = ty;
}

double Line_Type_Text_Scale() {
  return Pen_State.lineTypeScale * Drawing_Scale_Common.displayFactor;
}
