#pragma once
// What the generators of the dimension kinds share while one dimension is
// drawn: the decoded record, the sizes, and the primitives that draw in the
// dimension's plane and keep its extents.
#include <string>

#include "database/dimension_record.h"
#include "symbols/dimension_settings.h"

namespace yv::dimension_draw {

struct P {
  double x = 0.0, y = 0.0;
};
inline P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline P operator*(double k, P a) { return {k * a.x, k * a.y}; }
inline double dot(P a, P b) { return a.x * b.x + a.y * b.y; }
double length(P a);
P unit(P a);
P turned(P a, double angle);

// The text box of the last text drawn, for lines broken at their text.
struct Text_Box {
  bool set = false;
  P corner[4];
};

struct Generation {
  int n = 0;
  int storeMode = 0;
  Dimension_Record rec;
  int kind = 0;
  Dimension_Format format;
  int toleranceMode = 0;
  bool inLine = false;
  double tolerance[2] = {0.0, 0.0};
  int word13 = 0;
  double scale = 1.0;  // |measurement scale|
  bool breakLine = false;
  double h0 = 0.0, h = 0.0;
  double base = 1.0;
  int shapes[2] = {0, 0}, sizes[2] = {0, 0};
  std::string prefix, suffix;
  int prefixLength = 0, suffixLength = 0;
  double extents[6] = {-1e14, 1e14, -1e14, 1e14, -1e14, 1e14};
  Text_Box box;
  bool degenerate = false;
  bool changed = false;  // store mode changed the record

  P point(int p) const;
  void grow(P a);
  // A line with terminators (shape and size per end; shape 0 none).
  void line(P a, P b, int s0 = 0, int z0 = 0, int s1 = 0, int z1 = 0);
  // Chords of an arc about c of radius r from angle a0 over sweep (radians).
  void arc(P c, double r, double a0, double sweep);
  // A text at the anchor in direction (c, s) with justification 0 left, 1
  // right, 2 centre; arcCode for texts along a circle. Returns its width and
  // height; measure only when draw is false.
  void measure(const std::string& text, double c, double s, int justification, double& W,
               double& H);
  void text(const std::string& text, P anchor, double c, double s, int justification,
            int arcCode = 0);
  // The value text with prefix and suffix; suppress non-zero leaves out the
  // inch and foot marks (and so the feet of a feet-and-inches drawing).
  std::string valueText(double value, int markCode, bool degrees, int formatCode, int angleFlag,
                        int suppress) const;
  // Extension line from foot f to measured point p.
  void extensionLine(P f, P p, double overshoot);
  // Stores the point as a control point of the dimension; its number.
  int storePoint(P a);
};

// The arc of an angular dimension of radius R about V from its end e1 over
// sweep (radians), in two pieces either side of the text box when the line
// is broken at the text and the arc crosses the box twice.
void Draw_Angle_Arc(Generation& g, double R, double sweep, P V, P e1);

void Generate_Linear(Generation& g);
void Generate_Angular(Generation& g);
void Generate_Radius(Generation& g);
void Generate_Area(Generation& g);
void Generate_Bearing(Generation& g);

}  // namespace yv::dimension_draw
