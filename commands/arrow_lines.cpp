// Line > Add Special > Arrow Line (+ Circle): a leader of two segments from
// a start point, square to the local axes first, then to the arrow's tip,
// which carries an arrow terminator; optionally a circle round the start.
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "commands/arrow_lines.h"
#include "commands/circle_storing.h"
#include "commands/line_commands_handlers.h"
#include "commands/line_points.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/utilities.h"
#include "geometry/drawing_scale.h"
#include "geometry/local_axes.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/text_bridges.h"

namespace {

constexpr int kTitle = 266, kKindOneLabel = 2254, kKindTwoLabel = 2255, kSizeLabel = 3343;
constexpr int kRadiusLabel = 3340, kSideLabel = 3341;
constexpr int kStartPrompt = 452, kCornerPrompt = 442, kTipPrompt = 411, kSpecialColour = 2836;
constexpr int kExitBox = -1, kCheckBox = 1, kReal = 3;
constexpr int kKindOneItem = 1, kKindTwoItem = 2;

// The dialog values, kept between runs.
struct Arrow_Settings {
  double kindOne = 1, kindTwo = 0, size = 3, radius = 0, otherSide = 0;
};
Arrow_Settings g_settings;
YV_ENGINE_RESET_HOOK([] { g_settings = Arrow_Settings{}; });

using Xyz = yv::line_points::Position;
using yv::line_points::storeWorldPoint;

Xyz position(int point) {
  Xyz p;
  Get_Point_Xyz(point, p.x, p.y, p.z);
  return p;
}

Xyz local(Xyz p) {
  World_To_Local(p.x, p.y, p.z);
  return p;
}

Xyz world(Xyz p) {
  Local_To_World(p.x, p.y, p.z);
  return p;
}

// False when the dialog was cancelled.
bool askSettings() {
  for (;;) {
    const int kinds[5] = {kExitBox, kExitBox, kReal, kReal, kCheckBox};
    const int labels[5] = {kKindOneLabel, kKindTwoLabel, kSizeLabel, kRadiusLabel, kSideLabel};
    double values[5] = {g_settings.kindOne, g_settings.kindTwo, g_settings.size, g_settings.radius,
                        g_settings.otherSide};
    std::string texts[5] = {"+-", "+-", "+-", "+-", "+-"};
    const double ranges[10] = {0, 0, 0, 0, 0.5, 8, 0, 1e6, 0, 0};
    int result = 0;
    Option_Dialog(kTitle, 5, kinds, labels, values, texts, 1, ranges, result);
    yvDlgCloseOptions();
    if (result < 0) return false;
    g_settings.size = values[2];
    g_settings.radius = values[3];
    g_settings.otherSide = values[4];
    if (result == kKindOneItem || result == kKindTwoItem) {
      const bool one = result == kKindOneItem;
      g_settings.kindOne = one ? 1 : 0;
      g_settings.kindTwo = one ? 0 : 1;
      g_settings.size = one ? 3 : 1;
      continue;
    }
    return true;
  }
}

// A position asked after the message; false when cancelled.
bool askPoint(int message, Xyz& p) {
  Show_Message(message);
  int number = 0, status = 0;
  Get_Point(number, p.x, p.y, p.z, status);
  return status <= 2;
}

// The circle of the given radius round A, starting on the side away from
// the first segment (or towards C when there is none); its start point.
int circleAt(int a, int b, Xyz c, double radius, bool otherSide) {
  const Xyz pa = position(a);
  Xyz e;
  if (a == b) {
    const double d = std::hypot(std::hypot(c.x - pa.x, c.y - pa.y), c.z - pa.z);
    const double k = d > 0 ? radius / d : 0;
    e = {pa.x + k * (c.x - pa.x), pa.y + k * (c.y - pa.y), pa.z + k * (c.z - pa.z)};
  } else {
    const Xyz la = local(pa), lb = local(position(b));
    double sigma = lb.x < la.x ? -1 : 1;
    if (otherSide) sigma = -sigma;
    e = world({la.x + sigma * radius, la.y, la.z});
  }
  const int start = storeWorldPoint(e);
  int segments = 0, circle = 0;
  Add_Arc_Centre_Ends(a, start, start, 0, 0, segments, 0, circle, 0);
  return start;
}

// The segment from a to b with the arrow terminator at b.
void addArrowSegment(int a, int b, int terminator) {
  int style = 0, colour = 0;
  Current_Style_Word(style, colour);
  int arrowColour = colour;
  if (arrowColour >= yv::kFirstSymbolType && arrowColour <= yv::kLastSymbolType) {
    Show_Message(kSpecialColour);
    arrowColour = 0;
  }
  int low = 0, high = 0, arrowStyle = 0;
  Split_Halves_Unsigned(style, low, high);
  Join_Halves_2(arrowStyle, low, terminator);
  Set_Pen_Style(arrowStyle, arrowColour);
  const int pair[2] = {a, b};
  int line = 0, status = 0;
  Add_Line(pair, line, status);
  Set_Pen_Style(style, colour);
}

// One arrow; false when the command ends.
bool addArrow(int terminator, double radius, bool otherSide) {
  Show_Message(kStartPrompt);
  Journal_Step(0);
  int number = 0, status = 0;
  Xyz pa;
  Get_Point(number, pa.x, pa.y, pa.z, status);
  if (status > 2) return false;
  const int a = storeWorldPoint(pa);
  Set_Pick_Mode(1);
  Rubber_Band_From(pa.x, pa.y, pa.z);
  Xyz pb;
  if (!askPoint(kCornerPrompt, pb)) return false;
  // The first segment runs along one of the local axes.
  const Xyz la = local(position(a));
  Xyz lb = local(pb);
  if (std::abs(la.x - lb.x) > std::abs(la.y - lb.y))
    lb.y = la.y;
  else
    lb.x = la.x;
  pb = world(lb);
  Rubber_Band_From(pb.x, pb.y, pb.z);
  const int b = storeWorldPoint(pb);
  Xyz pc;
  const bool tip = askPoint(kTipPrompt, pc);
  Set_Pick_Mode(0);
  if (!tip) return false;
  const int c = storeWorldPoint(pc);
  int start = a;
  if (radius > 0) start = circleAt(a, b, position(c), radius, otherSide);
  if (a != b) yv::line_points::joinWithCurrentPen(start, b);
  addArrowSegment(a == b ? start : b, c, terminator);
  return true;
}

}  // namespace

int yv::arrow::terminatorCode(int kind, int sizeCode) {
  const int shapes[2] = {0, kind}, sizes[2] = {3, sizeCode};
  int code = 0;
  Pack_Text_Style(code, shapes, sizes);
  return code;
}

int yv::arrow::sizeCode(double size) {
  int s = static_cast<int>(std::lround(size - 0.25));
  if (size - s > 0.24) s += 9;
  return s;
}

void Arrow_Line_Command() {
  Set_Aux_Style_Code(0);
  Show_Message(kTitle);
  if (askSettings()) {
    const int kind = g_settings.kindOne == 1 ? yv::arrow::kKindOneShape : yv::arrow::kKindTwoShape;
    // A circle smaller than the drawing can show is left out.
    const double radius =
        g_settings.radius < Drawing_Scale_Common.baseScale / 2 ? 0 : g_settings.radius;
    const int terminator = yv::arrow::terminatorCode(kind, yv::arrow::sizeCode(g_settings.size));
    while (addArrow(terminator, radius, g_settings.otherSide == 1)) {}
  }
  Rubber_Band_Off();
  Restore_Attributes();
  Set_Pick_Mode(0);
}
