#pragma once
// The vertex readers under the polyline and mesh readers of curve_readers.h,
// and the entity steps they share: the VERTEX entities of a POLYLINE are
// entities of their own in the list, read one after the other up to SEQEND.

struct Rdwg_Vertex;

// --- the entity steps -------------------------------------------------------
// Reads the entity after the one in hand. 1 a VERTEX, 2 the SEQEND, 0 the
// list ended or another entity came (then left in hand for the walk).
int rdwg_next_polyline_entity();
// The entity in hand is a VERTEX.
bool rdwg_vertex_in_hand();
// Three reals equal within 1e-10.
bool rdwg_same_xyz(const double* a, const double* b);
// The point of the VERTEX in hand minus the base point.
void rdwg_vertex_point(double (&p)[3]);

// --- the polyline vertex readers -------------------------------------------
void rdwg_lwpolyline_reset();
// One VERTEX of a 2D polyline into vertex; 1 when the next entity is SEQEND
// (or none follows).
int rdwg_read_polyline2d_vertex(double (&vertex)[6], int& flags, int& error);
// One VERTEX of a streamed polyline: bit 1 when the next entity is SEQEND,
// bit 2 when this vertex carries a bulge.
int rdwg_read_stream_vertex(double (&vertex)[6], int& flags, int& error);
// One VERTEX of a polygon mesh: its point and flags; the next entity read.
// 1 when that is a VERTEX.
int rdwg_read_mesh_vertex(double (&point)[3], int& flags, int& error);
// One VERTEX of a polyface mesh: a coordinate vertex (flag 64) gives its
// point, a face record its indices (groups 71 to 74); 1 when SEQEND follows.
int rdwg_read_pface_vertex(double (&point)[3], int (&indices)[4], int& flags, int& error);

// --- meshes -----------------------------------------------------------------
#include <vector>

struct Rdwg_Mesh_Vertex {
  double xyz[3]{};
  int flags = 0;
};
// The mesh in hand: two rows of N vertices of a polygon mesh (and the first
// row kept when the mesh is closed in M), the rows read and the column; the
// vertex store of a polyface mesh. Rows and store grow only as VERTEX
// entities come, whatever counts the header declares.
struct Rdwg_Mesh_Record {
  std::vector<Rdwg_Mesh_Vertex> row1, row2, firstRow;
  int rowsRead = 0;
  int column = 0;
  std::vector<Rdwg_Mesh_Vertex> store;
  int vertexWaiting = 0;  // a VERTEX read ahead is in hand
  int seqendReached = 0;
};
extern Rdwg_Mesh_Record Rdwg_Mesh;

// Reads n vertices into mesh row 1 or 2 and counts the row; 0 when the
// vertices ran out first.
int rdwg_read_mesh_row(int row, int n, int& error);
void rdwg_free_mesh_rows();
// 1 when a VERTEX is in hand (read ahead), else reads the next entity and
// gives 1 when it is a VERTEX.
int rdwg_next_vertex();
// The next face into the face corners of the outputs: 1 while faces
// follow, 0 after the last.
int rdwg_next_polyface_face(int& corner_count, int& error);
int rdwg_next_mesh_face(int& corner_count, int& error);

// --- steps the vertex-list readers share -------------------------------------
// The rotation angles of the entity's extrusion (none for a direction that
// gives no rotation) and every vertex of the array into world coordinates.
void rdwg_vertices_to_world();
// The release-2000 lineweight rule of lightweight polylines: without a
// width the lineweight decides, not the real width.
void rdwg_lineweight_rule();
// The state words of the polyline in hand cleared, except what lasts for
// the import (the declared-count report).
void rdwg_polyline_state_clear();
// The streamed polyline's carried point, closing point and first vertex
// let go.
void rdwg_stream_reset();
// Appends a vertex to the array (growing it); 0 when memory is short.
int rdwg_vertices_append(const Rdwg_Vertex& v);
