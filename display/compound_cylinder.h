#pragma once
// The defining geometry of a cylinder or cone entity (kinds 9 to 14) as the
// generator derives it from the stored points, before the rings are made.
#include <array>

namespace yv::cylinder {

using Xyz = std::array<double, 3>;

// Which kinds are partial and which ends are cut by a plane.
bool isPartialKind(int kind);
bool topIsCut(int kind);
bool bottomIsCut(int kind);

struct Cylinder_Geometry {
  Xyz p[10]{};  // P1 to P9 at p[1] .. p[9]
  int words = 0;
  bool generatedP5 = false;
  bool partial = false, topCut = false, bottomCut = false;
  double topPlane[4]{}, bottomPlane[4]{};  // a, b, c, d
  Xyz axis{}, unitAxis{};                  // a = P2 - P1 and its direction u
  double r1 = 0.0, r2 = 0.0;
  Xyz d1{}, d2{}, e1{}, e2{};
  bool framed = false;  // pair 1 holds the entity's frame (partial sweeps)
  double sweep = 0.0;   // counter-clockwise from P3 to P5 about P1, partial kinds
};

// Reads plane n's points for the kind (the current plane record being n,
// its extents widened by each point) and derives the rest; false when the
// parameters are degenerate and nothing is to be generated.
bool Derive_Cylinder_Geometry(int n, int kind, Cylinder_Geometry& g);

}  // namespace yv::cylinder
