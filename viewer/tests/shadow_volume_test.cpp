// Shadow volumes of faces: the front triangles, back caps and side quads of
// plain faces and faces with holes, positions within 1e-6 sharing an entry,
// the list chosen by the light's side, the far copies pushed away from the
// light, an unchanged light rewriting nothing, faces that cannot be used,
// the volume drawn in one call, and side quads over an edge two faces
// share left out where their stencil counts cancel.
#include "viewer/shadow_volume.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Two triangles over the edge (1, 0, 0)-(0, 1, 0): flat, or folded up along
// it so that a light beyond the fold sees one face and not the other.
ShadowMesh twoTriangles(float fold) {
  return meshOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, fold}}, {{{0, 1, 2}}, {{1, 3, 2}}});
}

TEST(ShadowVolumeTest, SideQuadsOverASharedEdgeAreLeftOutWhenBothFacesTakeTheSameList) {
  struct Case {
    const char* name;
    float fold;
    Position light;
    std::size_t triangles;  // drawn: caps and the quads kept
  } cases[] = {
      {"flat, lit from above", 0, {0, 0, 1}, 2 * 8 - 4},
      {"flat, lit from below", 0, {0, 0, -1}, 2 * 8 - 4},
      {"folded, lit from above", 2, {0, 0, 1}, 2 * 8 - 4},
      {"folded, the light beyond the fold", 2, {0.6f, 0.6f, 0.53f}, 2 * 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShadowVolume volume;
    volume.buildShadowVolume({twoTriangles(c.fold)});
    ASSERT_EQ(volume.faces().size(), 2u);
    ASSERT_EQ(volume.sideQuads().size(), 6u);
    int paired = 0;
    for (const SideQuad& quad : volume.sideQuads())
      if (quad.twin >= 0) {
        ++paired;
        const SideQuad& twin = volume.sideQuads()[static_cast<std::size_t>(quad.twin)];
        EXPECT_NE(twin.face, quad.face);
        EXPECT_EQ(volume.sideQuads()[static_cast<std::size_t>(twin.twin)].face, quad.face);
      }
    EXPECT_EQ(paired, 2);
    volume.updateShadowVolume(c.light[0], c.light[1], c.light[2], 10);
    EXPECT_EQ(volume.indexCount(), 3 * c.triangles);
    EXPECT_EQ(volume.indexArray().size(), 3u * 2 * 8);
  }
}

TEST(ShadowVolumeTest, QuadsOverOneEdgeRunTheSameWayOrInTheSameFaceStayUnpaired) {
  // The same square twice (its edges run the same way in both) and a
  // triangle standing alone.
  ShadowVolume volume;
  volume.buildShadowVolume(
      {square(), square(), meshOf({{5, 5, 0}, {6, 5, 0}, {5, 6, 0}}, {{{0, 1, 2}}})});
  for (const SideQuad& quad : volume.sideQuads()) EXPECT_EQ(quad.twin, -1);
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

namespace vz {
namespace {

// A 6 x 6 height field with a ridge and a pit, each cell two faces.
ShadowMesh bumpyField() {
  std::vector<Position> points;
  std::vector<std::vector<std::vector<int>>> faces;
  constexpr int kSide = 6;
  for (int y = 0; y <= kSide; ++y)
    for (int x = 0; x <= kSide; ++x) {
      const float ridge = x == 3 ? 1.5f : 0.0f, pit = (x == 1 && y == 4) ? -1.0f : 0.0f;
      points.push_back({x * 0.25f - 0.75f, y * 0.25f - 0.75f, 1.0f + 0.4f * (ridge + pit)});
    }
  auto id = [](int x, int y) { return y * (kSide + 1) + x; };
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      faces.push_back({{id(x, y), id(x + 1, y), id(x + 1, y + 1)}});
      faces.push_back({{id(x, y), id(x + 1, y + 1), id(x, y + 1)}});
    }
  return meshOf(points, faces);
}

// The depth-fail count the model view keeps in the stencil buffer for the
// triangles given, over a ground at z = 0, seen obliquely.
std::vector<unsigned char> stencilCount(const std::vector<float>& vertices,
                                        const std::vector<std::int32_t>& indices) {
  glClearStencil(0);
  glClearDepth(1);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-2, 2, -2, 2, -20, 20);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(-50, 1, 0, 0);
  glRotatef(25, 0, 0, 1);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glBegin(GL_QUADS);
  glVertex3f(-3, -3, 0);
  glVertex3f(3, -3, 0);
  glVertex3f(3, 3, 0);
  glVertex3f(-3, 3, 0);
  glEnd();
  glDepthMask(GL_FALSE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 0, ~0u);
  glEnable(GL_CULL_FACE);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, vertices.data());
  const auto draw = [&] {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                   indices.data());
  };
  glStencilOp(GL_KEEP, GL_INCR_WRAP, GL_KEEP);
  glCullFace(GL_FRONT);
  draw();
  glStencilOp(GL_KEEP, GL_DECR_WRAP, GL_KEEP);
  glCullFace(GL_BACK);
  draw();
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glFinish();
  std::vector<unsigned char> stencil(64 * 64);
  glReadPixels(0, 0, 64, 64, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, stencil.data());
  return stencil;
}

TEST_F(ShadowVolumeDrawTest, LeavingOutTheQuadsThatCancelCountsWhatEveryQuadCounts) {
  ASSERT_EQ(seam_.createWindow("t", 0, 0, 64, 64, glut::kDisplayMode), 1);
  ShadowVolume volume;
  volume.buildShadowVolume({bumpyField()});
  const float length = std::sqrt(0.4f * 0.4f + 0.3f * 0.3f + 1.0f);
  for (const Position& light :
       {Position{0.4f / length, 0.3f / length, 1.0f / length}, Position{-0.9f, 0.0f, 0.43589f}}) {
    SCOPED_TRACE(light[0]);
    volume.updateShadowVolume(light[0], light[1], light[2], 4);
    // Every face's whole list, as drawn before quads were paired.
    std::vector<std::int32_t> everyQuad;
    std::int32_t base = 0;
    for (const ShadowFace& face : volume.faces()) {
      const float* n = face.normal;
      const bool facesLight = n[0] * light[0] + n[1] * light[1] + n[2] * light[2] > 0;
      for (std::int32_t entry : facesLight ? face.reversed : face.front)
        everyQuad.push_back(entry + base);
      base += static_cast<std::int32_t>(face.vertices.size() / 3);
    }
    ASSERT_LT(volume.indexCount(), everyQuad.size() / 2);
    const std::vector<std::int32_t> kept(
        volume.indexArray().begin(),
        volume.indexArray().begin() + static_cast<std::ptrdiff_t>(volume.indexCount()));
    const auto counted = stencilCount(volume.vertexArray(), kept);
    EXPECT_EQ(counted, stencilCount(volume.vertexArray(), everyQuad));
    EXPECT_GT(std::count_if(counted.begin(), counted.end(), [](unsigned char c) { return c != 0; }),
              100);
  }
}

}  // namespace
}  // namespace vz
