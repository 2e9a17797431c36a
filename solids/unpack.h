#pragma once
// Turning generated geometry into plain entities: compound planes into the
// planes their generators make, hatching into lines.

// The answer to question 1592 (lines along the face edges?) that the next
// Unpack into Planes offers: yes at start.
struct Unpack_State_Record {
  int addEdgeLines = 1;
};
extern Unpack_State_Record Unpack_State;

void Unpack_Compound_Planes();
void Unpack_Hatches();
// Plane n's hatch as lines; answer 0 or 1 is the answer to the question
// of message 785.
void Unpack_Plane_Hatch(int n, int answer);
// The KIRN built-in of the hatch unpack: Unpack_Plane_Hatch (plane, mode),
// mode being the answer; the caller opens the undo step.
void Redraw_Plane_Filled(int plane, int mode);
// Vertices 1..count of Facet_Vertex_List stored as points and one plane of
// the drawing with the current attributes; with lines also a line along every
// side (the store-into-drawing modes of the facet extraction).
void Store_Facet_Into_Drawing(int count, int withLines);
