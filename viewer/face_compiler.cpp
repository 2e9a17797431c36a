/*
 * Turns model faces into OpenGL display lists, one for a given display group, transparency class
 * and render mode. FaceGroups sorts face indices by group and object; compile walks them, fills a
 * record per vertex and feeds the records to the GLU tessellator. The tessellator's callbacks
 * gather primitives, which endPolygon emits once a face has come through without error. The
 * compiler mirrors the GL state it has recorded (open batch, shininess, texture, normal) so that
 * neighbouring faces can share one glBegin block. Each list runs from startTessellator to
 * finishList, which resets what the next list relies on. shadowMeshes reads the same groups but
 * makes no GL calls.
 */
#include "viewer/face_compiler.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "viewer/gl_passes.h"
#include "viewer/message_pool.h"

namespace vz {
namespace {

// Stands in the alpha place of a record that carries no colour; emitVertex sends a colour only
// when alpha is above this value.
constexpr double kNoColour = -1000.0;
constexpr float kFaceShininess = 30;
constexpr float kEdgeShininess = 80;
// Offsets into a vertex record: 0 to 2 position, 3 to 6 colour with alpha, 7 to 9 normal, 10 the
// texture flag, 11 and 12 the texture coordinates. The position must stay first, because the same
// pointer serves the tessellator and glVertex3dv as plain coordinates.
constexpr int kColour = 3, kNormal = 7, kTextureFlag = 10, kS = 11, kT = 12;

// The pointer is the one given to gluTessBeginPolygon, so both callers of that function must pass
// this.
FaceCompiler& self(void* data) { return *static_cast<FaceCompiler*>(data); }

void GLAPIENTRY onBegin(GLenum type, void* data) { self(data).begin(type); }
void GLAPIENTRY onVertex(void* record, void* data) {
  self(data).vertex(static_cast<const double*>(record));
}
// Nothing to close: a primitive ends where the next begin adds its successor.
void GLAPIENTRY onEnd(void*) {}
void GLAPIENTRY onError(GLenum code, void* data) { self(data).error(code); }
void GLAPIENTRY onCombine(GLdouble coords[3], void* records[4], GLfloat weights[4], void** out,
                          void* data) {
  // GLU may pass null for records that take no part in the new vertex, so combine has to test each
  // pointer.
  const double* given[4];
  for (int k = 0; k < 4; ++k) given[k] = static_cast<const double*>(records[k]);
  *out = self(data).combine(coords, given, weights);
}

// A single loop of two indices is a line, which has no area to tessellate; it goes to compileEdge
// and casts no shadow.
bool isEdge(const ModelFace& face) {
  return face.vertIndexLoops.size() == 1 && face.vertIndexLoops[0].indices.size() == 2;
}

// A face naming no material of the model is drawn opaque white.
const double* materialColour(const ModelData& data, const ModelFace& face) {
  static const double white[4] = {1, 1, 1, 1};
  if (face.materialId < 0 || face.materialId >= data.numMaterials) return white;
  return data.materials[static_cast<std::size_t>(face.materialId)].color;
}

void putColour(double* to, double r, double g, double b, double a) {
  to[0] = r;
  to[1] = g;
  to[2] = b;
  to[3] = a;
}

// A face taken by its material's alpha: class 0 the opaque faces, 1 the
// others, 2 all.
bool takesTransparency(const ModelData& data, const ModelFace& face, int transparency) {
  // The comparison with 1.0 is exact, so the opaque and translucent classes complement each other:
  // alpha 1.0 falls in the first, 0.999 in the second, and no face is in both.
  const double alpha = materialColour(data, face)[3];
  if (transparency == kOpaqueFaces) return alpha == 1.0;
  if (transparency == kTranslucentFaces) return alpha != 1.0;
  return true;
}

}  // namespace

FaceGroups::FaceGroups(const ModelData& data) { collect(data, 0, true); }

FaceGroups::FaceGroups(const ModelData& data, int onlyGroup) { collect(data, onlyGroup, false); }

// With all set, onlyGroup is ignored. Within a group and object the indices keep the order of
// faceOrder, which is therefore the order of drawing.
void FaceGroups::collect(const ModelData& data, int onlyGroup, bool all) {
  const auto objects = static_cast<std::size_t>(std::max(0, data.numObjects));
  // Groups run from -(kDisplayGroups - 1) to kDisplayGroups - 1, with zero counted once: a limit
  // of 4 would give the 7 groups -3 to 3.
  faces_.assign(2 * kDisplayGroups - 1,
                std::vector<std::vector<int32_t>>(std::min(objects, data.objects.size())));
  for (std::size_t o = 0; o < objects && o < data.objects.size(); ++o) {
    const ModelObject& object = data.objects[o];
    for (int32_t index : object.faceOrder) {
      // Bad indices are dropped here, which is why compile and shadowMeshes can index object.faces
      // without a check. The groups must be used with the same data they were built from.
      if (index < 0 || static_cast<std::size_t>(index) >= object.faces.size()) continue;
      const int group = object.faces[static_cast<std::size_t>(index)].displayGroup;
      if (!inRange(group) || (!all && group != onlyGroup)) continue;
      faces_[static_cast<std::size_t>(slot(group))][o].push_back(index);
    }
  }
  // A group the data does not mark as used takes no faces.
  for (int group = -kDisplayGroups + 1; group < kDisplayGroups; ++group) {
    // The negative flags are indexed by the group's absolute value, so group -2 reads
    // negativeGroups[2]; group 0 counts as positive.
    const bool used = group >= 0 ? data.positiveGroups[group] : data.negativeGroups[-group];
    if (!used)
      for (auto& list : faces_[static_cast<std::size_t>(slot(group))]) list.clear();
  }
}

const std::vector<int32_t>& FaceGroups::faces(int group, int object) const {
  // A group or object out of range yields this shared empty list, so callers can loop over the
  // result without testing it first.
  static const std::vector<int32_t> none;
  if (!inRange(group) || object < 0) return none;
  const auto& perObject = faces_[static_cast<std::size_t>(slot(group))];
  return static_cast<std::size_t>(object) < perObject.size()
             ? perObject[static_cast<std::size_t>(object)]
             : none;
}

std::vector<ShadowMesh> shadowMeshes(const ModelData& data, const FaceGroups& groups, int group,
                                     int transparency) {
  std::vector<ShadowMesh> meshes;
  for (int32_t o = 0; o < data.numObjects && static_cast<std::size_t>(o) < data.objects.size();
       ++o) {
    const ModelObject& object = data.objects[static_cast<std::size_t>(o)];
    ShadowMesh mesh;
    for (int32_t index : groups.faces(group, o)) {
      const ModelFace& face = object.faces[static_cast<std::size_t>(index)];
      // The transparency test reads the material's alpha alone, as takes does, but faces below
      // ground are not filtered out here.
      if (isEdge(face) || !takesTransparency(data, face, transparency)) continue;
      auto& loops = mesh.faces.emplace_back();
      for (const IndexLoop& loop : face.vertIndexLoops)
        loops.emplace_back(loop.indices.begin(), loop.indices.end());
    }
    // An object without faces here adds nothing to the volume.
    if (mesh.faces.empty()) continue;
    // The object's vertices are copied whole, not just those in use, so the loops' indices keep
    // their meaning. They stay in model coordinates: the compiler's position is not added.
    mesh.vertices.reserve(object.vertices.size() * 3);
    for (const Vector3& v : object.vertices)
      mesh.vertices.insert(mesh.vertices.end(), {static_cast<float>(v.x), static_cast<float>(v.y),
                                                 static_cast<float>(v.z)});
    meshes.push_back(std::move(mesh));
  }
  return meshes;
}

FaceCompiler::FaceCompiler(const Colour4& background, const Vector3& position)
    : background_(background), position_(position) {}

FaceCompiler::~FaceCompiler() {
  // finishList sets the pointer to null, so there is something to delete only when a list was
  // begun and not finished, for instance after an exception.
  if (tessellator_ != nullptr) gluDeleteTess(static_cast<GLUtesselator*>(tessellator_));
}

bool FaceCompiler::takes(const ModelData& data, const ModelObject& object, const ModelFace& face,
                         bool skipBelowGround, int transparency) const {
  if (!takesTransparency(data, face, transparency)) return false;
  if (skipBelowGround && !face.vertIndexLoops.empty()) {
    // Only the first loop is tested, and one vertex at height 0 or above keeps the face. With
    // position_.z at 1.5, heights -2 and -1 become -0.5 and 0.5, so the face stays; with
    // position_.z at 0 it is left out. Indices out of range don't count, so a loop with no valid
    // index is taken as below ground.
    bool below = true;
    for (int32_t v : face.vertIndexLoops[0].indices)
      if (v >= 0 && v < object.numVertices &&
          object.vertices[static_cast<std::size_t>(v)].z + position_.z >= 0)
        below = false;
    if (below) return false;
  }
  return true;
}

void FaceCompiler::startTessellator(bool boundaryOnly) {
  auto* tess = gluNewTess();
  tessellator_ = tess;
  // The _DATA forms of the callbacks also receive the polygon's data pointer, through which the
  // free functions above reach their compiler.
  gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(onBegin));
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(onVertex));
  gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(onEnd));
  gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(onError));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(onCombine));
  // The odd rule makes inner loops into holes whichever way they run: a point inside a square
  // within a square is enclosed twice, an even number, and stays empty.
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
  if (boundaryOnly) gluTessProperty(tess, GLU_TESS_BOUNDARY_ONLY, GL_TRUE);
  primitives_.clear();
  failed_ = false;
  // What the list has set so far: nothing.
  batchOpen_ = false;
  // No real shininess is -1, so the first setShininess of a list always records its value. A list
  // can't rely on the state left by whatever ran before it.
  shininess_ = -1;
  texturing_ = false;
  boundTexture_ = -1;
}

