// The record groups of one edge or one face on unit 10, and the group marks
// of symbol instances (the record sequence of the model files).
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/units.h"
#include "database/records.h"
#include "display/display_state.h"
#include "display/plane_normal.h"
#include "geometry/plane_space.h"
#include "graphics/pen_state.h"
#include "solids/facet_extraction.h"
#include "solids/facet_pass.h"
#include "solids/facet_polygon.h"
#include "solids/facet_stores.h"
#include "solids/facet_switches.h"
#include "solids/model_output_3d.h"
#include "solids/model_records.h"
#include "solids/model_styles.h"
#include "solids/model_writers.h"
#include "solids/plane_visibility.h"
#include "solids/texture_mapping.h"
#include "solids/unpack.h"

namespace {

using yv::model::kRecordUnit;
constexpr int kPenMask = 1023, kLastPen = 63;
// Added to a pen number counted from 0, these give its row in the colour table: pen 5 is row 6 at
// full intensity and row 70 at half.
constexpr int kFullRows = 1, kHalfRows = 65;
constexpr int kEdgeVisibility = 2, kLeftOut = 1;

void ints(std::initializer_list<int> values) {
  yv::model::putInts(kRecordUnit, values.begin(), static_cast<int>(values.size()));
}
void doubles(std::initializer_list<double> values) {
  yv::model::putDoubles(kRecordUnit, values.begin(), static_cast<int>(values.size()));
}

int edgePen() {
  // The pen of a substituted instance is taken as it stands. Otherwise the low ten bits of the
  // current pen count, held to 63: 1030 gives 6, and 200 gives 63.
  if (Instance_Pen_Substitution.flag != 0) return Instance_Pen_Substitution.pen;
  return std::min(std::abs(Pen_State.currentPen) & kPenMask, kLastPen);
}

void unit(double* v) {
  const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // A vector of length zero stays zero instead of being divided by it.
  if (length > 0)
    for (int k = 0; k < 3; ++k) v[k] /= length;
}

// The face as written: the buffer indices of its vertices in file order and
// the vertex count of each outline.
struct Face_Order {
  std::vector<int> order;
  std::vector<int> sizes;
  bool several = false;
};

void faceOrder(int count, Face_Order& face) {
  // The caller reuses one Face_Order for every face, so what the last face left must go first.
  face.order.clear();
  face.sizes.clear();
  face.several = false;
  // One vertex with a code other than ordinary is enough to show that the buffer holds more than a
  // single outline, and then the split decides the order and the sizes.
  for (int i = 1; i <= count; ++i)
    if (Facet_Vertex_List.vertex[i].code != yv::kOrdinaryVertex) face.several = true;
  if (face.several) {
    Facet_Outlines outlines;
    Split_Facet_Outlines(count, outlines);
    face.order = outlines.order;
    face.sizes = outlines.sizes;
    return;
  }
  // The vertex buffer counts from 1, so the indices do too.
  for (int i = 1; i <= count; ++i) face.order.push_back(i);
  face.sizes.push_back(count);
}

// Newell's normal of the vertices as written.
void newell(const Face_Order& face, double* n) {
  static std::vector<double> points;
  points.clear();
  for (const int i : face.order) {
    const auto& v = Facet_Vertex_List.vertex[i];
    points.insert(points.end(), {v.x, v.y, v.z});
  }
  double d = 0;
  int status = 0;
  const int n3 = static_cast<int>(face.order.size());
  Polygon_Plane(3, n3, n3, points.data(), n[0], n[1], n[2], d, status);
}

// Step 3: the sum of the vertex normals as a unit vector, or Newell's.
void faceNormal(const Face_Order& face, bool vertexNormals, double* n) {
  n[0] = n[1] = n[2] = 0.0;
  if (vertexNormals) {
    // Normals that cancel each other out leave a zero vector, which unit passes through unchanged.
    for (const int i : face.order)
      for (int k = 0; k < 3; ++k) n[k] += Facet_Vertex_List.vertex[i].normal[k];
    unit(n);
  } else {
    newell(face, n);
  }
  for (int k = 0; k < 3; ++k) n[k] += 0.0;  // no negative zero in the file
}

void colourRecords(int pen) {
  // The first number tells a reader which form follows: a row number is at least 1, while a
  // texture is written as its negative number. The textured form adds a colour word, and the three
  // colour values only when that word asks for them.
  if (Texture_Table.current <= 0) {
    ints({pen + kFullRows});
    return;
  }
  const auto& m = Texture_Mapping;
  const int k = m.colourWord == yv::texture::kPenColourWord ? pen + kFullRows : m.colourWord;
  ints({-Texture_Table.current});
  ints({k});
  if (k == yv::texture::kRgbColourWord) ints({m.rgb[0], m.rgb[1], m.rgb[2]});
}

}  // namespace

void Write_Edge_Facet(double x1, double y1, double z1, double x2, double y2, double z2) {
  if (Model_Output_Switches.noEdges != 0 || Model_Writer_State.failed != 0) return;
  const int pen = edgePen();
  Mark_Pen_Used(pen);
  ints({pen + (Model_File_Mode != 0 ? kHalfRows : kFullRows)});
  ints({0, Model_Style_Word()});
  // The six numbers stand in the same places as those of a face: one outline, two vertices, the
  // visibility, then no reversal, no vertex normals and no point numbers. No face normal follows,
  // so the two end points come next.
  ints({1, 2, kEdgeVisibility, 0, 0, 0});
  doubles({x1, y1, z1});
  doubles({x2, y2, z2});
  ++Facet_Count;
}

