// Fonts: faces found with fontconfig, drawn with FreeType's grayscale
// rendering, always with the same settings. Sizes are in pixels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/dc.h"

namespace pl {

enum class Pitch { Default = 0, Fixed = 1, Variable = 2 };

namespace weight {
inline constexpr int DontCare = 0, Thin = 100, Light = 300, Normal = 400, Medium = 500,
                     SemiBold = 600, Bold = 700, Heavy = 900;
}

// What a program asks for. height < 0: the character height (em) in pixels;
// height > 0: the cell height (ascent + descent); 0: a 16-pixel cell.
// width 0 keeps the face's proportions, else it is the average character
// width. escapement: tenths of a degree counter-clockwise. weight 0 is 400.
struct LogFont {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 0;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charSet = 0;
  Pitch pitch = Pitch::Default;
  std::string faceName;
};

struct TextMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;  // height minus the em height
  int externalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
  int weight = 0;
  bool italic = false, underlined = false, struckOut = false;
  bool variablePitch = false;
  std::string faceName;  // the family actually drawn
};

Hfont createFont(const LogFont& lf);
bool fontLogFont(Hfont font, LogFont& out);
bool fontMetrics(Hfont font, TextMetrics& out);
// The font's size for dialog units, as dialog systems derive it: width the
// average advance of the 52 letters A-Z and a-z, rounded to the nearest
// pixel; height the font's height.
bool dialogFontSize(Hfont font, Size& out);
// The font file drawn for the font (for tests and diagnostics).
std::string fontFile(Hfont font);

// The family a face name is drawn with: the usual system names map to
// metric-compatible free families; others go to fontconfig as they are.
std::string mappedFamily(std::string_view faceName, Pitch pitch = Pitch::Default);

// With the context's selected font. Texts are bytes in the Western
// (Windows-1252) character set.
bool textMetrics(Hdc dc, TextMetrics& out);
// Width: the sum of the characters' advances, as drawn; height: the font's.
bool textExtent(Hdc dc, std::string_view text, Size& out);
// Draws at (x, y) as the text alignment says, in the text colour, over the
// cell filled with the background colour when the background mode is opaque.
bool textOut(Hdc dc, int x, int y, std::string_view text);
// textOut with the pen moved by steps[i] after character i instead of the
// character's own advance (a program that positions characters itself).
// steps holds at least one entry per character.
bool textOutSteps(Hdc dc, int x, int y, std::string_view text, const int* steps);

// The advances of the characters first to last (bytes, Western set) of the
// selected font, one per character into widths. Nothing is rendered, so
// this is cheap also for very large fonts.
bool charWidths(Hdc dc, unsigned first, unsigned last, int* widths);
// The typographic ascent of the selected font's outlines (pixels above the
// baseline); 0 for a face without one.
bool outlineAscent(Hdc dc, int& ascent);

// The families of the installed scalable (outline) fonts, each once, in
// fontconfig's order.
std::vector<std::string> scalableFaceNames();
// The usual system face names (Arial, Times New Roman ...) whose substitute
// family is installed, as programs spell them.
std::vector<std::string> substitutedFaceNames();
// The Unicode character of a byte of the Western (Windows-1252) set.
char32_t westernToUnicode(unsigned char b);

// textOut with a rectangle: Opaque fills it with the background colour
// first, Clipped keeps the text inside it (either, both, or none).
namespace textOption {
inline constexpr unsigned Opaque = 2, Clipped = 4;
}
bool extTextOut(Hdc dc, int x, int y, unsigned options, const Rect* rect, std::string_view text);

// A glyph's TrueType outline, unhinted, in pixels: origin at the pen position
// on the baseline, y upwards. Off-curve points are quadratic controls unless
// cubic is set (for PostScript-flavoured faces).
struct OutlinePoint {
  double x = 0, y = 0;
  bool onCurve = true;
  bool cubic = false;
};
struct GlyphOutline {
  int advance = 0;                                // pixels, as drawn
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // bounds of the outline
  std::vector<std::vector<OutlinePoint>> contours;
};
bool glyphOutline(Hdc dc, unsigned char ch, GlyphOutline& out);

// The full path of the installed font file of that file name (folder
// dropped, any case): the extra folder first, then the files fontconfig
// knows; "" when none has that name.
std::string fontFileNamed(std::string_view fileName);
// A folder looked in before the installed fonts ("" none): programs that
// ship fonts of their own, and tests.
void setExtraFontFolder(const std::string& folder);

}  // namespace pl
