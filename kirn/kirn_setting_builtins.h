#pragma once
// KIRN built-ins that set the drawing's text, dimension and hatch settings
// and the current point for what a program creates next.
#include <string>

// Bits of the text flag word of Kirn_Text_Settings.
namespace yv::kirn::text_flag {
inline constexpr int kJustificationBits = 3;  // justification within a line, 0 to 2
inline constexpr int kRow2 = 256;             // adds 3 to the justification
inline constexpr int kRow3 = 512;             // adds 6 (wins over kRow2)
inline constexpr int kStyle1 = 4, kStyle2 = 8;
inline constexpr int kTextFlag = 16, kNewTextFlag = 32;
inline constexpr int kDrawingUnits = 64;  // the height is in drawing units
inline constexpr int kTextFrames = 128;   // text frames are computed
}  // namespace yv::kirn::text_flag

// Mode 1 sets the text settings from the arguments, mode 2 shows the text
// settings dialog (status -1 when it is cancelled); unless the status is
// then negative, every argument receives the current settings. The angle is
// in degrees.
void Kirn_Text_Settings(int& mode, int& flags, double& height, double& angle, double& further1,
                        double& further2, double& further3, double& widthRatio, double& slant,
                        double& spacing, int& status);
// Sets one group of dimension settings from up to three values (an
// integer value is the first, rounded): 1 the extension value h; 2 arrow
// kind k and size s; 3 the font (fontName, 80 characters) and text height
// t; 4 scale factor f; 5 precision p; 6 text offsets flag o, dx, dy; 7 the
// sign flag e of the text height word; 8 the dimension flag; 9 the
// thousands separator mode. Another selector does nothing.
void Kirn_Dimension_Setting(int selector, double first, double second, double third,
                            const std::string& fontName);

// Sets the hatch state for the following planes from a hatch code, the
// angle flag and an angle in radians.
void Kirn_Set_Hatch(int& code, int& angleFlag, double& angle);
// Sets the hatch state from a line angle in degrees (its class and the
// pattern group give the hatch code) and makes (x, y, z) the hatch
// reference point; with the crossing flag 1 the crossing angle adds its
// crossing class.
void Kirn_Set_Hatch_By_Angle(int& group, double& x, double& y, double& z, double& angle,
                             int& crossingFlag, double& crossingAngle);
// Draws symbol n; while the text direction is the x axis the hatch symbol
// code becomes n + 1000 and done 1, else done 0.
void Kirn_Symbol_As_Hatch(int& n, int& done);
void Kirn_Set_Current_Point(double& x, double& y);

namespace yv::kirn {
// The crossing class of a crossing angle in degrees: 40, 80, 120, 160, or
// 0 beyond 360.
int crossingClass(double degrees);
}  // namespace yv::kirn
