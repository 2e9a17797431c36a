// A hatch plane's own extended data may name its fill: a "FILL" value of 0
// or more replaces the fill code of the plane (and its pattern half), any
// other value leaves the plane as the hatch made it.
#include <gtest/gtest.h>

#include <string>

#include "database/entities.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "exchange/curve_accessors.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_point_store.h"
#include "exchange/import_readers.h"
#include "exchange/attribute_tags.h"
#include "exchange/hatch_loops.h"
#include "exchange/tests/reader_fixture.h"

namespace {

using yv::test::drawing;
using yv::test::groups;

// The plane gets its fill from state left by the reader: lineWith reads one line so that its
// extended data become the data in hand, and Dxf_Boundary_Plane then builds a plane while they are
// still there.
class BoundaryPlaneFill : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    connectHooks(true);  // the attribute names pass through the text slots
    rdwg_tags_clear();
  }
  // The hatch table, fill code, pending flag and tags are globals, so they are reset here or one
  // test's values would reach the next.
  void TearDown() override {
    Rdwg_Hatch = {};
    Dxf_Import_State.xdataFillCode = 0;
    Rdwg_Entity_Words.pendingRecord = 0;
    rdwg_tags_clear();
    ReaderTest::TearDown();
  }
  // A line in hand whose own data are the texts given.
  void lineWith(const std::string& xdata) {
    // Group 1001 names the application and opens the extended data, so it comes last here and the
    // caller's 1000 strings follow it directly.
    const std::string line = groups({{0, "LINE"},
                                     {8, "0"},
                                     {10, "0"},
                                     {20, "0"},
                                     {30, "0"},
                                     {11, "1"},
                                     {21, "0"},
                                     {31, "0"},
                                     {1001, "YORVANE"}}) +
                             xdata;
    open(drawing(line, {}, {{"0", 7, 0}}, {"YORVANE"}));
    rdwg_scan_regapps();
    for (int i = 0; i < 20 && next() != ITYPE_LINE;) ++i;
  }
  // Stores (x, y, 0) and returns the number it got, which the hatch edges use to name their ends.
  static int point(double x, double y) {
    const double p[3]{x, y, 0};
    int n = 0, status = 0;
    Dxf_Store_Points(p, &n, 1, status, 100);
    return n;
  }
};

TEST_F(BoundaryPlaneFill, AFillValueInTheOwnDataReplacesTheFillCode) {
  struct Case {
    const char* what;
    std::string xdata;
    int kindWord;
  };
  // The pattern sits in the upper half of the word, so pattern 11 with fill code 0 is 11 << 16 =
  // 720896. A valid FILL replaces the whole word: FILL=5 leaves 5, not 720896 + 5. FILL=0 must
  // still count as a value and clear the pattern.
  const Case cases[] = {
      {"fill 5", groups({{1000, "FILL=5"}}), 5},
      {"fill 0", groups({{1000, "FILL=0"}}), 0},
      {"no fill named", groups({{1000, "ROLE=plate"}}), 11 << 16},
      {"a fill that is no number", groups({{1000, "FILL=dense"}}), 11 << 16},
      {"a negative fill", groups({{1000, "FILL=-3"}}), 11 << 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingForFiles();
    lineWith(c.xdata);
    // Without this check the last three cases would pass even if no data had been read, since they
    // expect the unchanged word.
    ASSERT_NE(Rdwg_Entity_Words.attributeBlob, 0) << "the line's own data was not found";
    Rdwg_Entity_Words.pendingRecord = 1;
    // With fill mode 0 the boundary makes no plane.
    Dxf_Import_State.fillMode = 1;
    Rdwg_Hatch = {};
    Rdwg_Hatch.pattern = 11;
    const int a = point(0, 0), b = point(4, 0), d = point(4, 4);
    Rdwg_Hatch_Row r;
    // The third side returns to the first point, so the triangle is a closed loop.
    for (const auto& [s, e] : {std::pair{a, b}, std::pair{b, d}, std::pair{d, a}}) {
      Rdwg_Hatch_Edge edge;
      edge.start = s, edge.end = e, edge.kind = yv::hatch_edge::kStraight;
      r.edges.push_back(edge);
    }
    Rdwg_Hatch.rows = {r};
    int status = 0, mode = 1, lineFlag = 0;
    Dxf_Boundary_Plane(status, mode, lineFlag);
    ASSERT_EQ(Last_Entity.kind, yv::dxf_entity::kPlane);
    Load_Plane(Last_Entity.number);
    EXPECT_EQ(Current.plane.rec.w[yv::plane::kKindHatch], c.kindWord);
    if (Dwg_Handle_Table.drawing) adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
  }
}

}  // namespace
