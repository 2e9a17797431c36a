/*
 * Builds shadow volumes in two stages: a costly one that does not depend on the light, and a cheap
 * one for each new light. buildShadowVolume runs each face through the GLU tessellator, whose
 * callbacks collect triangles and edge flags in the volume, then derives caps and side quads and
 * pairs quads that share an edge. updateShadowVolume picks a winding for each face, moves the far
 * copies and packs the result into the vertex and index arrays, which drawShadowVolume sends to
 * GL. The build has to come first, since it sizes the arrays that the update writes without
 * growing them.
 */
#include "viewer/shadow_volume.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vz {
namespace {

using Callback = void (*)();

ShadowVolume* volumeOf(void* data) { return static_cast<ShadowVolume*>(data); }

void GLAPIENTRY onBegin(GLenum, void*) {}
void GLAPIENTRY onEnd(void*) {}
void GLAPIENTRY onError(GLenum, void*) {}
void GLAPIENTRY onEdgeFlag(GLboolean flag, void* data) { volumeOf(data)->setEdgeFlag(flag != 0); }
void GLAPIENTRY onVertex(void* vertex, void* data) {
  volumeOf(data)->addOutputVertex(static_cast<const double*>(vertex));
}
void GLAPIENTRY onCombine(GLdouble position[3], void* [4], GLfloat[4], void** out, void* data) {
  *out = volumeOf(data)->combineVertex(position);
}

template <class F>
Callback callback(F* function) {
  return reinterpret_cast<Callback>(function);
}

constexpr float kSamePosition = 1e-6f;

// Appends the two triangles of the side quad over the edge from entry p to
// entry q (+1 names the far copy).
void appendSide(std::vector<std::int32_t>& sides, std::int32_t p, std::int32_t q) {
  // The near ends p and q land at offsets 0 and 2, where pairSideQuads reads them back. For p = 0
  // and q = 2 the entries are 0, 1, 2, 2, 1, 3.
  sides.insert(sides.end(), {p, p + 1, q, q, p + 1, q + 1});
}

}  // namespace

ShadowVolume::~ShadowVolume() {
  // A finished build has already deleted its tessellator and nulled the pointer, so this only acts
  // when a build was cut short.
  if (tessellator_ != nullptr) gluDeleteTess(static_cast<GLUtesselator*>(tessellator_));
}

void ShadowVolume::addOutputVertex(const double* position) {
  for (int k = 0; k < 3; ++k) outputTriangles_.push_back(static_cast<float>(position[k]));
  // The flag that holds when a vertex arrives describes the edge that starts at this vertex.
  edgeFlags_.push_back(edgeFlag_ ? 1 : 0);
}

double* ShadowVolume::combineVertex(const double* position) {
  combined_.push_back({position[0], position[1], position[2]});
  return combined_.back().data();
}

// Faces are appended to those of an earlier build, not put in their place, and the arrays are then
// sized for the whole list.
void ShadowVolume::buildShadowVolume(const std::vector<ShadowMesh>& meshes) {
  GLUtesselator* tess = gluNewTess();
  tessellator_ = tess;
  gluTessCallback(tess, GLU_TESS_BEGIN_DATA, callback(onBegin));
  gluTessCallback(tess, GLU_TESS_END_DATA, callback(onEnd));
  gluTessCallback(tess, GLU_TESS_ERROR_DATA, callback(onError));
  // Registering an edge flag callback also makes GLU deliver separate triangles only, no fans or
  // strips, which the grouping by three in tessellateShadowFace relies on.
  gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, callback(onEdgeFlag));
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, callback(onVertex));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, callback(onCombine));
  // With the odd rule an inner loop cuts a hole whichever way it runs.
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
  for (const ShadowMesh& mesh : meshes)
    for (const auto& face : mesh.faces) tessellateShadowFace(mesh.vertices, face);
  gluDeleteTess(tess);
  tessellator_ = nullptr;
  pairSideQuads();
  facesLight_.assign(faces_.size(), 0);
  std::size_t vertexCount = 0, indexCount = 0;
  for (const ShadowFace& face : faces_) {
    vertexCount += face.vertices.size();
    indexCount += face.front.size();
  }
  vertexArray_.assign(vertexCount, 0.0f);
  indexArray_.assign(indexCount, 0);
  indexCount_ = indexCount;
  std::fill(cachedLight_, cachedLight_ + 4, 0.0f);
  // The next update fills the arrays whatever its light.
  cachedLight_[3] = NAN;
}

std::int32_t ShadowVolume::entryFor(ShadowFace& face, const float* p) const {
  const std::vector<float>& v = face.vertices;
  for (std::size_t i = 0; i < v.size(); i += 6)
    if (std::fabs(v[i] - p[0]) < kSamePosition && std::fabs(v[i + 1] - p[1]) < kSamePosition &&
        std::fabs(v[i + 2] - p[2]) < kSamePosition)
      return static_cast<std::int32_t>(i / 3);
  const auto entry = static_cast<std::int32_t>(v.size() / 3);
  face.vertices.insert(face.vertices.end(), {p[0], p[1], p[2], p[0], p[1], p[2]});
  return entry;
}

