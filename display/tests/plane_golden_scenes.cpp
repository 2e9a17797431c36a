// Kept apart from the device fixture, whose records share names with the
// kernel's.
#include "display/tests/plane_golden_scenes.h"

#include <cmath>
#include <vector>

#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/packed_pairs.h"
#include "database/pens.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/symbol_makers.h"
#include "database/utilities.h"
#include "display/entity_drawing.h"
#include "display/symbol_fill.h"
#include "geometry/view_records.h"
#include "graphics/styled_drawing.h"
#include "graphics/tests/kernel_view.h"
#include "graphics/tests/pattern_fixture.h"

namespace planegolden {

namespace {

// Draws the pictures for the golden tests by storing points and planes in the global drawing
// tables and passing each plane to the plane drawer. planeScene has to run first, as it clears the
// drawing and sets up the view, pens and layers that the scenes rely on. Each scene then builds
// its planes and draws them at once, so later planes lie over earlier ones. drawTiltedPlane also
// replaces the view, and drawSymbolFill swaps global callbacks and puts the defaults back at its
// end.
int point(double x, double y, double z = 0.0) {
  int n = 0;
  Store_Point(x, y, z, n, 0.01);
  return n;
}

// Packs both choices into one code word: code(1, 0) is a fill without hatch, code(0, 8) a hatch
// without fill.
int code(int fill, int hatch) {
  int word = 0;
  Join_Halves(word, fill, hatch);
  return word;
}

int plane(const std::vector<int>& words, int pen, int codeWord, double scale = 0.0) {
  int failed = 0, n = 0;
  New_Plane_Numbers(1, failed, n);
  Load_Plane(n);
  // The record is emptied before its extents are reset; the other way round, zeroing would wipe
  // the reset extents.
  Current.plane.rec.zero(0, yv::plane::kWords);
  Current.plane.rec.resetExtents(yv::plane::kExtents);
  Current.plane.rec.w[yv::plane::kStyle] = pen;
  Current.plane.rec.w[yv::plane::kKindHatch] = codeWord;
  Current.plane.rec.setDbl(yv::plane::kFactor, scale);
  // Stores the edited record from the shared Current.plane; until then the changes are in that
  // working copy.
  Put_Plane(n);
  // The chain of plane n is reached through its number plus the plane offset.
  int node = n + Chains.planeOffset;
  for (int w : words) Append_Chain_Word(w, node);
  // A zero word closes the chain.
  Append_Chain_Word(0, node);
  return n;
}

std::vector<int> box(double x0, double y0, double x1, double y1) {
  const int a = point(x0, y0);
  // The number a comes first and last, so the outline is closed by the same point and not by a
  // second one at the same place.
  return {a, point(x1, y0), point(x1, y1), point(x0, y1), a};
}

void draw(int n) {
  int status = 0;
  Draw_Plane_Entity(n, 0, status);
}

}  // namespace

void planeScene(int width, int height) {
  yv::test::clearDrawingState();
  yv::test::useBuiltInLineTypes();
  yv::test::onePixelPerUnitView(width, height);
  Draw_Switches.entityVisible = 1;
  yv::test::plainPenState();
  yv::resetPenTables();
  for (int& state : Layer_Table.state) state = 1;
}

void drawFills() {
  // The three boxes overlap in drawing order: the second covers the first over x 90 to 150 and y
  // 60 to 120, where the first shows through, and the third runs across the right end of the
  // second.
  draw(plane(box(20, 20, 150, 120), 1, code(1, 0)));
  // Fill style 5 lets half the pixels through.
  draw(plane(box(90, 60, 220, 170), 2, code(5, 0)));
  draw(plane(box(180, 30, 300, 100), 3, yv::plane::kPlain));
}

void drawHatches() {
  // The last two entries cross two hatches by adding the second code times 40: 8 + 40 * 4 = 168 is
  // hatch 8 crossed with hatch 4.
  const int hatches[8] = {8, 1, 3, 4, 25, 33, 8 + 40 * 4, 1 + 40 * 2};
  for (int i = 0; i < 8; ++i) {
    // Four columns 77 apart hold boxes 66 wide, the last ending at 10 + 231 + 66 = 307 of 320. The
    // first four stand in the upper row, the rest in the lower.
    const double x = 10 + 77.0 * (i % 4), y = i < 4 ? 110 : 15;
    draw(plane(box(x, y, x + 66, y + 75), 1 + i % 6, code(0, hatches[i]), 2.0));
  }
}

void drawHoleWithArcs() {
  // Outer loop: a straight bottom, a circle's arc up the right side, a
  // bulge arc over the top, straight down the left.
  for (int k = 0; k < 2; ++k) {
    const double dx = 160.0 * k;
    const int a = point(dx + 20, 20), b = point(dx + 120, 20), c = point(dx + 120, 120),
              d = point(dx + 20, 120);
    // The circle is centred midway between b and c, so the right side is a half circle of radius
    // 50.
    const int arc = yv::test::makeCircle(point(dx + 120, 70), b, c);
    // The bulge is the tangent of a quarter of the arc's angle, so pi / 8 means 90 degrees. It is
    // stored as ten-millionths above 370000000: 0.4142136 gives 374142136.
    const int bulge =
        370000000 + static_cast<int>(std::lround(std::tan(3.141592653589793 / 8) * 1e7));
    const std::vector<int> hole = box(dx + 50, 50, dx + 80, 90);
    // A negative point number is followed by the word for the edge leading to it: the circle for
    // c, the bulge for d. The pair of the hole's first point and -32000 jumps to the next loop
    // without an edge.
    std::vector<int> words = {a, b, -c, arc, -d, bulge, a, -hole[0], -32000};
    // Walked backwards, the anticlockwise box becomes clockwise, against the direction of the
    // outer loop.
    for (auto it = hole.rbegin(); it != hole.rend(); ++it) words.push_back(*it);
    draw(plane(words, 1 + 3 * k, k == 0 ? code(1, 0) : code(0, 1 + 40 * 2), 2.0));
  }
}

void drawCurveEdge() {
  for (int k = 0; k < 2; ++k) {
    const double dx = 160.0 * k;
    const int a = point(dx + 20, 30), b = point(dx + 140, 30), c = point(dx + 140, 110),
              m = point(dx + 80, 170), d = point(dx + 20, 110);
    // A smooth curve with free ends from c over m to d.
    const int curve = yv::test::makeCurve({c, m, d}, 1);
    Load_Curve(curve);
    // Changed in the shared working record between Load_Curve and Put_Curve, so the plane drawn
    // below finds the stored curve already smooth.
    Current.curve.rec.w[yv::curve::kKind] = -1;
    Current.curve.rec.w[yv::curve::kLayer] = 1;
    Put_Curve(curve);
    // The edge from c to d follows the curve. Its number is negative, whereas the circle in
    // drawHoleWithArcs is entered as a positive number.
    const std::vector<int> words = {a, b, c, -d, -curve, a};
    draw(plane(words, 2 + 3 * k, k == 0 ? code(1, 0) : code(0, 1 + 40 * 2), 2.0));
    if (k == 1) draw(plane(words, 6, yv::plane::kPlain));
  }
}

void drawSymbolFill() {
  const int k = yv::test::symbolAt(0, 0);
  yv::test::giveSymbolText(k, "AB");
  Load_Symbol(k);
  Pack_Milli_Pair(Current.symbol.rec.w[yv::symbol::kSlantSpacing], 0.5, 0.0);
  // 0.5236 radians is 30 degrees; the text callback below turns its frames by the same angle.
  Pack_Scale_Pair(Current.symbol.rec.w[yv::symbol::kDirection], std::cos(0.5236), std::sin(0.5236));
  Put_Symbol(k);
  // Fixed measures keep the picture independent of any font.
  yv::symbolFillCalls().measure = [](int, yv::Symbol_Fill_Measures& m) {
    m = {16, 8, {40, 40, 0}, 16, 8, 0, 0};
  };
  // Each copy: the frame of its text along the symbol's direction.
  yv::symbolFillCalls().text = [](const char*, int, double x, double y, double, double w, double h,
                                  int, int&) {
    const double c = std::cos(0.5236), s = std::sin(0.5236);
    const double corner[5][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}};
    for (int i = 0; i < 5; ++i) {
      // Turns the corner offset by 30 degrees about the start of the text: (w, 0) lands at x + w *
      // c, y + w * s.
      const double px = x + corner[i][0] * c - corner[i][1] * s;
      const double py = y + corner[i][0] * s + corner[i][1] * c;
      if (i == 0)
        Move_To_3D(px, py, 0);
      else
        Draw_To_3D(px, py, 0);
    }
  };
  const int a = point(30, 20), b = point(290, 40), c = point(250, 180), d = point(60, 150);
  // A fill code of 1000 plus the symbol's number selects that symbol as the filling.
  const int n = plane({a, b, c, d, a}, 2, code(1000 + k, 0));
  draw(n);
  draw(plane({a, b, c, d, a}, 3, yv::plane::kPlain));
  // The callbacks are global, so the defaults must return before another scene draws.
  yv::symbolFillCalls() = yv::Symbol_Fill_Calls{};
}