unsigned FaceCompiler::compileContour(std::vector<VertexRecord> contour) {
  startTessellator(false);
  auto* tess = static_cast<GLUtesselator*>(tessellator_);
  // The records move into the member before their addresses go to the tessellator, since the
  // gathered primitives keep those pointers until endPolygon has emitted them.
  records_ = std::move(contour);
  freeCombinedVertices();
  const unsigned id = glGenLists(1);
  glNewList(id, GL_COMPILE);
  gluTessBeginPolygon(tess, this);
  gluTessBeginContour(tess);
  for (VertexRecord& record : records_) gluTessVertex(tess, record.data(), record.data());
  gluTessEndContour(tess);
  endPolygon();
  return finishList(id);
}

// Fans and strips are unrolled into separate triangles, because only GL_TRIANGLES lets successive
// primitives and faces go on in the same glBegin block. Leftover vertices that make no full
// triangle are dropped.
void FaceCompiler::emitPrimitive(const Primitive& primitive) {
  const std::vector<const double*>& v = primitive.vertices;
  const std::size_t n = v.size();
  switch (primitive.type) {
    case GL_TRIANGLES:
      openBatch();
      for (std::size_t i = 0; i + 2 < n; i += 3)
        for (std::size_t k = 0; k < 3; ++k) emitVertex(v[i + k]);
      return;
    case GL_TRIANGLE_FAN:
      openBatch();
      // Vertices 0 to 4 of a fan become the triangles 0 1 2, 0 2 3 and 0 3 4.
      for (std::size_t i = 1; i + 1 < n; ++i) {
        emitVertex(v[0]);
        emitVertex(v[i]);
        emitVertex(v[i + 1]);
      }
      return;
    case GL_TRIANGLE_STRIP:
      // Every other triangle of a strip is wound the other way round; its
      // last vertex stays last.
      openBatch();
      // Vertices 0 to 4 of a strip become 0 1 2, 2 1 3 and 2 3 4, all wound alike.
      for (std::size_t i = 0; i + 2 < n; ++i) {
        emitVertex(v[i % 2 == 0 ? i : i + 1]);
        emitVertex(v[i % 2 == 0 ? i + 1 : i]);
        emitVertex(v[i + 2]);
      }
      return;
    default:  // the outlines of a boundary
      // An outline needs a glBegin of its own, and glBegin blocks can't nest.
      closeBatch();
      glBegin(primitive.type);
      for (const double* record : v) emitVertex(record);
      glEnd();
      return;
  }
}

