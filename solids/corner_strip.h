#pragma once
// The hatched strip along two lines that meet at a corner (Surface >
// Options, the corner strip): its kept values and its outline.
#include <vector>

// The values the command asks and keeps while the program runs, in base
// units (each multiplied by the base scale before use).
struct Corner_Strip_Values_Record {
  double width = 2.0;      // strip width
  double bevel = 0.5;      // bevel length of the inside corner
  double distance1 = 0.0;  // distance of the strip from line 1
  double distance2 = 0.0;  // and from line 2
};
extern Corner_Strip_Values_Record Corner_Strip_Values;

namespace yv::corner_strip {

struct Point2 {
  double x = 0, y = 0;
};

// The two picked lines (each by its end points and where it was picked),
// the reference position R and the scaled values.
struct Strip_Input {
  Point2 ends[2][2];
  Point2 picks[2];
  Point2 reference;
  double width = 0, bevel = 0, distance[2] = {0, 0};
};

struct Strip_Outline {
  std::vector<Point2> points;  // closed: the last repeats the first
  int throughIndex = 0;        // the point the hatch passes through
  int angleWord = 0;           // hatch angle in tenths of a degree
};

// Whether the two picked lines meet (message 54 shown when they do not and
// show is set).
bool Strip_Lines_Meet(const Strip_Input& in, int show);
// The strip's outline in plan; false when the lines do not meet (nearly
// parallel), with message 54 shown when show is set.
bool Strip_Outline_Of(const Strip_Input& in, Strip_Outline& out, int show);

}  // namespace yv::corner_strip
