#pragma once
// The steps of the multi-line text layout that its readers share: bounded
// copies into the layout's texts, the layout run itself (paragraphs, line
// breaking, spacing, placement), the font loads and the built-in metrics.
#include <string>

#include "exchange/mtext_layout.h"

namespace yv::mtext {

// The longest text a layout buffer or paragraph holds.
inline constexpr int kTextLimit = kBufferBytes - 1;

// Copies source into target, cut at a character boundary when it is longer
// than kTextLimit; the first cut of a text is named in the message window.
void boundedCopy(std::string& target, const std::string& source);
// Cuts text in place the same way.
void boundText(std::string& text);

// The base values of a layout before it runs.
struct Layout_Base {
  double height = 0;              // text height
  double widthFactor = 1.0;       // negative: mirrored
  std::string style, font, face;  // the text's style, its font file and face
};
// The layout of the work text: paragraphs split at "\P", built, measured,
// broken into lines (box width and attachment in Rdwg_Layout), spaced and
// placed; 0 when no line results.
int layOut(const Layout_Base& base);
// The insertion point and justification of the text in hand, from the
// attachment point (Rdwg_Layout.attachment) and the line spacing.
void placeText();
// The unit vectors along the text's baseline (backwards for a mirrored
// text) and up from it.
void layoutAxes(double (&along)[2], double (&up)[2]);

// Breaks every paragraph into lines; the box width becomes the widest line
// times 1.01 when there is no box.
void breakLines(double widthFactor);
// The lines' offsets from the first baseline and the total height.
void spaceLines();
// What a stacked fraction of the line adds above it.
double lineStackExtra(const Rdwg_Line& line);

// The layout font of that index made the mapped font (refresh on); the
// last one loaded is remembered.
void loadFont(int font);

// The height value of a character in a built-in font (0..13): 1.0 for most
// characters, below it for short lower-case letters, above it for those
// that reach over the capitals.
double builtinCharHeight(int builtin, unsigned char character);
// The built-in fonts whose pieces get no extra height.
bool builtinWithoutExtra(int builtin);

// A run of a paragraph as measured and handed over: characters 1 and 2
// become blanks and a doubled backslash one.
std::string plainRun(const std::string& text, std::size_t from, std::size_t to);
// True when the text holds a letter that goes below the baseline.
bool hasDescender(const std::string& text);

// The entity's whole text: its long-text items, then its text field.
void entityText(std::string& text);
// The text state's style, font and face from the entity's text style; a
// Cyrillic escape in the text selects the Cyrillic font.
void entityStyle(const std::string& text);
// The first steps of a laid-out text's reader: text state, buffers and
// layout reset, the default style, the entity's common fields; false when
// the entity is left out.
bool startLaidOutText(int& paper);
// The extrusion (0, 0, -1): the text is seen from below.
bool seenFromBelow();

}  // namespace yv::mtext