void FaceCompiler::openBatch() {
  if (batchOpen_) return;
  // Inside a batch of lit faces the colour feeds the ambient and diffuse
  // material and the specular goes as a material of its own: the same
  // values as before, with half the material values per vertex.
  if (colourMaterial_) glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glBegin(GL_TRIANGLES);
  batchOpen_ = true;
}

void FaceCompiler::closeBatch() {
  if (!batchOpen_) return;
  // glEnd has to come first, as glColorMaterial is not allowed between glBegin and glEnd.
  glEnd();
  if (colourMaterial_) glColorMaterial(GL_FRONT_AND_BACK, gl_passes::kLitColourMaterial);
  batchOpen_ = false;
}

unsigned FaceCompiler::finishList(unsigned id) {
  // The pending glEnd must be recorded before the list is closed, or the list would end inside an
  // open primitive.
  closeBatch();
  glEndList();
  // Swapping with an empty vector gives the memory back, which clear alone would not do.
  std::vector<VertexRecord>().swap(records_);
  freeCombinedVertices();
  gluDeleteTess(static_cast<GLUtesselator*>(tessellator_));
  tessellator_ = nullptr;
  return id;
}

bool FaceCompiler::endPolygon() {
  // GLU may hold its output back until this call, so primitives_ and failed_ are complete only
  // after it returns.
  gluTessEndPolygon(static_cast<GLUtesselator*>(tessellator_));
  if (failed_) {
    // The polygon is left out; the list goes on with the next one.
    logError("Tessellation Error: %s\n",
             reinterpret_cast<const char*>(gluErrorString(static_cast<GLenum>(errorCode_))));
    return false;
  }
  // A lit face starts from its own normal: each of its vertices carries
  // the normal in force there, inside the primitive, so that no face needs
  // a call between primitives (each such call would end the GL's batch of
  // vertices and cost a draw of its own).
  if (litFace_) {
    // This comes before the first vertex because a change of shininess closes the batch.
    setShininess(kFaceShininess);
    currentNormal_ = faceNormal_;
  }
  for (const Primitive& primitive : primitives_) emitPrimitive(primitive);
  return true;
}

