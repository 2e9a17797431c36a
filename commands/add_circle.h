#pragma once
// Add Circle: full circles by the construction methods of the Circle > Add
// menu. Each method takes "defined" by reference: 0 at its start, 1 when the
// construction area holds a circle (centre and start in world coordinates);
// a method that returns with 0 ends the add command.

namespace yv::add_circle {
inline constexpr int kNoCircleMessage = 179, kRadiusTooSmallMessage = 186;
inline constexpr int kCentreRadiusPrompt = 318, kCentrePrompt = 1051;
inline constexpr int kCentrePointPrompt = 317, kOnCirclePrompt = 434;
inline constexpr int kDiameterPrompt = 314, kThreePointsPrompt = 312, kTwoPointsPrompt = 313;
inline constexpr int kTangentLinePrompt = 319, kPickLinePrompt = 430;
inline constexpr int kTangentPointRadiusPrompt = 320, kTangentPointPrompt = 451;
inline constexpr int kTwoLinesPointPrompt = 321, kTwoLinesRadiusPrompt = 315;
inline constexpr int kThreeLinesPrompt = 316;
}  // namespace yv::add_circle

// The radii the methods keep from one circle to the next.
struct Add_Circle_Radii_Record {
  double centreRadius = 10.0;  // method 1, asked on its first circle only
  double twoPoints = 10.0;
  double tangentPoint = 10.0;
  double twoLines = 10.0;
};
extern Add_Circle_Radii_Record Add_Circle_Radii;

// The add loop: one undo step per circle, the current method until it
// defines nothing; in arc mode the arc command instead.
void Add_Circle_Command();

void Circle_Centre_Radius(int& defined);
void Circle_Centre_Point(int& defined);
void Circle_Diameter(int& defined);
void Circle_Three_Points(int& defined);
void Circle_Two_Points_Radius(int& defined);
void Circle_Tangent_Line_Centre(int& defined);
void Circle_Tangent_Point_Radius(int& defined);
void Circle_Two_Lines_Tangent_Point(int& defined);
void Circle_Two_Lines_Radius(int& defined);
void Circle_Three_Lines(int& defined);
// The tangent circles to lines, circles and points (methods 11 to 18).
void Circle_Two_Lines_And_Entity(int variant, int& defined);
void Circle_Three_Entities(int variant, int& defined);
// The arc methods of arc mode.
void Add_Arc_Command();
