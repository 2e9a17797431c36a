// Polygon and polyface meshes as the face accessor hands them out.
#include <gtest/gtest.h>

#include "exchange/tests/polyline_fixture.h"

namespace yv::test {
namespace {

// One face as rdwg_face_out handed it over. The two lists run in parallel: flags[i] belongs to
// corners[i].
struct Face {
  std::vector<Xyz> corners;
  std::vector<int> flags;
  int error = 0;
};

class MeshReaders : public PolylineTest {
 protected:
  // Every face of the mesh in hand.
  static std::vector<Face> faces() {
    std::vector<Face> out;
    int more = 1;
    // Since more starts at 1, at least one face is asked for: a mesh without faces yields one Face
    // without corners, not an empty vector. The bound of 1000 ends the loop should more never drop
    // to 0.
    while (more && out.size() < 1000) {
      Face f;
      int count = 0, layer, pen, style, width, pending;
      rdwg_face_out(count, layer, pen, style, width, more, f.error, pending);
      EXPECT_EQ(style, 0);
      // Corners are numbered from 1. rdwg_face_corner takes a corner number but no face, so the
      // corners have to be fetched before the next rdwg_face_out call.
      for (int i = 1; i <= count; ++i) {
        double xyz[3];
        int flag = 0;
        rdwg_face_corner(i, xyz, flag);
        f.corners.push_back({xyz[0], xyz[1], xyz[2]});
        f.flags.push_back(flag);
      }
      out.push_back(f);
    }
    return out;
  }
};

// The 3 x 4 meshes of the fixture, vertex (m, n) at (n, m, m n).
TEST_F(MeshReaders, PolygonMeshesOpenAndClosed) {
  struct Case {
    const char* layer;
    // With M = 3 and N = 4 an open mesh has 2 x 3 = 6 cells. Closing N makes it 2 x 4 = 8, closing
    // M 3 x 3 = 9, and closing both 3 x 4 = 12.
    std::size_t faces;
    std::vector<Xyz> last;
  };
  // The corners of a cell go (m, n), (m+1, n), (m+1, n+1), (m, n+1). The last open cell starts at
  // m = 1, n = 2, which is the point (2, 1, 2); where a direction is closed, the index after the
  // last one is 0.
  const Case cases[] = {
      {"MESH_OPEN", 6, {{2, 1, 2}, {2, 2, 4}, {3, 2, 6}, {3, 1, 3}}},
      // Closed in N: each row's last cell goes back to column 0.
      {"MESH_CLOSED_N", 8, {{3, 1, 3}, {3, 2, 6}, {0, 2, 0}, {0, 1, 0}}},
      // Closed in M: the last row joins the first.
      {"MESH_CLOSED_M", 9, {{2, 2, 4}, {2, 0, 0}, {3, 0, 0}, {3, 2, 6}}},
      {"MESH_CLOSED_MN", 12, {{3, 2, 6}, {3, 0, 0}, {0, 0, 0}, {0, 2, 0}}},
  };
  for (const Case& c : cases) {
    openFixture();
    ASSERT_EQ(seek(c.layer), ITYPE_POLYGON_MESH) << c.layer;
    const std::vector<Face> got = faces();
    ASSERT_EQ(got.size(), c.faces) << c.layer;
    // The first cell touches no closing seam, so its corners are the same in all four meshes.
    expectPoints(got.front().corners, {{0, 0, 0}, {0, 1, 0}, {1, 1, 1}, {1, 0, 0}}, c.layer);
    expectPoints(got.back().corners, c.last, c.layer);
    for (const Face& f : got) EXPECT_EQ(f.error, 0) << c.layer;
  }
}

TEST_F(MeshReaders, PolyfaceFacesAndInvisibleEdges) {
  openFixture();
  ASSERT_EQ(seek("PFACE"), ITYPE_POLYFACE_MESH);
  const std::vector<Face> got = faces();
  // An ASSERT and not an EXPECT, because the lines below index the faces directly.
  ASSERT_EQ(got.size(), 3u);
  expectPoints(got[0].corners, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, "quad");
  expectPoints(got[2].corners, {{0, 0, 0}, {4, 4, 0}, {0, 4, 0}}, "triangle");
  // Index -4 on the third corner: the edge from it is invisible.
  EXPECT_EQ(got[2].flags, (std::vector<int>{0, 0, 4}));
  EXPECT_EQ(got[0].flags, (std::vector<int>{0, 0, 0, 0}));

  // A face naming a vertex beyond the stored ones is not made.
  openFixture();
  ASSERT_EQ(seek("PFACE_BEYOND"), ITYPE_POLYFACE_MESH);
  const std::vector<Face> beyond = faces();
  // The bad face still takes its place in the sequence, with its error set and no corners, and the
  // face after it is whole. Callers have to look at the error of each face.
  ASSERT_EQ(beyond.size(), 2u);
  EXPECT_EQ(beyond[0].error, 1);
  EXPECT_TRUE(beyond[0].corners.empty());
  EXPECT_EQ(beyond[1].error, 0);
  EXPECT_EQ(beyond[1].corners.size(), 3u);
}

// The counts are passed as text, so a case can give whatever it likes, including negative numbers.
// In flags, 16 makes a polygon mesh, 17 one that is also closed in M, and 64 a polyface mesh, for
// which m and n count vertices and faces.
std::string meshHeader(int flags, const std::string& m, const std::string& n) {
  return groups({{0, "POLYLINE"},
                 {8, "0"},
                 {66, "1"},
                 {10, "0"},
                 {20, "0"},
                 {30, "0"},
                 {70, std::to_string(flags)},
                 {71, m},
                 {72, n}});
}
// The vertices fill rows of two: vertex 3 lies at (1, 1). Polyface coordinate vertices need the
// flags 192, while 128 alone marks a face record.
std::string meshVertices(int count, int flags = 64) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += groups({{0, "VERTEX"},
                    {8, "0"},
                    {10, std::to_string(i % 2)},
                    {20, std::to_string(i / 2)},
                    {30, "0"},
                    {70, std::to_string(flags)}});
  return text;
}
const std::string kSeqend = groups({{0, "SEQEND"}, {8, "0"}});
// Follows each mesh as a marker: getting it from next() shows that the reader found the end of the
// mesh.
const std::string kLine =
    groups({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}});