void FaceCompiler::freeCombinedVertices() { combined_.clear(); }

unsigned FaceCompiler::compile(const ModelData& data, int group, bool skipBelowGround,
                               int transparency, int renderMode) {
  // Builds the groups for this one list. A caller that compiles several groups of the same data
  // can build FaceGroups once and use the other overload.
  return compile(data, FaceGroups(data, group), group, skipBelowGround, transparency, renderMode);
}

unsigned FaceCompiler::compile(const ModelData& data, const FaceGroups& groups, int group,
                               bool skipBelowGround, int transparency, int renderMode) {
  // Modes 4 and 6 draw outlines, so the tessellator returns boundary loops instead of triangles.
  startTessellator(renderMode == 4 || renderMode == 6);
  // Lit faces are drawn only with lighting and colour material on.
  colourMaterial_ = renderMode == 0;

  const int32_t objects = std::min(data.numObjects, static_cast<int32_t>(data.objects.size()));
  freeCombinedVertices();

  // A list is made even when no face is taken; it is then empty, and its id is returned all the
  // same.
  const unsigned id = glGenLists(1);
  glNewList(id, GL_COMPILE);
  for (int32_t o = 0; o < objects; ++o) {
    const ModelObject& object = data.objects[static_cast<std::size_t>(o)];
    for (int32_t index : groups.faces(group, o)) {
      const ModelFace& face = object.faces[static_cast<std::size_t>(index)];
      if (!takes(data, object, face, skipBelowGround, transparency)) continue;
      const double* colour = materialColour(data, face);
      if (renderMode == 0 && face.hasTexture) {
        const int32_t texId = face.materialId >= 0 && face.materialId < data.numMaterials
                                  ? data.materials[static_cast<std::size_t>(face.materialId)].texId
                                  : -1;
        // A textured face without a texture of its own binds name 0, GL's default texture, instead
        // of keeping the one bound for the face before.
        useTexture(texId == -1 ? 0 : static_cast<GLuint>(texId));
      } else {
        texturing(false);
      }
      if (isEdge(face)) {
        // Modes 2 and 3 draw no edges.
        if (renderMode != 2 && renderMode != 3) compileEdge(object, face, colour, renderMode);
      } else {
        compilePolygon(object, face, colour, renderMode);
      }
    }
  }
  // A textured face leaves texturing off behind it.
  texturing(false);
  const unsigned list = finishList(id);
  // compileContour does not set this flag, so it must be off again before a contour is compiled.
  colourMaterial_ = false;
  return list;
}