void drawTiltedPlane() {
  // The view turned 60 degrees about x after 30 about z, about (160, 100).
  const double az = 0.5236, ax = 1.0472;
  const double cz = std::cos(az), sz = std::sin(az), cx = std::cos(ax), sx = std::sin(ax);
  // The product of the turn about x and the turn about z, with the z turn applied first.
  const double r[3][3] = {{cz, -sz, 0}, {cx * sz, cx * cz, -sx}, {sx * sz, sx * cz, cx}};
  const double centre[3] = {160, 100, 0};
  yv::test::parallelView(r, centre, centre);
  // A plane rising along x, a hatched one standing upright beside it.
  const int a = point(90, 40, 0), b = point(200, 40, 60), c = point(200, 150, 60),
            d = point(90, 150, 0);
  draw(plane({a, b, c, d, a}, 1, code(1, 0)));
  // All four points have y = 40, so this plane would be a mere line seen straight down z; the
  // turned view opens it up.
  const int e = point(220, 40, 0), f = point(280, 40, 0), g = point(280, 40, 90),
            h = point(220, 40, 90);
  draw(plane({e, f, g, h, e}, 2, code(0, 8 + 40 * 4), 2.0));
  draw(plane({a, b, c, d, a}, 3, yv::plane::kPlain));
}

}  // namespace planegolden
