#pragma once
// Drawing one text with the current text settings: stroke fonts character
// by character, or TrueType faces line by line through the device's text
// output; line breaks, justification, underline, box, scripts, stacked
// fractions, the degree, plus-minus and diameter marks, texts along a
// circle, culling and the placeholder box of small texts, the shadow, and
// the plane transform of a symbol.
#include <string_view>

namespace yv::text_draw {
inline constexpr int kArcReverseAbove = 2000000;
inline constexpr int kUnknownCharacterMessage = 222, kCharacterIndexMessage = 666;
inline constexpr int kPlaceholderStyle = 25;
inline constexpr double kHiddenShare = 0.3, kBoxShare = 0.99, kSwitchBoxShare = 0.5;
inline constexpr double kScriptSize = 0.6667;
// Display-list items of a text.
inline constexpr int kListPoint = 151, kListFont = 152, kListSize = 153, kListDirection = 154,
                     kListRatios = 155, kListCounts = 156, kListFirstGroup = 157;
// The characters follow item 156 in raw records, 24 to a record.
inline constexpr int kListCharsPerRecord = 24, kListRecordBytes = 32;
}  // namespace yv::text_draw

// Draws the first n characters of text at (x, y, z) with the extents W, H
// that Text_Extent gave for it; arcCode 0 a straight text, else the text
// runs around point |arcCode| (less 2000000 above it), negative or above
// 2000000 the other way. status: -99 never polls for an interrupt, else
// non-zero once interrupted.
void Draw_Text_String(std::string_view text, int n, double x, double y, double z, double W,
                      double H, int arcCode, int& status);

// Symbol n's own plane transform (transformation pair 4) from its insertion
// point and plane angles; modes 1, -1 and 9 (9 also for reference symbols).
void Set_Symbol_Plane(int n, int mode);
// The same plane transform at (x, y, z) with the local axes' angles.
void Set_Local_Axes_Plane(double x, double y, double z);
// The text plane transform from origin + offset and three angles (degrees).
void Set_Text_Plane_Transform(const double* origin, const double* offset, const double* angles);
// The rotation of the current view in degrees.
void View_Rotation(double& angle);
// One line of TrueType text at the device point (x, y), preceded by its
// shadow while the shadow is on; angle in radians.
void Draw_Shadowed_Text(double x, double y, std::string_view line, int length, double W,
                        double height, int flag1, int flag2, int justification, double angle,
                        double r, double s, double t, int background, int font, int option,
                        int& status);
// 1: the shadow's grey in the spare pen, the pen saved; 0: back.
void Shadow_Pen(int mode);
