// Shadow volumes of faces: the front triangles, back caps and side quads of
// plain faces and faces with holes, positions within 1e-6 sharing an entry,
// the list chosen by the light's side, the far copies pushed away from the
// light, an unchanged light rewriting nothing, faces that cannot be used,
// and the volume drawn in one call.
#include "viewer/shadow_volume.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "viewer/tests/offscreen_glut.h"

namespace vz {
namespace {

using Position = std::array<float, 3>;
using Edge = std::pair<Position, Position>;

ShadowMesh meshOf(std::vector<Position> points, std::vector<std::vector<std::vector<int>>> faces) {
  ShadowMesh mesh;
  for (const Position& p : points) mesh.vertices.insert(mesh.vertices.end(), p.begin(), p.end());
  mesh.faces = std::move(faces);
  return mesh;
}

// The unit square, and the 3 x 3 square with a 1 x 1 hole in its middle.
ShadowMesh square() {
  return meshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{{0, 1, 2, 3}}});
}
ShadowMesh squareWithHole() {
  return meshOf(
      {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}, {1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}},
      {{{0, 1, 2, 3}, {4, 5, 6, 7}}});
}

Position at(const ShadowFace& face, std::int32_t entry) {
  const float* p = &face.vertices[static_cast<std::size_t>(entry) * 3];
  return {p[0], p[1], p[2]};
}

Edge unordered(Position a, Position b) { return a < b ? Edge{a, b} : Edge{b, a}; }

// The edges the side quads stand on (their near edges), without direction.
std::set<Edge> sideEdges(const ShadowFace& face, std::size_t frontTriangles) {
  std::set<Edge> edges;
  for (std::size_t t = 6 * frontTriangles; t < face.front.size(); t += 6)
    edges.insert(unordered(at(face, face.front[t]), at(face, face.front[t + 2])));
  return edges;
}

std::set<Edge> loopEdges(const ShadowMesh& mesh) {
  std::set<Edge> edges;
  auto point = [&](int i) {
    return Position{mesh.vertices[i * 3u], mesh.vertices[i * 3u + 1], mesh.vertices[i * 3u + 2]};
  };
  for (const auto& loop : mesh.faces[0])
    for (std::size_t i = 0; i < loop.size(); ++i)
      edges.insert(unordered(point(loop[i]), point(loop[(i + 1) % loop.size()])));
  return edges;
}

TEST(ShadowVolumeTest, FacesGetFrontTrianglesBackCapsAndSidesAlongEveryBoundary) {
  struct Case {
    const char* name;
    ShadowMesh mesh;
    std::size_t positions, frontTriangles;
  } cases[] = {{"square", square(), 4, 2}, {"square with a hole", squareWithHole(), 8, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShadowVolume volume;
    volume.buildShadowVolume({c.mesh});
    ASSERT_EQ(volume.faces().size(), 1u);
    const ShadowFace& face = volume.faces()[0];
    EXPECT_EQ(face.vertices.size(), c.positions * 6);  // near and far copies
    const std::size_t sides = 2 * loopEdges(c.mesh).size();
    EXPECT_EQ(face.front.size(), 3 * (2 * c.frontTriangles + sides));
    EXPECT_EQ(face.reversed.size(), face.front.size());
    EXPECT_EQ(sideEdges(face, c.frontTriangles), loopEdges(c.mesh));  // no inner diagonals
    EXPECT_EQ(face.normal[2], 1.0f);
    // The back cap repeats each front triangle on the far copies, reversed.
    for (std::size_t t = 0; t < 3 * c.frontTriangles; t += 3) {
      const std::size_t back = 3 * c.frontTriangles + t;
      EXPECT_EQ(face.front[back], face.front[t] + 1);
      EXPECT_EQ(face.front[back + 1], face.front[t + 2] + 1);
      EXPECT_EQ(face.front[back + 2], face.front[t + 1] + 1);
    }
    for (std::size_t t = 0; t < face.front.size(); t += 3) {
      EXPECT_EQ(face.reversed[t], face.front[t]);
      EXPECT_EQ(face.reversed[t + 1], face.front[t + 2]);
    }
    EXPECT_EQ(volume.vertexArray().size(), face.vertices.size());
    EXPECT_EQ(volume.indexArray().size(), face.front.size());
  }
}

TEST(ShadowVolumeTest, PositionsWithinAMillionthShareOneEntry) {
  // A pentagon whose last corner lies 5e-7 from the fourth.
  const ShadowMesh mesh =
      meshOf({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 2.0000005f, 0}}, {{{0, 1, 2, 3, 4}}});
  ShadowVolume volume;
  volume.buildShadowVolume({mesh});
  ASSERT_EQ(volume.faces().size(), 1u);
  EXPECT_LE(volume.faces()[0].vertices.size(), 4u * 6);
}

