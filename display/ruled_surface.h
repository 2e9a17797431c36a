#pragma once
// The ruled surface's own state: the building switch the surfaces commands
// set around ending a new ruled surface, and each surface's trim switches,
// kept per entity for as long as the program runs (files do not hold them).
#include <array>
#include <map>

struct Ruled_Surface_State_Record {
  int building = 0;  // 1: the entity's chain holds divisions and rail curves
  // Plane number -> trim switches of rails 1 and 2, set by its building pass.
  std::map<int, std::array<int, 2>> trims;
};
extern Ruled_Surface_State_Record Ruled_Surface_State;

// Vertices 1 to 4 of Facet_Vertex_List as one face when they lie in one
// plane, else as the triangles 1, 2, 3 and 3, 4, 1; the buffer is left as
// it was given. count is 4; the view direction goes to Tessellate_Plane.
void Emit_Quad_Facet(int count, double dx, double dy, double dz, int& status);
