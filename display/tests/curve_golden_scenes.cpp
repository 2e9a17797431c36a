// Kept apart from the device fixture, whose records share names with the
// kernel's.
#include "display/tests/curve_golden_scenes.h"

#include <algorithm>
#include <bit>
#include <random>
#include <utility>
#include <vector>

#include "database/curve_record.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/curve_output.h"
#include "display/curve_ranges.h"
#include "display/curve_words.h"
#include "graphics/attribute_words.h"
#include "graphics/device_records.h"
#include "display/tests/arc_golden_scenes.h"
#include "display/draw_switches.h"
#include "display/entity_drawing.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "graphics/chord_run.h"
#include "graphics/device_primitives.h"
#include "graphics/pen_attributes.h"
#include "graphics/styled_drawing.h"
#include "graphics/world_coordinates.h"

namespace curvegolden {

namespace {

using Points = std::vector<std::pair<double, double>>;
constexpr int kMarkPen = 0;  // white

// A plus sign four units across, centred on the point. It changes the pen style and leaves it
// changed, and it flushes at its end, so a caller draws the curve first and the marks after it.
void mark(double x, double y) {
  Set_Pen_Style(kMarkPen, 0);
  Move_To_3D(x - 2, y, 0);
  Draw_To_3D(x + 2, y, 0);
  Move_To_3D(x, y - 2, 0);
  Draw_To_3D(x, y + 2, 0);
  flush_polyline();
}

// The kind and the layer are written into the loaded record, so Put_Curve has to follow before
// another curve is loaded; the drawing works from the curve's number, which is returned.
int curveOfWords(int kind, int pen, const std::vector<int>& words) {
  const int n = yv::test::makeCurve(words, pen);
  Load_Curve(n);
  Current.curve.rec.w[yv::curve::kKind] = kind;
  Current.curve.rec.w[yv::curve::kLayer] = 1;
  Put_Curve(n);
  return n;
}

// The curve through the points, drawn, and its points marked.
void curveThrough(int kind, int pen, const Points& points) {
  std::vector<int> words;
  for (const auto& [x, y] : points) words.push_back(yv::test::makePoint(x, y));
  Redraw_Curve(curveOfWords(kind, pen, words), 0);
  for (const auto& [x, y] : points) mark(x, y);
}

}  // namespace

void curveScene(int width, int height) {
  arcgolden::entityScene(width, height);
  Reset_Transforms();
  // Set after the scene and the transforms are reset, so that the curves, which curveOfWords puts
  // on layer 1, find their layer in the same state each time.
  for (int& state : Layer_Table.state) state = 1;
}

void drawEveryKind() {
  // Top row: smooth curves through their points.
  curveThrough(-1, 1, {{15, 170}, {45, 190}, {75, 160}, {95, 185}});  // free ends
  curveThrough(0, 2,
               {{115, 165}, {125, 180}, {160, 190}, {190, 175}, {205, 170}});  // end directions
  curveThrough(1, 3, {{240, 160}, {290, 165}, {280, 190}, {235, 188}});        // closed
  // Middle row: Bezier curves, the second with end handles.
  curveThrough(2, 4, {{15, 95}, {40, 140}, {80, 140}, {100, 95}});
  curveThrough(3, 5, {{115, 105}, {130, 130}, {180, 135}, {200, 100}});
  // B-splines of order 3 and, with end handles, 4.
  curveThrough(21, 6, {{220, 95}, {235, 140}, {265, 100}, {300, 140}});
  // Bottom row: a cubic B-spline with end handles and a polyline with an
  // arc by its centre, an arc by its bulge and a hidden stretch.
  curveThrough(35, 1, {{15, 20}, {30, 60}, {70, 70}, {90, 30}, {110, 25}});
  const int a = yv::test::makePoint(140, 20), b = yv::test::makePoint(180, 20),
            c = yv::test::makePoint(180, 40), d = yv::test::makePoint(200, 60),
            e = yv::test::makePoint(240, 60), f = yv::test::makePoint(270, 30),
            g = yv::test::makePoint(300, 30);
  using namespace yv::curve_words;
  // The arc from b to d about c starts at radius 20 and ends at about 28.3, so it is a spiral and
  // not a circle. The negated words hide the stretch from f to g.
  Redraw_Curve(
      curveOfWords(6, 2, {a, b, kArcEndBase + d, c, kArcEndBase + e, kBulgeBase - 7000000, -f, -g}),
      0);
  // The plain point numbers are used here, not the chain words with their added bases and signs,
  // so the arc's centre c and the hidden end g get marks too.
  for (int p : {a, b, c, d, e, f, g}) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    mark(x, y);
  }
}

