// The kit's run of a HATCH: boundary paths with vertices or edges, pattern
// lines and seed points as the entity holds them (data/dwgkit/
// write_hatch_fixture.py), and cut or garbled hatches that end where their
// groups end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dwgkit/hatch_runs.h"
#include "platform/tests/dwgkit_support.h"

namespace {

using namespace pl;

// A drawing that does not load gives an empty list, which the tests catch by asking for two runs
// before they index.
std::vector<adHatchRun> hatchesOf(const std::string& file) {
  std::vector<adHatchRun> out;
  pltest::Drawing dwg(adDrawingLoad((std::string(YV_TEST_DATA) + "/dwgkit/" + file).c_str()));
  if (!dwg) return out;
  for (const pltest::Entity& e : pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1))) {
    adHatchRun run;
    // False for entities that are no hatch, so these are passed over and the runs keep the order
    // of the model space.
    if (adHatchGet(e.header, e.record, &run)) out.push_back(run);
  }
  return out;
}

// Both files are held to the same numbers, so the run must not depend on the release it was read
// from.
class DwgKitHatchFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(DwgKitHatchFixture, PolylinePathsKeepVerticesBulgesAndSeeds) {
  const std::vector<adHatchRun> runs = hatchesOf(GetParam());
  ASSERT_EQ(runs.size(), 2u);
  const adHatchRun& h = runs[0];
  EXPECT_EQ(h.pattern, "SOLID");
  EXPECT_EQ(h.solid, 1);
  EXPECT_EQ(h.declaredpaths, 2);
  ASSERT_EQ(h.paths.size(), 2u);
  const adHatchPath& outer = h.paths[0];
  EXPECT_EQ(outer.flags & 3, 3);  // external polyline
  EXPECT_EQ(outer.hasbulge, 1);
  EXPECT_EQ(outer.closed, 1);
  ASSERT_EQ(outer.vertices.size(), 4u);
  // x, y and bulge of each vertex. The bulge is the tangent of a quarter of the arc's angle,
  // negative for clockwise: 0.5 is an arc of about 106 degrees from the second vertex to the
  // third, -0.25 one of about 56 degrees from the last back to the first.
  const double want[4][3] = {{0, 0, 0}, {10, 0, 0.5}, {10, 10, 0}, {0, 10, -0.25}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(outer.vertices[i].x, want[i][0]) << i;
    EXPECT_DOUBLE_EQ(outer.vertices[i].y, want[i][1]) << i;
    EXPECT_DOUBLE_EQ(outer.vertices[i].bulge, want[i][2]) << i;
  }
  EXPECT_EQ(h.paths[1].vertices.size(), 3u);
  // A polyline path fills its vertices and leaves the edges empty; the edge paths of the second
  // hatch are read from the edges.
  EXPECT_TRUE(h.paths[1].edges.empty());
  ASSERT_EQ(h.seeds.size(), 2u);
  EXPECT_DOUBLE_EQ(h.seeds[1].x, 5);
  EXPECT_DOUBLE_EQ(h.seeds[1].y, 5);
  EXPECT_TRUE(h.lines.empty());
}

TEST_P(DwgKitHatchFixture, EdgePathsKeepEveryEdgeTypeAndThePattern) {
  const std::vector<adHatchRun> runs = hatchesOf(GetParam());
  ASSERT_EQ(runs.size(), 2u);
  const adHatchRun& h = runs[1];
  EXPECT_EQ(h.pattern, "ANSI31");
  EXPECT_EQ(h.solid, 0);
  ASSERT_EQ(h.paths.size(), 3u);
  const std::vector<adHatchEdge>& e = h.paths[0].edges;
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].type, AD_HATCH_LINE);
  EXPECT_DOUBLE_EQ(e[0].end.x, 10);
  EXPECT_EQ(e[1].type, AD_HATCH_ARC);
  EXPECT_DOUBLE_EQ(e[1].centre.y, 5);
  EXPECT_DOUBLE_EQ(e[1].radius, 5);
  // Degrees, as the file has them. Counterclockwise from 270 to 90 passes through 0: with centre y
  // 5 and radius 5, a half circle from y 0 up to y 10.
  EXPECT_DOUBLE_EQ(e[1].startangle, 270);
  EXPECT_DOUBLE_EQ(e[1].endangle, 90);
  EXPECT_EQ(e[1].ccw, 1);
  EXPECT_EQ(e[2].type, AD_HATCH_ELLIPSE);
  EXPECT_DOUBLE_EQ(e[2].majoraxis.x, 5);
  // For an ellipse this field holds the ratio of the minor to the major axis, not a length: with a
  // major axis of 5, 0.5 makes the minor one 2.5.
  EXPECT_DOUBLE_EQ(e[2].radius, 0.5);
  EXPECT_DOUBLE_EQ(e[2].endangle, 180);
  const std::vector<adHatchEdge>& cw = h.paths[1].edges;
  ASSERT_EQ(cw.size(), 2u);
  // Clockwise edges keep their direction as a flag of 0.
  EXPECT_EQ(cw[0].ccw, 0);
  EXPECT_EQ(cw[1].ccw, 0);
  EXPECT_DOUBLE_EQ(cw[1].majoraxis.y, 2);
  const std::vector<adHatchEdge>& s = h.paths[2].edges;
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].type, AD_HATCH_SPLINE);
  EXPECT_EQ(s[0].degree, 3);
  // A spline has as many knots as control points plus degree plus one: 4 + 3 + 1 = 8.
  EXPECT_EQ(s[0].knots.size(), 8u);
  ASSERT_EQ(s[0].control.size(), 4u);  // the fit points of 2010 are not control points
  EXPECT_DOUBLE_EQ(s[0].control[3].x, 4);
  EXPECT_DOUBLE_EQ(s[0].control[3].y, 3);
  EXPECT_EQ(s[1].rational, 1);
  // One weight for each of the three control points.
  EXPECT_EQ(s[1].weights, (std::vector<double>{1, 0.5, 1}));
  EXPECT_EQ(s[1].control.size(), 3u);
  EXPECT_DOUBLE_EQ(h.patternangle, 30);
  EXPECT_DOUBLE_EQ(h.patternscale, 2);
  ASSERT_EQ(h.lines.size(), 1u);
  // The lines of ANSI31 run at 45 degrees. The stored line already includes the pattern angle, 45
  // + 30 = 75, so it must not be turned by that angle again.
  EXPECT_DOUBLE_EQ(h.lines[0].angle, 75);
  EXPECT_NE(h.lines[0].offset.x, 0);
}

