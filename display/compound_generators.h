#pragma once
// The generators of compound entities: each turns the parameters a plane
// entity of a compound kind stores into its edges (draw mode 1) or its faces
// (facet mode 2, handed to Tessellate_Plane one by one). Nothing they
// compute is stored; the geometry is rebuilt on every call.

namespace yv::compound {
inline constexpr int kDrawMode = 1, kFacetMode = 2;
inline constexpr int kMostFacetSegments = 72;  // facet counts are cut to this
}  // namespace yv::compound

// The generator of the entity's kind, in the given mode; kinds without a
// generator draw nothing. Called by Draw_Plane_Entity and the facet passes.
void Draw_Compound_Entity(int& n, int& mode, int kind);

void Generate_Cuboid(int& n, int& mode);
void Generate_Prism(int& n, int& mode);
void Generate_Lift_Pyramid(int& n, int& mode, int& kind);   // kind 41 or 51
void Generate_Revolution(int& n, int& mode, int& partial);  // 0 kind 43, 1 kind 44
void Generate_Round_To_Quad(int& n, int& mode, int& selector);
void Generate_Cylinder_Cone(int& n, int& mode, int& kind, int& caps);  // kind 9-14
void Generate_Sphere(int& n, int& mode, int& selector);                // kind - 20
void Generate_Torus(int& n, int& mode);
void Generate_Pipe_Sweep(int& n, int& mode, int& kind);  // 81 or 82
void Generate_Screw_Thread(int& n, int& mode);
void Generate_Ruled_Surface(int& n, int& mode, int& kind);  // 91
