#pragma once
// The points of a circle or arc as the pattern engine measures them: its
// centre, start and end (the start again when it has no end), its ratio and
// the way it runs.
namespace yv::pattern {

struct Arc_Points {
  double ratio = 1.0;
  double c[3] = {}, s[3] = {}, e[3] = {};
  bool reversed = false;  // bit 30 of its layer word: it runs from its end
  bool valid = false;     // false when it has no centre or start
  // The point it runs from: its end when it runs the other way.
  const double* first() const { return reversed ? e : s; }
  // The angle swept from start to end, counterclockwise; a full circle
  // (start and end at one angle) sweeps 2 pi and sets `full`.
  double sweep(bool& full) const;
};

// Circle n's points (loading it as the current circle).
Arc_Points arcPoints(int n);

}  // namespace yv::pattern