// Draws the same curves either way, for comparing chords sent through the single draw with chords
// sent in runs. The state is cleared first so that nothing carries over from an earlier drawing;
// throughDrawTo stays as set here afterwards.
void drawEveryKindAcrossTheEdges(bool oneByOne) {
  Chord_Run_State = {};
  Chord_Run_State.throughDrawTo = oneByOne ? 1 : 0;
  Draw_Switches.entityVisible = 0;
  const Points points = {{-30, 20},  {40, 45},   {-20, 70},  {60, 95},   {350, 110}, {280, 135},
                         {345, 160}, {300, 230}, {150, 150}, {170, -40}, {200, 60}};
  const int kinds[] = {6, -1, 0, 1, 2, 3, 21, 31};
  for (int i = 0; i < 8; ++i) {
    Points shifted = points;
    // Each kind lies 4 units above the one before, the last one 28 above the first, so the
    // polylines and curves do not fall on the same points.
    for (auto& [x, y] : shifted) y += 4.0 * i;
    std::vector<int> words;
    for (const auto& [x, y] : shifted) words.push_back(yv::test::makePoint(x, y));
    Redraw_Curve(curveOfWords(kinds[i], 1, words), 0);
  }
  flush_polyline();
}

namespace {

// The count followed by x and y of each point still waiting: three points give seven numbers. It
// has to be read before flush_polyline sends them off.
std::vector<int> polylineBuffer() {
  std::vector<int> buffer = {Device_State.lineCount};
  for (int i = 0; i < Device_State.lineCount; ++i)
    buffer.insert(buffer.end(), {Device_State.lineX[static_cast<std::size_t>(i)],
                                 Device_State.lineY[static_cast<std::size_t>(i)]});
  return buffer;
}

// Where record appends. It must point at a stream before record is installed as the observer, as
// record does not check it.
std::vector<double>* recordedStream = nullptr;

// Four numbers per output: 0 for a move or 1 for a draw, then the coordinates.
void record(char what, double x, double y, double z) {
  recordedStream->insert(recordedStream->end(), {what == 'm' ? 0.0 : 1.0, x, y, z});
}

// Bits are kept instead of values so that a comparison tells -0 from +0 and finds a NaN equal to
// the same NaN.
void addBits(std::vector<std::uint64_t>& to, const double* values, int count) {
  for (int i = 0; i < count; ++i) to.push_back(std::bit_cast<std::uint64_t>(values[i]));
}

}  // namespace