void FaceCompiler::compileEdge(const ModelObject& object, const ModelFace& face,
                               const double* colour, int renderMode) {
  // In these modes edges take the inverse of the background at full alpha: a background of 0.2,
  // 0.3, 0.4 gives lines of 0.8, 0.7, 0.6.
  const bool inverse = renderMode == 6 || renderMode == 7;
  const double lineColour[4] = {1 - background_.red, 1 - background_.green, 1 - background_.blue,
                                1.0};
  const double* c = inverse ? lineColour : colour;
  const GLfloat material[4] = {static_cast<GLfloat>(c[0]), static_cast<GLfloat>(c[1]),
                               static_cast<GLfloat>(c[2]), static_cast<GLfloat>(c[3])};
  closeBatch();
  glBegin(GL_LINES);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, kEdgeShininess);
  // The shininess was set without setShininess, so the mirror is updated by hand. Otherwise a lit
  // face after an edge would find 30 still noted, skip the call and be drawn with 80.
  shininess_ = kEdgeShininess;
  for (int32_t v : face.vertIndexLoops[0].indices) {
    // A line left with one vertex draws nothing, since GL ignores an incomplete pair.
    if (v < 0 || v >= object.numVertices) continue;
    const Vector3& p = object.vertices[static_cast<std::size_t>(v)];
    glColor4d(c[0], c[1], c[2], c[3]);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, material);
    glVertex3d(p.x + position_.x, p.y + position_.y, p.z + position_.z);
  }
  glEnd();
}