// Counts from the file that the vertices do not bear out: the mesh is
// skipped or cut short, never read past its vertices; the entity after
// it is read.
TEST_F(MeshReaders, HostileMeshCounts) {
  Dxf_Import_Settings.chainLines = 0;
  struct Case {
    const char* label;
    std::string mesh;
    int faces;  // -1: skipped
  };
  // Seven vertices in rows of two make three whole rows, hence 2 faces, and the seventh vertex is
  // left over. Six vertices also make three rows; although that mesh is closed in M, a mesh cut
  // short gets no closing row, so it has 2 faces and not 3. With N = 3, four vertices do not fill
  // even two rows, and the mesh is skipped.
  const Case cases[] = {
      {"huge M and N", meshHeader(16, "2000000000", "2000000000") + meshVertices(4) + kSeqend, -1},
      {"N below 2", meshHeader(16, "4", "1") + meshVertices(4) + kSeqend, -1},
      {"negative M", meshHeader(16, "-3", "2") + meshVertices(4) + kSeqend, -1},
      {"first rows incomplete", meshHeader(16, "2", "3") + meshVertices(4) + kSeqend, -1},
      {"rows run out", meshHeader(16, "1000000", "2") + meshVertices(7) + kSeqend, 2},
      {"closed in M, rows run out", meshHeader(17, "1000000", "2") + meshVertices(6) + kSeqend, 2},
  };
  for (const Case& c : cases) {
    open(drawing(c.mesh + kLine));
    // A skipped mesh does not show up as an entity of its own, so the first call already returns
    // the line.
    const int code = next();
    if (c.faces < 0) {
      EXPECT_EQ(code, ITYPE_LINE) << c.label;
      continue;
    }
    ASSERT_EQ(code, ITYPE_POLYGON_MESH) << c.label;
    EXPECT_EQ(static_cast<int>(faces().size()), c.faces) << c.label;
    EXPECT_EQ(next(), ITYPE_LINE) << c.label;
  }
}

TEST_F(MeshReaders, HostilePolyfaceIndices) {
  const std::string face = groups({{0, "VERTEX"},
                                   {8, "0"},
                                   {10, "0"},
                                   {20, "0"},
                                   {30, "0"},
                                   {70, "128"},
                                   {71, "1"},
                                   {72, "-2000000000"},
                                   {73, "3"}});
  // The index 0 in group 74 adds no corner, so this face is a triangle. The minus sign of -3 only
  // hides an edge; the vertex meant is number 3.
  const std::string good = groups({{0, "VERTEX"},
                                   {8, "0"},
                                   {10, "0"},
                                   {20, "0"},
                                   {30, "0"},
                                   {70, "128"},
                                   {71, "1"},
                                   {72, "2"},
                                   {73, "-3"},
                                   {74, "0"}});
  open(drawing(meshHeader(64, "3", "2") + meshVertices(3, 192) + face + good + kSeqend));
  ASSERT_EQ(next(), ITYPE_POLYFACE_MESH);
  const std::vector<Face> got = faces();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].error, 1);
  EXPECT_TRUE(got[0].corners.empty());
  EXPECT_EQ(got[1].corners.size(), 3u);
  EXPECT_EQ(got[1].flags, (std::vector<int>{0, 0, 4}));
  // A polyface of coordinate vertices alone has no face.
  open(drawing(meshHeader(64, "3", "0") + meshVertices(3, 192) + kSeqend));
  ASSERT_EQ(next(), ITYPE_POLYFACE_MESH);
  const std::vector<Face> none = faces();
  // This is the single Face that faces() stores before it first looks at more.
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(none[0].corners.empty());
}

}  // namespace
}  // namespace yv::test