Many_Curves_Drawn drawManyCurves(const Many_Curves& scene, bool apart) {
  Many_Curves_Drawn drawn;
  Chord_Run_State = {};
  yv::curvePiecesApart() = apart;
  Draw_Switches.entityVisible = 0;
  Draw_Switches.noCulling = scene.culled ? 0 : 1;
  // With the factor 1.6 on x, inside gives x from 16 to 304 and y from 10 to 190. Otherwise x runs
  // from -168 to 600, after the shift by 40 below, and y from -80 to 400.
  const double low = scene.inside ? 10.0 : -80.0, high = scene.inside ? 190.0 : 400.0;
  // A fixed seed, so two calls with the same scene and a different apart draw the same curves. Two
  // numbers are taken per point whatever the switches say, which keeps the sequence in step
  // between scenes.
  std::mt19937 rng(4142);
  std::uniform_real_distribution<double> coordinate(low, high);
  const int kinds[] = {-1, 0, 1, 2, 3, 21, 31, 35, 6, -1, 0, 1};
  int first = 0, last = 0;
  for (int c = 0; c < 36; ++c) {
    std::vector<int> words;
    double walkX = coordinate(rng) * 1.6, walkY = coordinate(rng);
    for (int i = 0; i < 20; ++i) {
      double x = coordinate(rng) * 1.6, y = coordinate(rng);
      if (scene.walk) {
        // A step of one fortieth of the way to the random point: from 100 towards 300 goes to 105.
        // Neighbouring points stay close and the chords short.
        walkX += (x - walkX) / 40.0;
        walkY += (y - walkY) / 40.0;
        x = walkX;
        y = walkY;
      }
      if (scene.tiny && i < 2) x = y = i == 0 ? 0.0 : 1e-22;
      // The tiny points are not shifted: 1e-22 - 40 is exactly -40 in a double, and the two would
      // become one.
      const int p = yv::test::makePoint(scene.inside || (scene.tiny && i < 2) ? x : x - 40.0, y);
      // Points 4, 11 and 18 of the twenty carry the break sign.
      words.push_back(scene.hidden && i % 7 == 4 ? -p : p);
    }
    const int n = curveOfWords(kinds[c % 12], 1 + c % 7, words);
    Load_Curve(n);
    // The line type goes into the same word as the layer, so it is set after curveOfWords has
    // written that word.
    if (scene.lineType != 0)
      Set_Attribute_Line_Type(Current.curve.rec.w[yv::curve::kLayer], scene.lineType);
    // Every fourth curve stays unturned. Curve 5 gets 0.5 for all three angles, curve 6 gets 0.6
    // for the first and 0 for the others. An angle takes two words of the record, hence the step
    // of 2.
    for (int i = 0; scene.turned && c % 4 != 0 && i < 3; ++i)
      Current.curve.rec.setDbl(yv::curve::kAngles + 2 * i, i == 0 || c % 4 == 1 ? 0.1 * c : 0.0);
    Put_Curve(n);
    first = first == 0 ? n : first;
    last = n;
  }
  if (scene.fine) Drawing_Scale_Common.fastDraw = 1;
  int status = 0;
  // Drawn once unobserved, the curves have their extents: those inside
  // the view are drawn whole the next time.
  if (scene.redrawn) Draw_Curve_Range(first, last, status);
  // Set only after the first drawing, so the stream holds the last one alone. An observer keeps
  // the chords from being gathered, so it is installed only when the scene asks for it.
  recordedStream = &drawn.stream;
  if (scene.recorded) yv::curveOutputObserver() = record;
  Draw_Curve_Range(first, last, status);
  Drawing_Scale_Common.fastDraw = 0;
  yv::curveOutputObserver() = nullptr;
  recordedStream = nullptr;
  yv::curvePiecesApart() = false;
  drawn.buffer = polylineBuffer();
  flush_polyline();
  // The extents are read after the drawing, which stores them, and each curve is loaded in turn
  // because Current holds one at a time.
  for (int n = first; n <= last; ++n) {
    Load_Curve(n);
    addBits(drawn.extents, Current.curve.rec.extents(yv::curve::kExtents).v, 6);
  }
  return drawn;
}

// Calls set between chords already kept and the next move, so the buffer shows whether the kept
// chords and the new ones come out alike with the pieces apart or not. It is read after the block,
// since the end of the run hands the chords over.
std::vector<int> moveAfterKeptChords(double x, double y, void (*set)(), bool apart) {
  Chord_Run_State = {};
  Draw_Switches.entityVisible = 1;
  yv::curvePiecesApart() = apart;
  Set_Pen_Style(1, 0);
  Curve_Draw_State.penDown = 1;
  {
    const yv::Curve_Chord_Run run(true);
    Curve_Move_To(1, 20.0, 30.0, 0.0);
    const double xyz[] = {60.0, 40.0, 0.0, 90.0, 70.0, 0.0};
    Curve_Draw_Run(2, xyz, 0);
    set();
    Curve_Move_To(2, x, y, 0.0);
    Curve_Draw_To(150.0, 40.0, 0.0, 0);
  }
  yv::curvePiecesApart() = false;
  std::vector<int> buffer = polylineBuffer();
  flush_polyline();
  return buffer;
}