// Expects a zeroed record and an index the caller has checked. Fields not written stay 0, which
// emitVertex reads as no normal and no texture.
void FaceCompiler::fillRecord(VertexRecord& r, const ModelObject& object, const ModelFace& face,
                              int index, const double* colour, const double* setColour,
                              int renderMode) const {
  const Vector3& p = object.vertices[static_cast<std::size_t>(index)];
  r[0] = p.x + position_.x;
  r[1] = p.y + position_.y;
  r[2] = p.z + position_.z;
  double* c = r.data() + kColour;
  const Colour4& b = background_;
  switch (renderMode) {
    case 0:
      std::copy(colour, colour + 4, c);
      if (index < object.numVertexNormals &&
          static_cast<std::size_t>(index) < object.vertexNormals.size()) {
        const Vector3& n = object.vertexNormals[static_cast<std::size_t>(index)];
        r[kNormal] = n.x;
        r[kNormal + 1] = n.y;
        r[kNormal + 2] = n.z;
      }
      if (face.hasTexture) {
        // Negative components become 1, so that GL_MODULATE leaves the texture's own colour
        // unchanged: -1, -1, -1, 1 turns into opaque white. The transparency class was already
        // chosen from the material's original alpha.
        for (int k = 0; k < 4; ++k)
          if (c[k] < 0) c[k] = 1.0;
        r[kTextureFlag] = 1.0;
        if (static_cast<std::size_t>(index) < object.texCoords.size()) {
          r[kS] = object.texCoords[static_cast<std::size_t>(index)].u;
          r[kT] = object.texCoords[static_cast<std::size_t>(index)].v;
        }
      }
      break;
    case 2:
    case 3: std::copy(setColour, setColour + 4, c); break;
    case 4:
      std::copy(colour, colour + 3, c);
      c[3] = 1.0;
      break;
    case 5:
    case 7: putColour(c, b.red, b.green, b.blue, b.alpha); break;
    case 6: putColour(c, 1 - b.red, 1 - b.green, 1 - b.blue, 1.0); break;
    default:  // 1 and any other: the face colour alone
      std::copy(colour, colour + 4, c);
      break;
  }
}

void FaceCompiler::compilePolygon(const ModelObject& object, const ModelFace& face,
                                  const double* colour, int renderMode) {
  auto* tess = static_cast<GLUtesselator*>(tessellator_);
  double set[4] = {0, 0, 0, 0};
  // The face is black at half alpha when its material is opaque and at a quarter otherwise: alpha
  // 1.0 gives 0.5, alpha 0.3 gives 0.25.
  if (renderMode == 2) putColour(set, 0, 0, 0, colour[3] == 1.0 ? 0.5 : 0.25);
  // No colour is recorded in mode 3, so the face takes the colour current when the list is called.
  if (renderMode == 3) putColour(set, 0, 0, 0, kNoColour);
  primitives_.clear();
  failed_ = false;
  // The face's records live until its primitives are compiled; the next
  // face reuses them.
  std::size_t count = 0;
  for (const IndexLoop& loop : face.vertIndexLoops) count += loop.indices.size();
  // Sized once, before any address is taken: the tessellator and primitives_ hold pointers into
  // this vector, and growing it during the loop would leave them dangling.
  records_.assign(count, VertexRecord{});
  nextRecord_ = 0;
  gluTessBeginPolygon(tess, this);
  for (const IndexLoop& loop : face.vertIndexLoops) {
    gluTessBeginContour(tess);
    // The given normal fixes the projection plane and the winding of the triangles; in the other
    // modes the tessellator works out a normal from the vertices.
    if (renderMode == 0) gluTessNormal(tess, face.normal.x, face.normal.y, face.normal.z);
    for (int32_t v : loop.indices) {
      if (v < 0 || v >= object.numVertices || nextRecord_ >= records_.size()) continue;
      VertexRecord& record = records_[nextRecord_++];
      fillRecord(record, object, face, v, colour, set, renderMode);
      gluTessVertex(tess, record.data(), record.data());
    }
    gluTessEndContour(tess);
  }
  // The face's normal and shininess go before its primitives, once the
  // tessellator has taken it.
  if (renderMode == 0) {
    faceNormal_ = face.normal;
    litFace_ = true;
  }
  endPolygon();
  litFace_ = false;
  // Only now, with the primitives emitted, can the combined vertices go, since primitives_ points
  // at them too.
  freeCombinedVertices();
}

void FaceCompiler::setShininess(float shininess) {
  if (shininess_ == shininess) return;
  closeBatch();
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
  shininess_ = shininess;
}

