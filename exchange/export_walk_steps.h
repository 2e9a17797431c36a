#pragma once
// The pieces the steps of the entity walk and the output hooks share.
#include "exchange/export_writers.h"

namespace yv {
// Whether the decoded entity goes straight to a writer (else the kernel
// draws it with its line style).
bool exportEntityIsPlain();
// The last number of a kind the walk visits: the one noted when the main
// walk began, or the current one during a reference walk or a drawing pass.
int exportWalkLast(int cls);
// The range a kind's loop runs over, with its message and usage line.
struct Export_Range {
  int first = 1, last = 0;
};
Export_Range exportRange(int cls, int message);
// A spiral from angle a1 at radius r1 to angle a2 at radius r2 about the
// origin of the current local axes (z 0): the number of pieces (at least
// 20, one per 5 units of mean arc length) and vertex i in world coordinates.
int spiralPieces(double r1, double r2, double a1, double a2);
void spiralVertex(double r1, double r2, double a1, double a2, int pieces, int i,
                  Export_Point& point);
// Angles of start and end reduced modulo 2 pi keeping their sign, the end
// made to follow the start.
void orderArcAngles(double& a1, double& a2);
}  // namespace yv

// The open export polyline of the output hooks.
struct Export_Polyline_State_Record {
  int open = 0;
  int viewport = 0;  // the clip-boundary number its end records (0 none)
};
extern Export_Polyline_State_Record Export_Polyline_State;

// The walk's bounds: the last numbers noted when the main walk began, and
// whether a drawing pass uses the current ranges instead.
struct Export_Walk_Bounds_Record {
  int noted = 0;  // 1 from the start of the main walk to its end
  int last[8] = {};
  int currentRanges = 0;
};
extern Export_Walk_Bounds_Record Export_Walk_Bounds;
