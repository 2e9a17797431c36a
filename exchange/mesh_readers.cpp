// Polygon and polyface meshes into faces of three or four corners.
#include <cstdlib>

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "exchange/curve_readers.h"
#include "exchange/import_item_state.h"
#include "exchange/polyline_readers.h"
#include "exchange/polyline_state.h"

// State kept between calls: the look-ahead of one entity, the two rows around the current strip of
// cells, the first row of a mesh closed in M, and the stored polyface vertices. A start function
// must run before the first face is asked for.
YV_ENGINE_RECORD(Rdwg_Mesh_Record, Rdwg_Mesh);

namespace {

// Tells positions from face records in a polyface: flag 192 (128 + 64) has the bit and is a
// position, flag 128 lacks it and is a face.
constexpr int kCoordinateVertex = 64;
constexpr int kEdgeBits[4] = {1, 2, 4, 8};
constexpr std::size_t kFirstStore = 512;

void clearCorners() {
  for (Rdwg_Face_Corner& c : Rdwg_Outputs.corners) c = {};
  Rdwg_Outputs.cornerCount = 0;
  Rdwg_Outputs.faceFlags = 0;
}

// Does not check for room; both callers add at most four corners after clearCorners.
void addCorner(const double* xyz, int flag) {
  Rdwg_Face_Corner& c = Rdwg_Outputs.corners[Rdwg_Outputs.cornerCount++];
  for (int i = 0; i < 3; ++i) c.xyz[i] = xyz[i];
  c.flag = flag;
}

// Reads the entity after a vertex: a VERTEX waits in hand, SEQEND ends.
int readAfterVertex() {
  const int next = rdwg_next_polyline_entity();
  Rdwg_Mesh.vertexWaiting = next == 1 ? 1 : 0;
  // Whatever is not a VERTEX ends the run, a failed read included.
  if (next != 1) Rdwg_Mesh.seqendReached = 1;
  return next;
}

}  // namespace

// Result 1 means that the entity in hand is a vertex not yet taken. The waiting mark is used up
// here, so each call must be followed by one of the vertex readers, which looks ahead again.
int rdwg_next_vertex() {
  Rdwg_Mesh_Record& m = Rdwg_Mesh;
  if (m.vertexWaiting) {
    m.vertexWaiting = 0;
    return 1;
  }
  if (m.seqendReached) return 0;
  return readAfterVertex() == 1 ? (Rdwg_Mesh.vertexWaiting = 0, 1) : 0;
}

// The point and flags are taken first, because the look-ahead replaces the entity in hand. Result
// 1 means another vertex follows.
int rdwg_read_mesh_vertex(double (&point)[3], int& flags, int&) {
  rdwg_vertex_point(point);
  flags = rdwg_entity_record()->flag[0];
  return readAfterVertex() == 1 ? 1 : 0;
}

// The result has the opposite sense to rdwg_read_mesh_vertex: 1 means this was the last vertex.
int rdwg_read_pface_vertex(double (&point)[3], int (&indices)[4], int& flags, int&) {
  const adEntityRecord* r = rdwg_entity_record();
  flags = r->flag[0];
  point[0] = point[1] = point[2] = 0;
  for (int& i : indices) i = 0;
  if (flags & kCoordinateVertex)
    rdwg_vertex_point(point);
  else
    for (int i = 0; i < 4; ++i) indices[i] = r->flag[1 + i];
  return readAfterVertex() == 1 ? 0 : 1;
}

void rdwg_free_mesh_rows() {
  Rdwg_Mesh_Record& m = Rdwg_Mesh;
  m.row1 = {};
  m.row2 = {};
  m.firstRow = {};
  m.rowsRead = 0;
  m.column = 0;
}

int rdwg_read_mesh_row(int row, int n, int& error) {
  std::vector<Rdwg_Mesh_Vertex>& into = row == 1 ? Rdwg_Mesh.row1 : Rdwg_Mesh.row2;
  into.clear();
  // The count is tested before rdwg_next_vertex, so that a full row does not use up the first
  // vertex of the next one.
  for (int i = 0; i < n && rdwg_next_vertex(); ++i) {
    Rdwg_Mesh_Vertex v;
    rdwg_read_mesh_vertex(v.xyz, v.flags, error);
    into.push_back(v);
  }
  // A short row is not counted in rowsRead and stays short, which makes rdwg_next_mesh_face return
  // 0.
  if (static_cast<int>(into.size()) < n) return 0;
  ++Rdwg_Mesh.rowsRead;
  return 1;
}

void rdwg_start_mesh(int& error) {
  rdwg_free_mesh_rows();
  Rdwg_Mesh_Record& m = Rdwg_Mesh;
  const Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  m.vertexWaiting = 1;  // the header read the first VERTEX ahead
  m.seqendReached = 0;
  error = 0;
  // A cell needs two vertices in each direction.
  if (s.mCount < 2 || s.nCount < 2) {
    ctracePrintf("polygon mesh of %d x %d vertices skipped\n", s.mCount, s.nCount);
    error = 1;
    return;
  }
  // Both rows are needed for the first cell; a mesh whose vertices run
  // out before is not made.
  if (!rdwg_read_mesh_row(1, s.nCount, error) || !rdwg_read_mesh_row(2, s.nCount, error)) {
    ctracePrintf("polygon mesh of %d x %d vertices: too few vertices, skipped\n", s.mCount,
                 s.nCount);
    error = 1;
    return;
  }
  // Kept for the last strip, since row1 is overwritten as the rows move on.
  if (s.closedM) m.firstRow = m.row1;
}