TEST(ShadowVolumeTest, TheLightsSideChoosesTheListAndFarCopiesMoveAwayFromIt) {
  ShadowVolume volume;
  volume.buildShadowVolume({square(), square()});
  ASSERT_EQ(volume.faces().size(), 2u);
  const ShadowFace& face = volume.faces()[0];
  const auto entries = static_cast<std::int32_t>(face.vertices.size() / 3);
  struct Case {
    Position light;
    bool reversed;
  } cases[] = {{{0, 0, 1}, true}, {{1, 0, 0}, false}, {{0, 0, -1}, false}, {{0.5f, 0, 0.5f}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.light[0] + 10 * c.light[2]);
    volume.updateShadowVolume(c.light[0], c.light[1], c.light[2], 100);
    const auto& list = c.reversed ? face.reversed : face.front;
    const auto& indices = volume.indexArray();
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(indices[i], list[i]);
      EXPECT_EQ(indices[list.size() + i], list[i] + entries);  // the second face's base
    }
    const auto& v = volume.vertexArray();
    for (std::size_t i = 0; i < face.vertices.size(); i += 6)
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(v[i + k], face.vertices[i + k]);
        EXPECT_FLOAT_EQ(v[i + 3 + k], face.vertices[i + k] - 100 * c.light[k]);
      }
  }
}

TEST(ShadowVolumeTest, AnUnchangedLightRewritesNothing) {
  ShadowVolume volume;
  volume.buildShadowVolume({square()});
  volume.updateShadowVolume(0, 0, 0, 0);  // the first update fills, whatever its light
  EXPECT_EQ(volume.fills(), 1);
  volume.updateShadowVolume(0, 0, 0, 0);
  EXPECT_EQ(volume.fills(), 1);
  volume.updateShadowVolume(0, 0, 1, 100);
  volume.updateShadowVolume(0, 0, 1, 100);
  EXPECT_EQ(volume.fills(), 2);
  volume.updateShadowVolume(0, 0, 1, 50);
  EXPECT_EQ(volume.fills(), 3);
}

TEST(ShadowVolumeTest, FacesThatCannotBeUsedAreLeftOut) {
  const ShadowMesh mesh =
      meshOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{{0, 1}},           // too few corners
                                                 {{0, 1, 7}},        // an index outside the mesh
                                                 {{0, 1, 2}, {-1}},  // a hole with a negative index
                                                 {},                 // no loop at all
                                                 {{0, 1, 2}}});
  ShadowVolume volume;
  volume.buildShadowVolume({mesh, ShadowMesh{}});
  EXPECT_EQ(volume.faces().size(), 1u);
  volume.updateShadowVolume(0, 0, 1, 10);
  EXPECT_EQ(volume.indexArray().size(), 3u * (2 + 6));
}

class ShadowVolumeDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { glutSeam() = &seam_; }
  void TearDown() override { glutSeam() = nullptr; }
  test::COffscreenGlut seam_;
};

TEST_F(ShadowVolumeDrawTest, TheVolumeDrawsInOneCall) {
  ASSERT_EQ(seam_.createWindow("t", 0, 0, 32, 32, glut::kDisplayMode), 1);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1, 2, -1, 2, -200, 200);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ShadowVolume volume;
  volume.buildShadowVolume({square()});
  volume.updateShadowVolume(0, 0, 1, 100);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, volume.vertexArray().data());
  glColor3d(1, 1, 1);
  volume.drawShadowVolume();
  glDisableClientState(GL_VERTEX_ARRAY);
  glFinish();
  unsigned char middle[4] = {};
  glReadPixels(16, 16, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, middle);  // inside the square
  EXPECT_EQ(middle[0], 255);
  unsigned char corner[4] = {};
  glReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);  // beside it
  EXPECT_EQ(corner[0], 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace vz
