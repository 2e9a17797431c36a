// The vertex runs of lightweight polylines and multilines, from records
// built by hand: groups out of the usual order, missing widths, declared
// counts that lie.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dwgkit/entity_runs.h"

namespace pl {
namespace {

adGroup real(int code, double value) { return adGroup{code, {}, value, 0}; }
adGroup integer(int code, std::int64_t value) { return adGroup{code, {}, 0, value}; }

adEntityRecord recordOf(std::vector<adGroup> groups) {
  adEntityRecord r;
  r.groups = std::move(groups);
  return r;
}

adenhd headerOf(const std::string& name) {
  adenhd h;
  h.dxfname = name;
  return h;
}

TEST(DwgkitRuns, LightweightPolylineVertices) {
  struct Case {
    const char* label;
    std::vector<adGroup> groups;
    int flags;
    std::int32_t declared;
    std::vector<adLwplineVertex> vertices;
  };
  const Case cases[] = {
      {"plain",
       {integer(90, 2), integer(70, 0), real(10, 1), real(20, 2), real(10, 3), real(20, 4)},
       0,
       2,
       {{1, 2, 0, 0, 0}, {3, 4, 0, 0, 0}}},
      // Widths and bulges belong to the vertex in hand, in any order
      // after its group 10; a vertex without them has 0.
      {"widths and bulges out of order",
       {real(10, 0), real(42, 0.5), real(20, 1), real(41, 3), real(10, 5), real(20, 6), real(40, 2),
        integer(70, 129), integer(90, 1)},
       AD_LWPLINE_CLOSED | AD_LWPLINE_PLINEGEN | AD_LWPLINE_BULGES | AD_LWPLINE_WIDTHS,
       1,
       {{0, 1, 0, 3, 0.5}, {5, 6, 2, 0, 0}}},
      // Groups before the first vertex have no vertex to go to.
      {"stray vertex groups first",
       {real(20, 9), real(42, 1), real(10, 7), real(20, 8), real(43, 1.5), real(38, 4)},
       AD_LWPLINE_CONSTWIDTH,
       0,
       {{7, 8, 0, 0, 0}}},
      {"no vertices, a count of a million", {integer(90, 1000000)}, 0, 1000000, {}},
  };
  for (const Case& c : cases) {
    adLwplineRun run;
    ASSERT_TRUE(adLwplineGet(headerOf("LWPOLYLINE"), recordOf(c.groups), &run)) << c.label;
    EXPECT_EQ(run.flags, c.flags) << c.label;
    EXPECT_EQ(run.declaredcount, c.declared) << c.label;
    ASSERT_EQ(run.vertices.size(), c.vertices.size()) << c.label;
    for (std::size_t i = 0; i < run.vertices.size(); ++i) {
      const adLwplineVertex& got = run.vertices[i];
      const adLwplineVertex& want = c.vertices[i];
      EXPECT_DOUBLE_EQ(got.x, want.x) << c.label << " " << i;
      EXPECT_DOUBLE_EQ(got.y, want.y) << c.label << " " << i;
      EXPECT_DOUBLE_EQ(got.startwidth, want.startwidth) << c.label << " " << i;
      EXPECT_DOUBLE_EQ(got.endwidth, want.endwidth) << c.label << " " << i;
      EXPECT_DOUBLE_EQ(got.bulge, want.bulge) << c.label << " " << i;
    }
  }
  adLwplineRun run;
  ASSERT_TRUE(adLwplineGet(headerOf("LWPOLYLINE"),
                           recordOf({real(43, 1.5), real(38, 4), real(10, 0), real(20, 0)}), &run));
  EXPECT_DOUBLE_EQ(run.constwidth, 1.5);
  EXPECT_DOUBLE_EQ(run.elevation, 4);
}

TEST(DwgkitRuns, MultilineVertices) {
  // Element parameters (74, 41, 75, 42) between the vertices are passed
  // over; the count of 72 is what the file says, the run what it holds.
  const adEntityRecord record =
      recordOf({integer(71, 2), integer(72, 99), integer(73, 2), real(11, 1),   real(21, 2),
                real(31, 3),    real(12, 1),     real(22, 0),    real(32, 0),   real(13, 0),
                real(23, 1),    real(33, 0),     integer(74, 2), real(41, 0.5), real(41, 0.25),
                integer(75, 1), real(42, 7),     real(11, 4),    real(21, 5),   real(31, 6)});
  adMlineRun run;
  ASSERT_TRUE(adMlineGet(headerOf("MLINE"), record, &run));
  EXPECT_EQ(run.flags, 2);
  EXPECT_EQ(run.declaredcount, 99);
  EXPECT_EQ(run.lines, 2);
  ASSERT_EQ(run.vertices.size(), 2u);
  EXPECT_DOUBLE_EQ(run.vertices[0].point.z, 3);
  EXPECT_DOUBLE_EQ(run.vertices[0].mitre.y, 1);
  EXPECT_DOUBLE_EQ(run.vertices[0].direction.x, 1);
  EXPECT_DOUBLE_EQ(run.vertices[1].point.x, 4);
  EXPECT_DOUBLE_EQ(run.vertices[1].point.y, 5);
  EXPECT_DOUBLE_EQ(run.vertices[1].point.z, 6);
}

TEST(DwgkitRuns, RecordsOfOtherKinds) {
  const adEntityRecord record = recordOf({real(10, 1), real(20, 2), real(11, 3)});
  adLwplineRun lw;
  lw.vertices.resize(3);
  EXPECT_FALSE(adLwplineGet(headerOf("LINE"), record, &lw));
  EXPECT_TRUE(lw.vertices.empty());
  adMlineRun ml;
  EXPECT_FALSE(adMlineGet(headerOf("LWPOLYLINE"), record, &ml));
  EXPECT_TRUE(ml.vertices.empty());
  EXPECT_FALSE(adMlineGet(headerOf("MLINE"), record, nullptr));
}

}  // namespace
}  // namespace pl
