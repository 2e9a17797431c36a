#pragma once
// Coordinate and value entry: typed points, value expressions, the "?"
// measurement answer, and the angle, distance and rotation prompts.
#include <string>
#include <string_view>

// Typed point: mode 99 offers the current point "x,y,z" as the default, -99
// "x,y" (and no hint line); -1 and -2 start from a blank line (-2: "^" goes
// back); other modes keep the last typed line as the default; 100 or 101 make
// polar the default form. On return mode is 1 when the answer carried "M",
// else 0; status 0, 1 cancel, -1 back.
void Parse_Typed_Point(double& x, double& y, double& z, int& mode, int& status);
// Up to three numbers separated by blanks or commas (missing ones 0).
void Parse_XYZ_Text(std::string_view text, double& x, double& y, double& z, int& error);
// Value expression with variables and parentheses; status 0 or 1.
void Evaluate_Value_Text(std::string_view text, int length, double& value, int& status);
// The "?" answer: measures a value in the drawing; rc below 3 when measured.
void Value_From_Drawing(double& value, int& rc);
void Ask_Distance(double& value, int n, double minimum, double maximum, int& status);
void Distance_From_Points(double& value, int& rc);
void Ask_Angle_Sin_Cos(double& sine, double& cosine, double& angle, int reverse, int twoPointForm);
void Ask_Angle_Direction(double& sine, double& cosine, double& angle);
void Angle_From_Two_Points(double& sine, double& cosine, double& angle, int reverse);
void Angle_From_Three_Points(double& angle, int& rc);
// Three positions (the corner, then one on each arm; none stored): the angle
// between the arms in space (0 to pi) and the anticlockwise sweep from the
// first arm to the second in the local x-y plane (0 to 2 pi), in radians;
// status 3 or more when cancelled.
void Ask_Angle_Points(double& angle, double& sweep, int& status);
void Ask_XYZ_Dialog(int mode, double& ax, double& ay, double& az, int& status);
// Rotation angles and scale factors in one dialog; choice is the first check
// box (0 or 1) plus 2 when kind is above 8 and the second is set; flags holds
// both boxes (bit 0 the first, bit 1 the second). status 1 when cancelled.
void Ask_Rotation_Scale_Dialog(int kind, double& ax, double& ay, double& az, int& flags, double& sx,
                               double& sy, double& sz, int& choice, int& status);
void Exchange_Word(int n, double& value);

namespace yv {
// The current point that relative entries start from, and the default height
// of a missing third field.
void setCurrentPoint(double x, double y, double z);
// The last typed point answer as it was typed (the next default).
std::string lastTypedPoint();
void setDefaultHeight(double z);
void resetValueEntry();
}  // namespace yv