void rdwg_start_polyface(int& error) {
  Rdwg_Mesh_Record& m = Rdwg_Mesh;
  m.store.clear();
  m.vertexWaiting = 1;
  m.seqendReached = 0;
  error = 0;
  try {
    m.store.reserve(kFirstStore);
  } catch (const std::bad_alloc&) { error = 1; }
}

// The result tells whether more may follow, not whether a face was made: the last face comes with
// result 0, so corner_count must be looked at first. A bad index gives error 1 and no corners, and
// reading can still go on.
int rdwg_next_polyface_face(int& corner_count, int& error) {
  Rdwg_Mesh_Record& m = Rdwg_Mesh;
  clearCorners();
  corner_count = 0;
  error = 0;
  while (rdwg_next_vertex()) {
    Rdwg_Mesh_Vertex v;
    int indices[4];
    const int last = rdwg_read_pface_vertex(v.xyz, indices, v.flags, error);
    if (v.flags & kCoordinateVertex) {
      m.store.push_back(v);
      if (last) return 0;
      continue;
    }
    // A face record: up to four indices up to the first 0, each naming a
    // stored vertex from 1; a negative one makes the edge from its corner
    // invisible.
    const int stored = static_cast<int>(m.store.size());
    // Indices 1, -2, 3, 0 give three corners, the second with edge flag 2.
    for (int i = 0; i < 4 && indices[i] != 0; ++i) {
      // Widened first, because the absolute value of the smallest int does not fit an int.
      const long long index = std::llabs(static_cast<long long>(indices[i]));
      if (index > stored) {
        error = 1;
        clearCorners();
        break;
      }
      addCorner(m.store[static_cast<std::size_t>(index - 1)].xyz,
                indices[i] < 0 ? kEdgeBits[i] : 0);
    }
    corner_count = Rdwg_Outputs.cornerCount;
    return last ? 0 : 1;
  }
  return 0;
}

// Makes the cell at the current column, then moves on, reading a new row at the end of a strip. As
// with polyfaces, the last face comes with result 0.
int rdwg_next_mesh_face(int& corner_count, int& error) {
  Rdwg_Mesh_Record& m = Rdwg_Mesh;
  const Rdwg_Polyline_State_Record& s = Rdwg_Polyline;
  clearCorners();
  corner_count = 0;
  error = 0;
  const int n = s.nCount;
  // With four vertices in a row, an open mesh has three cells and a closed one four, the last
  // joining column 3 to column 0.
  const int cells = s.closedN ? n : n - 1;
  if (m.column >= cells || static_cast<int>(m.row2.size()) < n) return 0;
  const int c = m.column;
  const int next = c + 1 == n ? 0 : c + 1;
  const double* corners[4] = {
      m.row1[static_cast<std::size_t>(c)].xyz, m.row2[static_cast<std::size_t>(c)].xyz,
      m.row2[static_cast<std::size_t>(next)].xyz, m.row1[static_cast<std::size_t>(next)].xyz};
  // Corners that repeat the one before are left out, so that degenerate
  // cells become triangles.
  for (int i = 0; i < 4; ++i) {
    const int have = Rdwg_Outputs.cornerCount;
    if (have > 0 && rdwg_same_xyz(Rdwg_Outputs.corners[have - 1].xyz, corners[i])) continue;
    addCorner(corners[i], 0);
  }
  // The last corner may also repeat the first. A fully collapsed cell leaves one corner and one
  // collapsed to a line two, so corner_count can be below 3.
  if (Rdwg_Outputs.cornerCount > 1 &&
      rdwg_same_xyz(Rdwg_Outputs.corners[Rdwg_Outputs.cornerCount - 1].xyz,
                    Rdwg_Outputs.corners[0].xyz))
    --Rdwg_Outputs.cornerCount;
  corner_count = Rdwg_Outputs.cornerCount;
  if (++m.column < cells) return 1;
  // Closed in M, three rows make three strips, 1-2, 2-3 and 3-1; the first row counts again as the
  // fourth.
  const int rows = s.closedM ? s.mCount + 1 : s.mCount;
  if (m.rowsRead >= rows) return 0;
  // The lower row becomes the upper one without copying; row2 is then refilled.
  m.row1.swap(m.row2);
  m.column = 0;
  if (s.closedM && m.rowsRead == s.mCount) {
    m.row2 = m.firstRow;
    ++m.rowsRead;
    return 1;
  }
  if (!rdwg_read_mesh_row(2, n, error)) {
    ctracePrintf("polygon mesh of %d x %d vertices cut short after %d rows\n", s.mCount, n,
                 m.rowsRead);
    // The faces made so far stay valid, so running out of vertices here ends the mesh without an
    // error.
    error = 0;
    return 0;
  }
  return 1;
}
