#pragma once
// The curve golden scene: a curve of every kind beside its control points,
// drawn by the curve drawer onto a window of one pixel per world unit.

#include <vector>

namespace curvegolden {
void curveScene(int width, int height);
// Each curve in its own pen, its control points marked with small crosses.
void drawEveryKind();
// A curve of every kind through points beyond the window's edges, each
// crossing them several times, drawn clipped (not wholly inside the view)
// in pen 1; with oneByOne the chords go through the pen one at a time.
void drawEveryKindAcrossTheEdges(bool oneByOne);

// What the range drawer gives for many curves of every kind, drawn as the
// regeneration draws them (polling the input between pieces), with the
// smooth pieces handed to the device each at its end (apart) or joined.
struct Many_Curves {
  bool inside;    // all points inside the window, else across its edges
  bool hidden;    // some points hidden: the curves break into stretches
  bool recorded;  // the output's moves and draws recorded (one by one)
  bool culled;    // culling of the pieces beyond the window's edges on
  int lineType;   // 0 solid, else the curves' line type
};
struct Many_Curves_Drawn {
  std::vector<double> stream;  // 'm' or 'd', then x, y, z, for each in turn
  std::vector<int> buffer;     // the device's polyline before the last flush
};
Many_Curves_Drawn drawManyCurves(const Many_Curves& scene, bool apart);

// A solid curve's output by hand in pen 1 on the plain screen path: a
// first move, two draws to (90, 70), then set(), a move to (x, y) and a
// draw, the pieces apart or joined; the device's polyline before the last
// flush comes back.
std::vector<int> moveAfterKeptChords(double x, double y, void (*set)(), bool apart);
}  // namespace curvegolden