Joined_Chord_Drawn drawJoinedChord(const Joined_Chord_Case& c, Joined_Chord_Way way) {
  Chord_Run_State = {};
  Draw_Switches.entityVisible = 1;
  Set_Pen_Style(1, 0);
  Reset_Transforms();
  if (c.plane != nullptr) {
    // Placed after Reset_Transforms, which would otherwise switch the plane off again.
    std::copy_n(c.plane, yv::transform::kMatrixWords, yv::transformMatrix(10));
    yv::transformPairOn(yv::transform::kCurvePair) = 1;
  }
  Curve_Draw_State_Record& s = Curve_Draw_State;
  s.penDown = 1;
  s.extentsOn = 1;
  // Empty extents: the even places are maxima and the odd ones minima, so the first point replaces
  // both.
  for (int i = 0; i < 6; i += 2) {
    s.extents.v[i] = -1e30;
    s.extents.v[i + 1] = 1e30;
  }
  int joined = 0;
  {
    const yv::Curve_Chord_Run run(true);
    // Declared after the chord run and so ended before it: the pieces are closed while the run
    // still keeps chords.
    const yv::Curve_Piece_Run pieces;
    Curve_Move_To(1, 20.0, 30.0, 0.0);
    Curve_Draw_To(60.0, 40.0, 0.0, 0);
    Curve_Draw_To(90.0, 70.0, 0.0, 0);
    if (c.flushed) yv::flushCurvePieces();
    c.set();
    const int count = static_cast<int>(c.to.size());
    std::vector<const double*> ends;
    // Pointers into c.to itself; a copy of p in the loop would leave them dangling.
    for (const auto& p : c.to) ends.push_back(p.data());
    if (way == Joined_Chord_Way::kTogether)
      joined = yv::keepJoinedChords(c.from, ends.data(), count);
    // Together, the loop takes up after the leading chords that were joined. One by one, a chord
    // is offered only while all before it were joined; after the first refusal the rest go by move
    // and draw.
    for (int i = joined; i < count; ++i) {
      const double* from = i == 0 ? c.from : ends[i - 1];
      if (way == Joined_Chord_Way::kOneByOne && joined == i && yv::keepJoinedChord(from, ends[i])) {
        ++joined;
        continue;
      }
      Curve_Move_To(2, from[0], from[1], from[2]);
      Curve_Draw_To(ends[i][0], ends[i][1], ends[i][2], 0);
      yv::endCurvePiece();
    }
    // Starts wherever the chords before it left the pen, so a wrong last point would show in the
    // buffer.
    Curve_Draw_To(170.0, 60.0, 0.0, 0);
  }
  Joined_Chord_Drawn drawn{joined, {}, polylineBuffer()};
  addBits(drawn.numbers, s.extents.v, 6);
  addBits(drawn.numbers, s.previous, 3);
  addBits(drawn.numbers, View_Transform.lastWorld, 2);
  drawn.numbers.insert(drawn.numbers.end(),
                       {static_cast<std::uint64_t>(View_Transform.devicePen[0]),
                        static_cast<std::uint64_t>(View_Transform.devicePen[1]),
                        static_cast<std::uint64_t>(Chord_Run_State.directPoints)});
  // Put back after the results are gathered, whether or not c.set touched them, so that the next
  // case starts clear.
  s.extentsOn = 0;
  s.penDown = 0;
  yv::curveOutputObserver() = nullptr;
  yv::curvePiecesApart() = false;
  Reset_Transforms();
  flush_polyline();
  return drawn;
}

}  // namespace curvegolden
