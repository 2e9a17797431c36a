#pragma once
// TrueType text output and text measures: a text drawn in a prepared font of
// the font table at a position, height, angle and alignment on the current
// output device or, while SVG output is on, as an SVG text element; and the
// measures the text, dimension and editor code take. Character widths come
// from a cache of metrics taken once per face at the design height 8192, so
// a measure never depends on the screen's resolution.
//
// Markup inside a text (an escape is the character 27 or "[["): escape D a
// subscript and escape U a superscript until the next escape; escape ! an
// opaque background for the rest; escape \S a stacked text: an optional
// alignment digit 0-2 and ":", the upper text, "/" (with a bar) or "^"
// (without; a blank after it is skipped), the lower text and ";".
#include <string>
#include <string_view>
#include <vector>

#include "graphics/truetype_faces.h"

namespace yv::ttf {
inline constexpr int kLongestText = 512;
inline constexpr int kLargestHeight = 16384;
inline constexpr double kSvgHeightFactor = 1.333;
// ttfFontRatio's modes.
inline constexpr int kRatioAscentOverDesign = 0, kRatioDesignOverAscent = 1, kRatioOne = 2;
// The fractions of the text's width (along) and height (across) an
// alignment code moves the start back by; codes outside 0-8 act as 0.
struct Alignment_Shift {
  double along = 0, across = 0;
};
Alignment_Shift alignmentShift(int code);
// The text without its markup, a stacked part replaced by the longer of its
// two texts.
std::string plainText(std::string_view text);
}  // namespace yv::ttf

// Draws the text (cut at length and 512 characters) at the device position
// (x, y) of the current viewport, which is moved to where the text ends.
// Heights and widths in drawing units, the angle in radians; slant above 0
// selects italic, bold 1 or more the weight 700; centreInBox centres the text
// in boxWidth when the alignment is 1.
void ttfDrawText(double& x, double& y, const std::string& text, int length, double boxWidth,
                 double height, int underline, int alignment, double angle, double widthFactor,
                 double slant, int bold, int entry, int centreInBox);
// The text of text slot 1 without its markup, measured in drawing units.
void ttfMeasureText(double& width, double& height, double slant, double textHeight,
                    double widthFactor, int bold, int entry);
void ttfSetOpaque(int flag);
// Sets the global width factor; gives the previous one.
double ttfSetWidthFactor(double factor);

// Measures of a font description sized to a height (device units; a
// negative height is the character height). length -1: the whole text.
void ttfTextExtent(const yv::ttf::Font_Description& d, double height, std::string_view text,
                   int length, double& width, double& lineHeight);
// As ttfTextExtent, plus how many characters fit into maxWidth and the
// running width after each character.
void ttfTextFit(const yv::ttf::Font_Description& d, double height, std::string_view text,
                double maxWidth, int& fit, std::vector<double>& running, double& width,
                double& lineHeight);
void ttfTextMetrics(const yv::ttf::Font_Description& d, double height, yv::ttf::Font_Metrics& out);
// The integer advance of every character: differences of the rounded
// running widths.
void ttfTextAdvances(const yv::ttf::Font_Description& d, double height, std::string_view text,
                     std::vector<int>& advances);
// ascent / 8192 (mode 0), 8192 / ascent (mode 1) or 1.0 (mode 2).
double ttfFontRatio(const yv::ttf::Font_Description& d, int mode);
double ttfScaleByFont(const yv::ttf::Font_Description& d, int mode, double value);
// The description's width: the average character width at the height times
// the factor (nothing for the factor 1.0).
void ttfAdjustWidth(yv::ttf::Font_Description& d, double height, double factor);

namespace yv::ttf {
// The state the text output keeps between texts.
struct Text_Output_State {
  double widthFactor = 1.0;
  int opaque = 0;
};
extern Text_Output_State Text_Output;
// ttfMeasureText of a text given (up to 512 characters).
void measureText(const std::string& text, double& width, double& height, double slant,
                 double textHeight, double widthFactor, int bold, int entry);
// How many faces the metrics cache holds.
int cachedFaces();
}  // namespace yv::ttf
