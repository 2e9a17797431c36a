// The spline-fit POLYLINE reader on drawings ezdxf wrote
// (data/write_spline_fixture.py): the frame control points or the fitted
// vertices handed out, the width state, the wide polyline's vertex array,
// and vertex lists cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/curve_accessors.h"
#include "exchange/curve_readers.h"
#include "exchange/import_readers.h"
#include "exchange/spline_readers.h"
#include "exchange/tests/spline_reader_fixture.h"

namespace yv::test {
namespace {

// Puts the entity walk on a POLYLINE's first VERTEX, runs rdwg_read_splinefit from there and
// checks the globals it fills. Order matters: onPolylineOf stores the header's flags and widths,
// the reader then consumes the vertices, and after that handOut can fetch points. Data goes
// through Rdwg_Polyline, Rdwg_Fit_Vertices, Rdwg_Vertices and Rdwg_Spline, so every case starts
// from a freshly opened drawing. Drawings come from the fixture files or are spelled out group by
// group through splineFit.
class SplineFitPolylines : public SplineReaderTest {
 protected:
  // Walks model space to the POLYLINE on the layer and reads its header
  // words as the header reader leaves them: the current entity is its
  // first VERTEX. False when there is none.
  bool onPolylineOf(const std::string& layer) {
    // onFirst also stores the entity list in Rdwg_Traversal, which the next line picks up to go on
    // from the POLYLINE found.
    if (!onFirst(AD_ENT_POLYLINE)) return false;
    adEntList* list = Rdwg_Traversal.list;
    adenhd* h = rdwg_entity_header();
    adEntityRecord* r = rdwg_entity_record();
    do {
      // In a do-while, continue jumps to the condition, so this still moves on to the next entity
      // and cannot loop forever on one.
      if (h->enttype != AD_ENT_POLYLINE) continue;
      // Resolves the layer name of the entity in hand; without it the comparison below would see
      // the name left by an earlier entity.
      rdwg_entity_common();
      if (Rdwg_Resolved.layerName != layer) continue;
      Rdwg_Polyline = {};
      // The header words must be copied before the step to the VERTEX, since adEntListNext writes
      // the next entity into the same h and r.
      Rdwg_Polyline.flags = r->flag[0];
      Rdwg_Polyline.startWidth = r->real[0];
      Rdwg_Polyline.endWidth = r->real[1];
      Rdwg_Current_Item.base[3] = r->real[0];
      // A start width up to 1e-6 counts as no width, so constantWidth keeps the 0 it got from the
      // reset above.
      if (r->real[0] > 1e-6) Rdwg_Polyline.constantWidth = 1;
      return adEntListNext(list, h, r) && h->enttype == AD_ENT_VERTEX;
    } while (adEntListNext(list, h, r));
    return false;
  }
  // What one handout gave. The points lie three reals each, and more starts at -1 so that a call
  // that leaves it unset cannot pass for "none left" (0).
  struct Handed_Out {
    int mode = 0;
    int count = 0;
    std::vector<double> points;
    int more = -1;
  };
  // Fetches the points, then asks separately whether fitted vertices remain. The second question
  // has to follow the fetch: before it the answer is 1, after it 0 for a single curve. The words
  // the tests do not look at go into locals and are dropped.
  static Handed_Out handOut() {
    Handed_Out out;
    double rotation[3];
    int layer, pen, style, width, more = -1, error = -1;
    double defaultWidth = 0;
    rdwg_get_fit_points(rotation, out.points, out.count, layer, pen, style, width, defaultWidth,
                        more, error, out.mode);
    // A failed expectation in here is reported but does not stop the calling test, which still
    // gets the struct.
    EXPECT_EQ(error, 0);
    rdwg_more_fit_vertices(out.more);
    return out;
  }
};

TEST_F(SplineFitPolylines, FramePointsOrFittedVerticesAreHandedOut) {
  struct Case {
    const char* file;
    const char* layer;
    int mode;
    int count;
    double firstX, lastX;
  };
  // 5 frame control points: handed out while the fitted vertices are
  // fewer than 4 for each (16 < 20), else the fitted vertices (20).
  const Case cases[] = {
      {"splines_ac1015.dxf", "FRAME_5_FIT_16", 16, 5, 0, 20},
      {"splines_ac1015.dxf", "FRAME_5_FIT_20", 8, 20, 0, 20},
      {"splines_ac1009.dxf", "FRAME_5_FIT_16", 16, 5, 0, 20},
      {"splines_ac1009.dxf", "FRAME_5_FIT_20", 8, 20, 0, 20},
  };
  for (const Case& c : cases) {
    open(fixtureText(c.file));
    ASSERT_TRUE(onPolylineOf(c.layer)) << c.file << " " << c.layer;
    int error = 0;
    ASSERT_EQ(rdwg_read_splinefit(error), 0) << c.file << " " << c.layer;
    EXPECT_EQ(error, 0);
    // The reader stops with SEQEND as the current entity and does not step past it.
    EXPECT_EQ(rdwg_entity_header()->enttype, AD_ENT_SEQEND) << c.file << " " << c.layer;
    // The array holds both kinds of vertex: 16 fitted and 5 frame points make 21, 20 and 5 make
    // 25.
    EXPECT_EQ(Rdwg_Fit_Vertices.count, c.count == 5 ? 21 : 25) << c.file << " " << c.layer;
    int more = 0;
    rdwg_more_fit_vertices(more);
    EXPECT_EQ(more, 1);
    const Handed_Out out = handOut();
    EXPECT_EQ(out.mode, c.mode) << c.file << " " << c.layer;
    ASSERT_EQ(out.count, c.count) << c.file << " " << c.layer;
    ASSERT_EQ(out.points.size(), static_cast<std::size_t>(3 * c.count));
    EXPECT_NEAR(out.points.front(), c.firstX, 1e-9) << c.file << " " << c.layer;
    // The last point's x stands three reals before the end of the flat list.
    EXPECT_NEAR(out.points[out.points.size() - 3], c.lastX, 1e-9) << c.file << " " << c.layer;
    EXPECT_EQ(out.more, 0) << "one curve: no fitted vertices left";
    adCloseFile(Dwg_Handle_Table.drawing);
    // Cleared so that the global does not keep pointing at the closed drawing while the next case
    // opens its own.
    Dwg_Handle_Table.drawing = nullptr;
  }
}

TEST_F(SplineFitPolylines, AWidePolylineBecomesTheVertexArrayWithItsWidths) {
  for (const char* file : {"splines_ac1015.dxf", "splines_ac1009.dxf"}) {
    open(fixtureText(file));
    ASSERT_TRUE(onPolylineOf("WIDE_FIT")) << file;
    int error = 0;
    ASSERT_EQ(rdwg_read_splinefit(error), 0) << file;
    EXPECT_EQ(Rdwg_Polyline.constantWidth, 1) << file;
    EXPECT_EQ(Rdwg_Polyline.tapering, 0) << file;
    // The 6 fitted vertices, not the 5 frame points.
    ASSERT_EQ(Rdwg_Vertices.count, 6) << file;
    // Six fitted vertices spaced 4 apart run from x = 0 to x = 20, and each carries the width 0.5
    // at both ends.
    for (int i = 0; i < 6; ++i) {
      const Rdwg_Vertex& v = Rdwg_Vertices.entries[static_cast<std::size_t>(i)];
      EXPECT_NEAR(v.x, 4.0 * i, 1e-9) << file << " " << i;
      EXPECT_DOUBLE_EQ(v.startWidth, 0.5) << file << " " << i;
      EXPECT_DOUBLE_EQ(v.endWidth, 0.5) << file << " " << i;
    }
    EXPECT_EQ(Rdwg_Polyline.segmentPosition, 0);
    adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
  }
}

// A spline-fit POLYLINE of the given header groups, its vertices (x, flags
// and the width groups) and what ends it.
struct Vertex_Text {
  // Only x varies between vertices; splineFit gives them all y = 1 and z = 0.
  double x;
  int flags;
  std::string widths;
};
// The header text follows the POLYLINE's own groups, so a case can add flags or an extrusion
// there. An empty end leaves the vertex list without a SEQEND.
std::string splineFit(const std::string& header, const std::vector<Vertex_Text>& vertices,
                      const std::string& end) {
  std::string text =
      groups({{0, "POLYLINE"}, {8, "0"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}}) + header;
  for (const Vertex_Text& v : vertices)
    text += groups({{0, "VERTEX"},
                    {8, "0"},
                    {10, std::to_string(v.x)},
                    {20, "1"},
                    {30, "0"},
                    {70, std::to_string(v.flags)}}) +
            v.widths;
  return text + end;
}

// These headers carry no width, so the width state has to come from the vertices. Equal widths
// throughout give constantWidth; one vertex that differs, or has none after wide ones, gives
// tapering instead. A list that ends at another entity or at the end of the entities still reads
// without error.
TEST_F(SplineFitPolylines, WidthStateAndTheListsEnd) {
  const std::string seqend = groups({{0, "SEQEND"}, {8, "0"}});
  const std::string wide = groups({{40, "1.0"}, {41, "1.0"}});
  const std::string taper = groups({{40, "1.0"}, {41, "2.0"}});
  struct Case {
    const char* label;
    std::string text;
    int fitVertices;  // in the fit-vertex array
    int constant, tapering;
    int arrayCount;  // the polyline vertex array (widths only)
  };
  const Case cases[] = {
      {"no widths", splineFit(groups({{70, "4"}}), {{0, 8, ""}, {1, 8, ""}, {2, 8, ""}}, seqend), 3,
       0, 0, 0},
      {"constant widths",
       splineFit(groups({{70, "4"}}), {{0, 8, wide}, {1, 8, wide}, {2, 8, wide}}, seqend), 3, 1, 0,
       3},
      {"a tapering vertex",
       splineFit(groups({{70, "4"}}), {{0, 8, wide}, {1, 8, taper}, {2, 8, wide}}, seqend), 3, 0, 1,
       3},
      {"a vertex without widths after wide ones",
       splineFit(groups({{70, "4"}}), {{0, 8, wide}, {1, 8, ""}, {2, 8, ""}}, seqend), 3, 0, 1, 3},
      // Closed: the first fitted vertex and the first frame point again.
      {"closed", splineFit(groups({{70, "5"}}), {{0, 8, ""}, {1, 8, ""}, {5, 16, ""}}, seqend), 5,
       0, 0, 0},
      {"no SEQEND before the next entity",
       splineFit(groups({{70, "4"}}), {{0, 8, ""}, {1, 8, ""}}, "") +
           groups({{0, "POINT"}, {8, "0"}, {10, "7"}, {20, "7"}}),
       2, 0, 0, 0},
      {"no entity after the last vertex",
       splineFit(groups({{70, "4"}}), {{0, 8, ""}, {1, 0, ""}}, ""), 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    open(drawing(c.text));
    ASSERT_TRUE(onPolylineOf("0")) << c.label;
    int error = 0;
    ASSERT_EQ(rdwg_read_splinefit(error), 0) << c.label;
    EXPECT_EQ(error, 0) << c.label;
    EXPECT_EQ(Rdwg_Fit_Vertices.count, c.fitVertices) << c.label;
    EXPECT_EQ(Rdwg_Polyline.constantWidth, c.constant) << c.label;
    EXPECT_EQ(Rdwg_Polyline.tapering, c.tapering) << c.label;
    // An arrayCount of 0 means that the array is not checked, not that it must be empty.
    if (c.arrayCount) { EXPECT_EQ(Rdwg_Vertices.count, c.arrayCount) << c.label; }
    adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
  }
}

// Of the flags 0, 16, 0, 8, 16 the two zeros are stored as 8. That makes three fitted vertices,
// given through the argument, and two frame points, given as the return value.
TEST_F(SplineFitPolylines, AVertexWithoutFlagsCountsAsFitted) {
  open(drawing(splineFit(groups({{70, "4"}}),
                         {{0, 0, ""}, {1, 16, ""}, {2, 0, ""}, {3, 8, ""}, {4, 16, ""}},
                         groups({{0, "SEQEND"}, {8, "0"}}))));
  ASSERT_TRUE(onPolylineOf("0"));
  int error = 0;
  ASSERT_EQ(rdwg_read_splinefit(error), 0);
  int fitted = 0;
  EXPECT_EQ(rdwg_count_fit_vertices(fitted), 2);
  EXPECT_EQ(fitted, 3);
  EXPECT_EQ(Rdwg_Fit_Vertices.entries[0].flags, 8);
  EXPECT_EQ(Rdwg_Fit_Vertices.entries[2].flags, 8);
}

// For +X the object axes x, y, z run along world Y, Z and X, so (2, 1, 0.5) becomes 2 along Y, 1
// along Z and 0.5 along X: (0.5, 2, 1).
TEST_F(SplineFitPolylines, AnExtrudedPolylineIsTakenIntoTheWorld) {
  struct Case {
    const char* label;
    std::string extrusion;
    double x, y, z;  // the vertex (2, 1, 0.5) in the world
    bool rotated;
  };
  const Case cases[] = {
      {"no extrusion", "", 2, 1, 0.5, false},
      // Seen from below the object x axis runs along world -x.
      {"extrusion -Z", groups({{210, "0"}, {220, "0"}, {230, "-1"}}), -2, 1, -0.5, true},
      {"extrusion +X", groups({{210, "1"}, {220, "0"}, {230, "0"}}), 0.5, 2, 1, true},
  };
  for (const Case& c : cases) {
    // The vertex is written out by hand because splineFit would fix its z at 0, and a height is
    // needed to show where the extrusion axis goes.
    open(drawing(splineFit(groups({{70, "4"}}) + c.extrusion, {}, "") + groups({{0, "VERTEX"},
                                                                                {8, "0"},
                                                                                {10, "2"},
                                                                                {20, "1"},
                                                                                {30, "0.5"},
                                                                                {70, "8"},
                                                                                {0, "SEQEND"},
                                                                                {8, "0"}})));
    ASSERT_TRUE(onPolylineOf("0")) << c.label;
    int error = 0;
    ASSERT_EQ(rdwg_read_splinefit(error), 0) << c.label;
    ASSERT_EQ(Rdwg_Fit_Vertices.count, 1) << c.label;
    const Rdwg_Fit_Vertex& v = Rdwg_Fit_Vertices.entries[0];
    EXPECT_NEAR(v.x, c.x, 1e-12) << c.label;
    EXPECT_NEAR(v.y, c.y, 1e-12) << c.label;
    EXPECT_NEAR(v.z, c.z, 1e-12) << c.label;
    const double* a = Rdwg_Entity_Words.angles;
    // The angles are tested for being set at all, not for their values.
    EXPECT_EQ(a[0] != 0 || a[1] != 0 || a[2] != 0, c.rotated) << c.label;
    adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
  }
}

TEST_F(SplineFitPolylines, TheWordsOfASplineReadBeforeDoNotCarryOver) {
  // An open SPLINE of 13 control points: degree 5, its repeats kept once.
  std::string controls;
  for (int i = 0; i < 13; ++i)
    controls += groups({{10, std::to_string(i)}, {20, std::to_string(i % 2)}, {30, "0"}});
  open(drawing(groups({{0, "SPLINE"}, {8, "0"}, {71, "3"}}) + controls +
               splineFit(groups({{70, "4"}}), {{0, 8, ""}, {1, 8, ""}, {2, 8, ""}},
                         groups({{0, "SEQEND"}, {8, "0"}}))));
  ASSERT_EQ(next(), ITYPE_SPLINE);
  // These two make sure that the SPLINE really left values other than those expected at the end;
  // otherwise the test would prove nothing.
  ASSERT_EQ(Rdwg_Spline.degree, 5);
  ASSERT_EQ(Rdwg_Spline.keepRepeatsOnce, 1);
  // The walk starts again at the head of model space, so it does not matter that next() has
  // already moved on.
  ASSERT_TRUE(onPolylineOf("0"));
  int error = 0;
  ASSERT_EQ(rdwg_read_splinefit(error), 0);
  int degree = 0;
  rdwg_get_spline_degree(degree);
  EXPECT_EQ(degree, 3);
  EXPECT_EQ(Rdwg_Spline.keepRepeatsOnce, 0);
}

}  // namespace
}  // namespace yv::test
