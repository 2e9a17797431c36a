#pragma once
// Add Arc: arcs by the construction methods of the Circle > Add Arc menu,
// and Add Ellipse. Each arc method leaves the centre, start, signed sweep
// and end point in the construction area (world coordinates) and sets
// "defined" to 1; a method that returns with 0 ends the add command.

namespace yv::add_arc {
inline constexpr int kNoCircleMessage = 90, kRadiusTooSmallMessage = 87;
inline constexpr int kOffLineMessage = 174;
inline constexpr int kCentrePrompt = 1051, kStartPrompt = 395;
inline constexpr int kTwoPointsRadiusPrompt = 289, kSidePrompt = 391;
inline constexpr int kThreePointsPrompt = 291;
inline constexpr int kCentreTangentPrompt = 292, kCentreOfArcPrompt = 404;
inline constexpr int kPickLinePrompt = 430, kTangentPointPrompt = 451;
inline constexpr int kTangentEndPrompt = 293, kEndPointPrompt = 432;
inline constexpr int kTangentRadiusPrompt = 295;
inline constexpr int kTwoLinesPointPrompt = 294, kTwoLinesRadiusPrompt = 290;
inline constexpr int kSemicirclePrompt = 523;
inline constexpr int kTwoPointsCentrePrompt = 288, kOffCircleWarning = 490, kMoveEndQuestion = 861,
                     kEndKeptMessage = 541;
inline constexpr int kMethodCount = 10;
// A radius within 1 % of half the chord gives a half circle.
inline constexpr double kHalfCircleShare = 0.01;
// Arc angles smaller than this define nothing.
inline constexpr double kNoAngle = 1e-20;
}  // namespace yv::add_arc

// The values the arc methods and the ellipse keep for the program run.
struct Add_Arc_Values_Record {
  double twoPointsRadius = 10.0;  // method 2, raised to half the chord when smaller
  double tangentRadius = 10.0;    // method 6
  double twoLinesRadius = 10.0;   // method 8
  double ellipseRatio = 0.5;      // Add Ellipse, the typed axis ratio
};
extern Add_Arc_Values_Record Add_Arc_Values;

void Arc_Centre_Angle(int& defined);
void Arc_Two_Points_Radius(int& defined);
void Arc_Three_Points(int& defined);
void Arc_Centre_Tangent_Angle(int& defined);
void Arc_Tangent_Point_End_Point(int& defined);
void Arc_Tangent_Point_Radius_Angle(int& defined);
void Arc_Two_Lines_Tangent_Point(int& defined);
void Arc_Two_Lines_Radius(int& defined);
void Arc_Semicircle(int& defined);
void Arc_Two_Points_Centre(int& defined);

// Add Ellipse: full ellipses from a centre and an axis end (or the two ends
// of the major axis) and the axis ratio, typed or from a minor-axis point;
// one undo step each, until the choice of method is cancelled.
void Add_Ellipse_Command();

namespace yv::add_arc {
// The sweep from start to end about the centre (plane coordinates), the
// short or the long way as the user answers.
double askedSweep(double sx, double sy, double ex, double ey, double cx, double cy);
// A point of the plane the construction runs in becomes the arc's end
// point (stored in world coordinates).
void storeEndPoint(double x, double y, double z);
}  // namespace yv::add_arc
