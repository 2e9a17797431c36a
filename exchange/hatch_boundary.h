#pragma once
// The hatch boundary table: one row per boundary path, each a list of
// edges between stored points (and circles for arc edges), with the hatch
// state words that go with it. The hatch reader fills it from a HATCH
// entity; the width outlines of polylines (filled discs, rings and wide arc
// segments) fill it with one solid-fill row. The engine's boundary-plane
// converter then takes the loops one at a time (rdwg_next_hatch_loop).
#include <vector>

namespace yv::hatch_edge {
inline constexpr int kGap = 0;
inline constexpr int kStraight = 1;
inline constexpr int kArc = 2;
inline constexpr int kEllipseArc = 3;   // being read
inline constexpr int kArcReversed = 4;  // its circle runs the other way
inline constexpr int kPolylineVertex = 5;
}  // namespace yv::hatch_edge

namespace yv::hatch_path {
inline constexpr int kExternal = 1;
inline constexpr int kPolyline = 2;
inline constexpr int kTextBox = 8;
inline constexpr int kOutermost = 16;
}  // namespace yv::hatch_path

// One edge: start and end point numbers, the circle number of an arc edge
// (third), the curve group shared by the edges of one ellipse arc or
// spline (0 none) with the group's edge count - 1, a visited mark and the
// kind. An edge of kind 5 (a polyline path's entry) carries the stored word
// itself in start: a point number, a negated point number, or the bulge
// word that follows a negated point.
struct Rdwg_Hatch_Edge {
  int start = 0, end = 0, third = 0;
  int group = 0, groupSize = 0;
  int visited = 0;
  int kind = 0;
};

struct Rdwg_Hatch_Row {
  int flags = 0;                                // path flags (group 92): yv::hatch_path bits
  double extents[4]{1e10, 1e10, -1e10, -1e10};  // min x, min y, max x, max y
  std::vector<Rdwg_Hatch_Edge> edges;
};

struct Rdwg_Hatch_State_Record {
  std::vector<Rdwg_Hatch_Row> rows;
  // The mapped pattern: a program pattern number, -1 solid, -2 symbol
  // fill, 1000 + the symbol after a symbol fill was placed.
  int pattern = 0;
  int lineStyle = 0;
  double scale = 0;  // of the mapped pattern entry
  double angle = 0;  // degrees, 0 up to 180
  double spacing = 0;
  double offsetRange = 0;
  double reals[3]{};
  int solidFill = 0;
  int density = 0;  // the density word handed to the engine
  // The loop start: the first point stored for the current loop.
  int loopStartPoint = 0;
  double loopStart[2]{};
  // The loop cursor of rdwg_next_hatch_loop.
  int outerRow = -1;
  int nextRow = 0;
  int arcSeen = 0;
};
extern Rdwg_Hatch_State_Record Rdwg_Hatch;