void ShadowVolume::tessellateShadowFace(const std::vector<float>& vertices,
                                        const std::vector<std::vector<int>>& loops) {
  const std::size_t points = vertices.size() / 3;
  if (loops.empty() || loops[0].size() < 3) return;
  for (const auto& loop : loops)
    for (int i : loop)
      if (i < 0 || static_cast<std::size_t>(i) >= points) return;
  ShadowFace face;
  const float* v0 = &vertices[static_cast<std::size_t>(loops[0][0]) * 3];
  const float* v1 = &vertices[static_cast<std::size_t>(loops[0][1]) * 3];
  const float* v2 = &vertices[static_cast<std::size_t>(loops[0][2]) * 3];
  const float a[3] = {v1[0] - v0[0], v1[1] - v0[1], v1[2] - v0[2]};
  const float b[3] = {v2[0] - v0[0], v2[1] - v0[1], v2[2] - v0[2]};
  float n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // If the first three corners lie on one line the normal stays zero. GLU then works out a normal
  // of its own, and the face takes the front list for any light.
  if (length != 0)
    for (float& c : n) c /= length;
  std::copy(n, n + 3, face.normal);

  outputTriangles_.clear();
  edgeFlags_.clear();
  edgeFlag_ = false;
  combined_.clear();
  // Filled completely before the first gluTessVertex, because GLU keeps the pointers until the
  // polygon ends and a growing vector would move its elements.
  std::vector<double> copies;
  for (const auto& loop : loops)
    for (int i : loop)
      for (int k = 0; k < 3; ++k) copies.push_back(vertices[static_cast<std::size_t>(i) * 3 + k]);
  auto* tess = static_cast<GLUtesselator*>(tessellator_);
  // The negated normal makes the triangles counterclockwise seen from behind the face. The front
  // list thus suits a face turned away from the light and the reversed list one turned towards it.
  gluTessNormal(tess, -n[0], -n[1], -n[2]);
  gluTessBeginPolygon(tess, this);
  std::size_t at = 0;
  for (const auto& loop : loops) {
    gluTessBeginContour(tess);
    for (std::size_t i = 0; i < loop.size(); ++i, at += 3)
      gluTessVertex(tess, &copies[at], &copies[at]);
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  combined_.clear();

  // Rounds down to whole triangles: 7 vertices count as 6.
  const std::size_t count = outputTriangles_.size() / 3 / 3 * 3;
  std::vector<std::int32_t>& f = face.front;
  std::vector<std::int32_t> sides;
  for (std::size_t k = 0; k < count; ++k) {
    f.push_back(entryFor(face, &outputTriangles_[k * 3]));
    // The edge that starts at the previous vertex can be added only now that its end is known.
    // When k opens a new triangle, that edge closes the one before: at k = 3 it runs from f[2]
    // back to f[0]. The last triangle has no successor and is closed after the loop.
    if (k > 0 && edgeFlags_[k - 1] != 0) {
      const std::size_t size = f.size();
      if (k % 3 != 0)
        appendSide(sides, f[size - 2], f[size - 1]);
      else
        appendSide(sides, f[size - 2], f[size - 4]);
    }
  }
  if (count > 0 && edgeFlags_[count - 1] != 0) {
    const std::size_t size = f.size();
    appendSide(sides, f[size - 1], f[size - 3]);
  }
  const std::size_t frontCount = f.size();
  for (std::size_t t = 0; t < frontCount; t += 3)
    f.insert(f.end(), {f[t] + 1, f[t + 2] + 1, f[t + 1] + 1});
  firstSide_.push_back(static_cast<std::int32_t>(sides_.size()));
  // Runs before the sides are appended and before the face is stored, so f.size() is where the
  // sides will start and faces_.size() is this face's index. A square has 6 near and 6 far cap
  // entries, so its quads start at 12, 18, 24 and 30.
  for (std::size_t at = 0; at < sides.size(); at += 6)
    sides_.push_back(
        {static_cast<std::int32_t>(faces_.size()), static_cast<std::int32_t>(f.size() + at), -1});
  f.insert(f.end(), sides.begin(), sides.end());
  // Swapping inside each triangle keeps the triangles in place, so a quad's offset is valid in
  // both lists.
  for (std::size_t t = 0; t < f.size(); t += 3)
    face.reversed.insert(face.reversed.end(), {f[t], f[t + 2], f[t + 1]});
  faces_.push_back(std::move(face));
}

void ShadowVolume::pairSideQuads() {
  // Each quad by the positions of its edge, the smaller end first, and the
  // way it runs; quads over the same ends run opposite ways are paired.
  struct Edge {
    std::array<std::uint32_t, 6> ends;
    bool forward;
    std::int32_t quad;
  };
  auto bits = [](float value) {
    value += 0.0f;  // -0 and 0 are one position
    std::uint32_t word = 0;
    std::memcpy(&word, &value, sizeof word);
    return word;
  };
  std::vector<Edge> edges;
  edges.reserve(sides_.size());
  for (std::size_t i = 0; i < sides_.size(); ++i) {
    SideQuad& quad = sides_[i];
    quad.twin = -1;
    const ShadowFace& face = faces_[static_cast<std::size_t>(quad.face)];
    const auto at = static_cast<std::size_t>(quad.at);
    const float* p = &face.vertices[static_cast<std::size_t>(face.front[at]) * 3];
    const float* q = &face.vertices[static_cast<std::size_t>(face.front[at + 2]) * 3];
    // Positions are matched bit for bit here, without the tolerance of entryFor, so edges of two
    // faces that differ by the slightest rounding are not paired.
    const std::array<std::uint32_t, 3> a = {bits(p[0]), bits(p[1]), bits(p[2])};
    const std::array<std::uint32_t, 3> b = {bits(q[0]), bits(q[1]), bits(q[2])};
    const bool forward = a < b;
    const auto& low = forward ? a : b;
    const auto& high = forward ? b : a;
    edges.push_back({{low[0], low[1], low[2], high[0], high[1], high[2]},
                     forward,
                     static_cast<std::int32_t>(i)});
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& x, const Edge& y) {
    if (x.ends != y.ends) return x.ends < y.ends;
    if (x.forward != y.forward) return x.forward < y.forward;
    return x.quad < y.quad;
  });
  for (std::size_t run = 0; run < edges.size();) {
    std::size_t end = run;
    while (end < edges.size() && edges[end].ends == edges[run].ends) ++end;
    // Within the run the backward quads come first, then the forward ones.
    std::size_t forward = run;
    while (forward < end && !edges[forward].forward) ++forward;
    // Quads pair one to one. With two backward quads and one forward, the first backward quad gets
    // the twin and the second keeps -1, so it is drawn for any light.
    for (std::size_t b = run, f = forward; b < forward && f < end; ++b, ++f) {
      sides_[static_cast<std::size_t>(edges[b].quad)].twin = edges[f].quad;
      sides_[static_cast<std::size_t>(edges[f].quad)].twin = edges[b].quad;
    }
    run = end;
  }
}