// The batch closes only on a real change, so a run of faces that are all textured or all plain
// isn't split here.
void FaceCompiler::texturing(bool on) {
  if (on == texturing_) return;
  closeBatch();
  if (on) {
    glEnable(GL_TEXTURE_2D);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Forces the next useTexture to record a bind, whichever texture was noted before.
    boundTexture_ = -1;
  } else {
    glDisable(GL_TEXTURE_2D);
  }
  texturing_ = on;
}

void FaceCompiler::useTexture(unsigned texture) {
  texturing(true);
  if (boundTexture_ == static_cast<long>(texture)) return;
  // glBindTexture is not allowed between glBegin and glEnd. Faces that follow each other with the
  // same texture return above and stay in one batch.
  closeBatch();
  glBindTexture(GL_TEXTURE_2D, texture);
  boundTexture_ = static_cast<long>(texture);
}

// The attributes go before glVertex3dv, which takes the values current at that moment.
void FaceCompiler::emitVertex(const double* r) {
  if (r[kTextureFlag] != 0) glTexCoord2d(r[kS], r[kT]);
  const bool hasNormal = r[kNormal] != 0 || r[kNormal + 1] != 0 || r[kNormal + 2] != 0;
  if (hasNormal) {
    glNormal3dv(r + kNormal);
    // A later vertex of the face without a normal of its own repeats this one, as GL's current
    // normal would; until a vertex brings one, the face normal set in endPolygon applies.
    currentNormal_ = {r[kNormal], r[kNormal + 1], r[kNormal + 2]};
  } else if (litFace_) {
    glNormal3d(currentNormal_.x, currentNormal_.y, currentNormal_.z);
  }
  if (r[kColour + 3] > kNoColour) {
    const GLfloat c[4] = {static_cast<GLfloat>(r[kColour]), static_cast<GLfloat>(r[kColour + 1]),
                          static_cast<GLfloat>(r[kColour + 2]),
                          static_cast<GLfloat>(r[kColour + 3])};
    // Within a batch glColor4fv already feeds ambient and diffuse through the mode set in
    // openBatch, so the material call sends the other part. The two must change together.
    const bool batched = colourMaterial_ && batchOpen_;
    glMaterialfv(GL_FRONT_AND_BACK,
                 batched ? gl_passes::kLitColourMaterial : GL_AMBIENT_AND_DIFFUSE, c);
    glColor4fv(c);
  }
  glVertex3dv(r);
}

// The tessellator's output is kept until the face is known to be whole, so
// a face it rejects leaves nothing half drawn in the list.
void FaceCompiler::begin(unsigned type) { primitives_.push_back({type, {}}); }

void FaceCompiler::vertex(const double* record) {
  if (!primitives_.empty()) primitives_.back().vertices.push_back(record);
}

void FaceCompiler::error(unsigned code) {
  // Only noted here, as the call comes from inside the tessellator; endPolygon acts on it
  // afterwards. With several errors the last code is the one logged.
  failed_ = true;
  errorCode_ = code;
}

double* FaceCompiler::combine(const double coords[3], const double* records[4],
                              const float weights[4]) {
  // Each record is allocated on its own, so its address holds while combined_ grows during the
  // same polygon.
  auto record = std::make_unique<VertexRecord>();
  VertexRecord& r = *record;
  r.fill(0);
  r[0] = coords[0];
  r[1] = coords[1];
  r[2] = coords[2];
  // Colour, normal and texture coordinates are blended by weight: four records with red 1, 1, 0, 0
  // and weights of 0.25 give 0.5. Opposite normals can cancel to zero, and emitVertex then treats
  // the vertex as having none.
  for (int k = kColour; k < 13; ++k)
    for (int i = 0; i < 4; ++i)
      if (weights[i] != 0 && records[i] != nullptr) r[k] += weights[i] * records[i][k];
  r[kTextureFlag] = 1.0;
  combined_.push_back(std::move(record));
  return combined_.back()->data();
}

}  // namespace vz
