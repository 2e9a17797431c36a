#pragma once
// The curve golden scene: a curve of every kind beside its control points,
// drawn by the curve drawer onto a window of one pixel per world unit.

#include <array>
#include <cstdint>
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
  bool inside;           // all points inside the window, else across its edges
  bool hidden;           // some points hidden: the curves break into stretches
  bool recorded;         // the output's moves and draws recorded (one by one)
  bool culled;           // culling of the pieces beyond the window's edges on
  int lineType;          // 0 solid, else the curves' line type
  bool turned = false;   // most curves in planes of their own, turned about z, x and y
  bool fine = false;     // fine steps: smooth pieces of many chords
  bool tiny = false;     // each curve starts at the origin with a piece of no length
  bool walk = false;     // each curve a walk of short steps: pieces of one chord
  bool redrawn = false;  // drawn once before: the curves inside the view drawn whole
};
struct Many_Curves_Drawn {
  std::vector<double> stream;          // 'm' or 'd', then x, y, z, for each in turn
  std::vector<int> buffer;             // the device's polyline before the last flush
  std::vector<std::uint64_t> extents;  // the bits of every curve's stored extents
};
Many_Curves_Drawn drawManyCurves(const Many_Curves& scene, bool apart);

// A solid curve's output by hand in pen 1 on the plain screen path: a
// first move, two draws to (90, 70), then set(), a move to (x, y) and a
// draw, the pieces apart or joined; the device's polyline before the last
// flush comes back.
std::vector<int> moveAfterKeptChords(double x, double y, void (*set)(), bool apart);

// A solid curve's output by hand in pen 1 on the plain screen path, its
// extents widened: a first move, draws to (60, 40) and (90, 70), the kept
// chords drawn when flushed, set(), then later moves each with a draw and
// the piece's end, the first from `from`, to the points of `to` in turn,
// given as they are (kMovesAndDraws), to keepJoinedChord one by one or to
// keepJoinedChords together, the chords that these leave as they come;
// a last draw to (170, 60). The curve's plane is `plane` (transformation
// 10), or off.
struct Joined_Chord_Case {
  double from[3];
  bool flushed;
  const double* plane;
  void (*set)();
  std::vector<std::array<double, 3>> to = {{150.0, 40.0, 0.0}};
};
enum class Joined_Chord_Way { kMovesAndDraws, kOneByOne, kTogether };
struct Joined_Chord_Drawn {
  int joined;  // the chords kept joined
  // The bits of the extents, the output's previous point and the pen's
  // world point, then the pen's device point and the points drawn direct.
  std::vector<std::uint64_t> numbers;
  std::vector<int> buffer;  // the device's polyline before the last flush
};
Joined_Chord_Drawn drawJoinedChord(const Joined_Chord_Case& c, Joined_Chord_Way way);
}  // namespace curvegolden