void ShadowVolume::updateShadowVolume(float x, float y, float z, float extrusion) {
  if (cachedLight_[0] == x && cachedLight_[1] == y && cachedLight_[2] == z &&
      cachedLight_[3] == extrusion)
    return;
  cachedLight_[0] = x;
  cachedLight_[1] = y;
  cachedLight_[2] = z;
  cachedLight_[3] = extrusion;
  // This needs a pass of its own: the side quads below ask for the state of their twin's face,
  // which may come later in the list.
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    const float* n = faces_[i].normal;
    facesLight_[i] = n[0] * x + n[1] * y + n[2] * z > 0 ? 1 : 0;
  }
  std::size_t vertexAt = 0, indexAt = 0;
  std::int32_t base = 0;
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    const ShadowFace& face = faces_[i];
    const std::vector<std::int32_t>& list = facesLight_[i] != 0 ? face.reversed : face.front;
    const std::vector<float>& v = face.vertices;
    for (std::size_t k = 0; k < v.size(); k += 6) {
      for (int c = 0; c < 3; ++c) vertexArray_[vertexAt + c] = v[k + c];
      // The light vector points towards the light, so the far copy moves against it: light (0, 0,
      // 1) with extrusion 10 lowers z by 10. The vector is not normalised, so its length scales
      // the shift.
      vertexArray_[vertexAt + 3] = v[k + 3] - extrusion * x;
      vertexArray_[vertexAt + 4] = v[k + 4] - extrusion * y;
      vertexArray_[vertexAt + 5] = v[k + 5] - extrusion * z;
      vertexAt += 6;
    }
    const auto firstQuad = static_cast<std::size_t>(firstSide_[i]);
    const std::size_t endQuad =
        i + 1 < faces_.size() ? static_cast<std::size_t>(firstSide_[i + 1]) : sides_.size();
    // What is left after six entries per side quad are the two caps: for a square 36 - 24 = 12.
    const std::size_t caps = list.size() - 6 * (endQuad - firstQuad);
    for (std::size_t k = 0; k < caps; ++k) indexArray_[indexAt++] = list[k] + base;
    for (std::size_t q = firstQuad; q < endQuad; ++q) {
      const SideQuad& quad = sides_[q];
      // Twins whose faces took different lists are wound the same way, so both stay. A quad
      // without a twin is kept too.
      if (quad.twin >= 0 &&
          facesLight_[static_cast<std::size_t>(sides_[static_cast<std::size_t>(quad.twin)].face)] ==
              facesLight_[i])
        continue;
      const auto at = static_cast<std::size_t>(quad.at);
      for (std::size_t k = at; k < at + 6; ++k) indexArray_[indexAt++] = list[k] + base;
    }
    // Face lists count from their own first vertex. After a square with 8 entries, the next face's
    // indices are shifted by 8.
    base += static_cast<std::int32_t>(v.size() / 3);
  }
  // Entries past this count may be left from an earlier fill and must not be drawn.
  indexCount_ = indexAt;
  ++fills_;
}

void ShadowVolume::drawShadowVolume() const {
  if (indexCount_ == 0) return;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_INT,
                 indexArray_.data());
}

}  // namespace vz