void Write_Face_Facet(int count, double /*dx*/, double /*dy*/, double /*dz*/, int& culled) {
  culled = 0;
  const int store = Display_State.facetConversion;
  // Storing facets in the drawing does not use the model file, so this comes before the test for a
  // failed file.
  if (store == yv::facets::kStorePlanes || store == yv::facets::kStorePlanesAndLines) {
    Clean_Facet_Polygon(count);
    if (count >= 3) Store_Facet_Into_Drawing(count, store == yv::facets::kStorePlanesAndLines);
    return;
  }
  if (Model_Writer_State.failed != 0) return;
  // Cleaning has to come before faceOrder, which takes its indices from the vertices left in the
  // buffer.
  if (Facet_Collection.cleaningOff == 0) Clean_Facet_Polygon(count);
  static Face_Order face;
  faceOrder(count, face);
  // Fewer than three vertices are no face; written, the reader would take
  // a two-vertex face for an edge and lose its place in the stream.
  const int vertices = static_cast<int>(face.order.size());
  if (vertices < 3) return;
  // The one style word supplies the pen, the visibility and the reversal, so a substituted
  // instance overrides all three together.
  const int style = Instance_Pen_Substitution.flag != 0 ? Instance_Pen_Substitution.styleWord
                                                        : Current.plane.rec.w[yv::plane::kStyle];
  const int visibility = Visibility_State(style);
  // Leaving here, ahead of Mark_Pen_Used, keeps the pen of a face left out from being marked. With
  // Model_File_Mode 0 such a face is still written, with its visibility state.
  if (Model_File_Mode != 0 && visibility == kLeftOut) return;
  const int pen = style & kPenMask;
  Mark_Pen_Used(pen);
  const int reversed = Reversed_Normal_Flag(style);
  const bool textured = Texture_Table.current > 0;
  int counter = 1;
  // Done before colourRecords and Texture_Coordinates, the steps below that work with the mapping.
  if (textured) Prepare_Texture_Mapping();
  const bool vertexNormals = Facet_Vertex_List.normalsPresent != 0;
  // Point numbers stand in for vertex normals, so a face has one or the other and never both.
  const bool ids = !vertexNormals && Shading_Options.item[yv::shading::kSmoothing] != 0 &&
                   Facet_Collection.vertexIdsValid != 0 && Model_File_Mode == 0;
  double normal[3];
  faceNormal(face, vertexNormals, normal);
  // Negating a zero gives a negative zero, and adding 0.0 makes it positive again.
  if (reversed != 0)
    for (double& c : normal) c = -c + 0.0;
  colourRecords(pen);
  const int transparency =
      Model_Output_Switches.noTransparency != 0 ? 0 : Facet_Collection.transparency;
  ints({transparency, Model_Style_Word()});
  const int loops = static_cast<int>(face.sizes.size());
  // These numbers tell a reader how much follows. A square with a square hole has 2 outlines and 8
  // vertices, and then the sizes 4 and 4; a face with one outline has no sizes, as the vertex
  // count already says it.
  ints({loops, vertices, visibility, reversed, vertexNormals ? 1 : 0, ids ? 1 : 0});
  if (loops != 1)
    for (const int size : face.sizes) ints({size});
  doubles({normal[0], normal[1], normal[2]});
  const int offset = Facet_Collection.pointOffset;
  // The normal is added under the same number, point plus offset, that is written for the vertex
  // below, and it has already been turned if the face is reversed.
  if (ids)
    for (const int i : face.order)
      Add_Point_Normal(Facet_Vertex_List.vertex[i].point + offset, normal);
  for (const int i : face.order) {
    const auto& v = Facet_Vertex_List.vertex[i];
    if (!textured) {
      doubles({v.x, v.y, v.z});
      continue;
    }
    double u = 0, w = 0;
    Texture_Coordinates(counter, v.x, v.y, v.z, u, w);
    // A textured vertex takes five numbers instead of three.
    doubles({v.x, v.y, v.z, u, w});
  }
  if (vertexNormals) {
    for (const int i : face.order) {
      double n[3] = {Facet_Vertex_List.vertex[i].normal[0], Facet_Vertex_List.vertex[i].normal[1],
                     Facet_Vertex_List.vertex[i].normal[2]};
      // Only faces with several outlines have their normals scaled to unit length, on a copy that
      // leaves the buffer alone.
      if (face.several) unit(n);
      doubles({n[0], n[1], n[2]});
    }
  } else if (ids) {
    for (const int i : face.order) ints({Facet_Vertex_List.vertex[i].point + offset});
  }
  // Counted last, so a face that returned early does not count.
  ++Facet_Count;
}

void Write_Model_Group_Mark(int m, const double* scale, const double* translation,
                            const double* rotation) {
  ints({yv::model::kGroupMark});
  ints({0, m});
  // Only a mark with m = 1 carries the scale, translation and rotation, in that order. For another
  // m the three pointers are not read.
  if (m != 1) return;
  for (const double* t : {scale, translation, rotation}) doubles({t[0], t[1], t[2]});
}
