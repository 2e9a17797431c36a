// The table of compound kinds: which generator draws or facets an entity of
// each kind. Cylinder kinds 9 to 20 are tested first, then the spheres 21 to
// 26, then the single kinds; a kind the table lacks draws nothing.
#include <iterator>

#include "database/model_entities.h"
#include "display/compound_generators.h"
#include "display/plane_words.h"
#include "exchange/dxf_output_state.h"
#include "graphics/line_batch.h"

namespace {

using Generator = void (*)(int& n, int& mode);

constexpr int kFirstCylinder = 9, kLastCylinder = 20;
constexpr int kFirstSphere = 21, kLastSphere = 26, kSphereBase = 20;
constexpr int kRoundToQuadSelector = 7;  // handed on, not read

// Kind 63 draws its mesh or cuts it into facets; kind 64 is only drawn.
void rationalSurface(int& n, int& mode) {
  if (mode == yv::compound::kDrawMode)
    Draw_Bspline_Surface_Plane(n);
  else
    Facet_Bspline_Surface_Plane(n);
}
void secondMesh(int& n, int& mode) {
  if (mode == yv::compound::kDrawMode) Draw_Bspline_Plane_B(n);
}

// While the export draws a surface its Bezier patches go out as meshes.
int patchMeshes() { return Dxf_Output_State.running != 0 && Dxf_Output_State.fill != 0 ? 1 : 0; }

template <int Selector, void (*Call)(int&, int&, int&)>
void withSelector(int& n, int& mode) {
  int selector = Selector;
  Call(n, mode, selector);
}

const struct {
  int kind;
  Generator call;
} kSingleKinds[] = {
    {8, [](int& n, int& mode) { Eval_Plane_Patch16(n, mode, patchMeshes()); }},
    {27, withSelector<kRoundToQuadSelector, Generate_Round_To_Quad>},
    {31, Generate_Torus},
    {41, withSelector<41, Generate_Lift_Pyramid>},
    {43, withSelector<0, Generate_Revolution>},
    {44, withSelector<1, Generate_Revolution>},
    {51, withSelector<51, Generate_Lift_Pyramid>},
    {61, [](int& n, int& mode) { Eval_Plane_Patch16(n, mode, patchMeshes()); }},
    {62, [](int& n, int& mode) { Eval_Plane_Patch6(n, mode, patchMeshes()); }},
    {63, rationalSurface},
    {64, secondMesh},
    {71, Generate_Cuboid},
    {72, Generate_Prism},
    {81, withSelector<81, Generate_Pipe_Sweep>},
    {82, withSelector<82, Generate_Pipe_Sweep>},
    {84, Generate_Screw_Thread},
    {91, withSelector<91, Generate_Ruled_Surface>},
};

}  // namespace

void Draw_Compound_Entity(int& n, int& mode, int kind) {
  // A solid's edges are runs of moves and draws: they reach the screen in
  // one pass over the context.
  const yv::Line_Batch batch(mode == yv::compound::kDrawMode);
  if (kind >= kFirstCylinder && kind <= kLastCylinder) {
    int form = kind;
    int caps = Split_Cylinder_Kind(form);
    Generate_Cylinder_Cone(n, mode, form, caps);
    return;
  }
  if (kind >= kFirstSphere && kind <= kLastSphere) {
    int selector = kind - kSphereBase;
    Generate_Sphere(n, mode, selector);
    return;
  }
  for (const auto& entry : kSingleKinds) {
    if (entry.kind != kind) continue;
    entry.call(n, mode);
    return;
  }
}
