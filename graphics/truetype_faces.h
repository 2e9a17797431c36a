#pragma once
// The display layer's TrueType faces for the text output: the installed
// families, fonts made from a font description, their metrics and character
// widths, and one run of characters drawn on the current output context with
// explicit advances. Handles are 32-bit words; 0 is no font.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yv::ttf {

// A complete font description: height above 0 the cell height, below 0 the
// character height, in device pixels; escapement and orientation in tenths
// of a degree; width 0 keeps the face's proportions.
struct Font_Description {
  std::string face;
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool trueTypeOnly = true;
};

struct Installed_Family {
  std::string name;      // family name
  std::string fullName;  // the name of its regular face
};

struct Font_Metrics {
  int height = 0, ascent = 0, descent = 0;
  int internalLeading = 0, externalLeading = 0;
  int aveCharWidth = 0, maxCharWidth = 0;
  int weight = 0;
  int outlineAscent = 0;  // the outlines' typographic ascent, 0 for none
};

// The outline families of the system, each once, and the usual face names
// that are drawn with an installed substitute.
std::vector<Installed_Family> installedFamilies();
// The faces of a family that carry TrueType outlines: one description per
// weight (400, 700) and slant the family offers, the regular face first.
std::vector<Font_Description> familyFaces(const std::string& family);

std::uint32_t createFont(const Font_Description& d);
void deleteFont(std::uint32_t font);
// The face the font is drawn in, as the system names it: the name asked for
// when it is drawn with its usual substitute, else the family found.
std::string drawnFace(std::uint32_t font);
bool fontMetrics(std::uint32_t font, Font_Metrics& out);
// Advances of the characters first..last (Western set, at most 255).
bool charWidths(std::uint32_t font, unsigned first, unsigned last, int* widths);

// Draws the characters at output pixel (x, y) on their baseline, the pen
// moved by advances[i] after character i, in the colour, on the current
// output context (window, memory window or backing store).
void drawCharacters(std::uint32_t font, int x, int y, std::string_view text,
                    const std::vector<int>& advances, std::uint32_t colour);
// Fills a quadrilateral given in output pixels with the colour.
void fillQuad(const int* xs, const int* ys, std::uint32_t colour);
// The text colour of the drawing device (the current pen's colour word; the
// background while the pen erases) and the drawing window's background
// colour.
std::uint32_t deviceTextColour();
std::uint32_t windowBackground();
// White while the printer is the output.
bool printerOutput();
// Drawing is suppressed and the printer is not the output.
bool outputSuppressed();
// The output pixel of a device position of the current viewport (the
// integer parts of the coordinates).
void outputPoint(double x, double y, int& X, int& Y);
// Face names compare without regard to case: the name in lower case.
std::string lowerCase(std::string text);
// The Unicode character of a byte of the Western character set.
char32_t unicodeOf(unsigned char c);

}  // namespace yv::ttf
