#pragma once
// The work area that every circle and arc construction method shares: the
// picked points and entities, the work lines, and the centre, start and sweep
// it hands to the storing routine.

struct Circle_Construction_Record {
  double centre[3];  // plane coordinates while computing, world when stored
  double start[3];   // where the circle or arc starts
  double sweep;      // radians, positive anticlockwise; 0 a full circle
  double spare;      // cleared with the sweep
  int endPoint;      // the arc's end point; 0 a full circle
  int points[3];     // the points picked by a method
  // Two points for each of up to three entities: a line's ends, a circle's
  // centre and start, or a point given twice.
  double entityX[3][2], entityY[3][2], entityZ[3][2];
  double tableX[3], tableY[3], tableZ[3];  // picked points or pick positions
  double lines[4][3];                      // work lines a x + b y + c = 0
  // 1 while the construction runs in a plane set from three points (pair 1
  // of the transformation stack), 0 in local-axes coordinates.
  int workingPlane;
  double overrideNormal[3];  // the normal new planes take while it is set
  int overrideNormalWord;
  int overrideNormalSet;
};
extern Circle_Construction_Record Circle_Construction_Common;
