#pragma once
// The polygon buffer that every facet producer fills before it hands one
// face to the facet extraction, and the extraction's entry for one face.
#include <deque>

namespace yv {
// The most vertices a facet of the model record stream may carry (its
// reader refuses longer ones); the buffer itself holds any outline.
inline constexpr int kFacetVertexLimit = 5000;
// The code of an ordinary vertex (the edge leaving it is visible).
inline constexpr double kOrdinaryVertex = 2.0;
}  // namespace yv

struct Facet_Vertex_Record {
  double x = 0, y = 0, z = 0;
  double code = 0;  // 2.0 an ordinary vertex
  int point = 0;    // the drawing point the vertex came from, 0 when none
  double normal[3] = {0, 0, 0};
};

// Vertices 1, 2, ... (entry 0 unused). Writing past the end grows the
// buffer, so an outline of any length is kept whole; a deque keeps the
// references already handed out valid while it grows.
class Facet_Vertex_Buffer {
 public:
  Facet_Vertex_Buffer() : v_(yv::kFacetVertexLimit + 1) {}
  Facet_Vertex_Record& operator[](int i) {
    if (i < 0) i = 0;
    if (static_cast<std::size_t>(i) >= v_.size()) v_.resize(static_cast<std::size_t>(i) + 1);
    return v_[static_cast<std::size_t>(i)];
  }
  int capacity() const { return static_cast<int>(v_.size()) - 1; }

 private:
  std::deque<Facet_Vertex_Record> v_;
};

// normalsPresent is 1 only around one Tessellate_Plane call whose face
// carries vertex normals.
struct Facet_Vertex_List_Record {
  Facet_Vertex_Buffer vertex;
  int normalsPresent = 0;
};
extern Facet_Vertex_List_Record Facet_Vertex_List;

// Takes vertices 1 to count of the buffer as one planar face seen along the
// view direction (dx, dy, dz); culled = 1 when the face was dropped as turned
// away from the viewer.
void Tessellate_Plane(int count, double dx, double dy, double dz, int& culled);