INSTANTIATE_TEST_SUITE_P(Releases, DwgKitHatchFixture,
                         ::testing::Values("hatch_paths_ac1015.dxf", "hatch_paths_ac1024.dxf"));

std::string group(int code, const std::string& value) {
  return std::to_string(code) + "\n" + value + "\n";
}

// The run of one HATCH of the given groups (after its layer), through the
// kit's DXF reader.
bool runOf(const std::string& body, adHatchRun& run) {
  // The smallest drawing that will do: an ENTITIES section with one HATCH on layer 0. The body is
  // put in as it is, so a case can stop after any group.
  const std::string text =
      "0\nSECTION\n2\nENTITIES\n0\nHATCH\n8\n0\n" + body + "0\nENDSEC\n0\nEOF\n";
  pltest::Drawing dwg = pltest::loadText(text);
  if (!dwg) return false;
  const auto model = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1));
  // Also false when the reader did not keep exactly one entity, so a dropped hatch fails the case.
  return model.size() == 1 && adHatchGet(model[0].header, model[0].record, &run);
}

TEST(DwgKitHatchRun, CutAndGarbledHatchesEndWhereTheirGroupsEnd) {
  // Declares two paths, more than several of the cases go on to give.
  const std::string head = group(2, "X") + group(70, "0") + group(91, "2");
  const std::string line =
      group(72, "1") + group(10, "0") + group(20, "0") + group(11, "1") + group(21, "0");
  // The edges list has one number per expected path: {} is no path at all, {0} a path without
  // edges. In the case of type 9, the line and the unknown edge make 2; the 10 and the line behind
  // it are passed over, and the next 92 starts the second path with its 1 edge. What follows
  // decides, not the declared counts: 1000000 paths and 999999 edges still give one of each.
  const struct {
    const char* label;
    std::string body;
    std::vector<int> edges;  // edges per path
    int lastType;            // of the first path's last edge
  } cases[] = {
      {"declared counts far above what follows",
       group(2, "X") + group(70, "0") + group(91, "1000000") + group(92, "1") +
           group(93, "999999") + line,
       {1},
       1},
      {"cut after the path count", head, {}, 0},
      {"an edge type 9 ends the path's edges and is kept",
       head + group(92, "1") + group(93, "3") + line + group(72, "9") + group(10, "5") + line +
           group(97, "0") + group(92, "0") + group(93, "1") + line + group(97, "0"),
       {2, 1},
       9},
      {"edge groups before any edge type",
       head + group(92, "1") + group(10, "4") + group(40, "2"),
       {0},
       0},
      {"a path cut in the middle of a spline",
       head + group(92, "1") + group(93, "1") + group(72, "4") + group(94, "3") + group(95, "4") +
           group(96, "2") + group(40, "0") + group(10, "1"),
       {1},
       4},
      {"a negative path count and no 92", group(91, "-3") + line + group(97, "0"), {}, 0},
  };
  for (const auto& c : cases) {
    adHatchRun run;
    ASSERT_TRUE(runOf(c.body, run)) << c.label;
    // Fatal, because the loop below indexes the paths by the expected list.
    ASSERT_EQ(run.paths.size(), c.edges.size()) << c.label;
    for (std::size_t i = 0; i < c.edges.size(); ++i)
      EXPECT_EQ(static_cast<int>(run.paths[i].edges.size()), c.edges[i]) << c.label << " " << i;
    // Cases without a path or an edge have no last type to compare, and back() on an empty list is
    // undefined.
    if (!run.paths.empty() && !run.paths[0].edges.empty()) {
      const std::vector<adHatchEdge>& first = run.paths[0].edges;
      EXPECT_EQ(first.back().type, c.lastType) << c.label;
    }
  }
}

TEST(DwgKitHatchRun, OtherEntitiesGiveNoRun) {
  pltest::Drawing dwg = pltest::loadText(
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n");
  ASSERT_TRUE(dwg);
  const auto model = pltest::entitiesOf(dwg.get(), adIsSpaceBlock(dwg.get(), 1));
  ASSERT_EQ(model.size(), 1u);
  adHatchRun run;
  // Filled beforehand to show that the call empties the run even when it returns false, so nothing
  // of an earlier hatch is left in it.
  run.pattern = "kept?";
  EXPECT_FALSE(adHatchGet(model[0].header, model[0].record, &run));
  EXPECT_TRUE(run.pattern.empty());
  // A null run is allowed and gives false.
  EXPECT_FALSE(adHatchGet(model[0].header, model[0].record, nullptr));
}

}  // namespace
