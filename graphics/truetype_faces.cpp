/*
 * Turns font descriptions into platform fonts, answers questions about them and draws text and
 * filled quadrilaterals on the current output context. Queries select the font on a private memory
 * context, so the output context is left alone. Drawing first flushes the batched lines, then
 * selects its objects and puts the old ones back. Fonts from createFont belong to the caller, who
 * hands them to deleteFont.
 */
#include "graphics/truetype_faces.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "graphics/device_internal.h"
#include "graphics/line_batch.h"
#include "platform/fonts/font.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"

namespace yv::ttf {

namespace {

pl::LogFont logFontOf(const Font_Description& d) {
  pl::LogFont lf;
  lf.height = d.height;
  lf.width = d.width;
  lf.escapement = d.escapement;
  lf.orientation = d.orientation;
  lf.weight = d.weight;
  lf.italic = d.italic;
  lf.underline = d.underline;
  lf.faceName = d.face;
  return lf;
}

// A memory context of its own, for the queries that need a selected font.
std::uint32_t scratchDc() {
  // Created at the first query and then kept, so repeated queries share one context.
  static const std::uint32_t dc = pl::createCompatibleDc(0);
  return dc;
}

// Runs a query with the font selected on the scratch context.
template <typename Query>
bool withFont(std::uint32_t font, Query query) {
  // The previous object is selected again whether or not the query succeeds, so the font is not
  // left selected here when the caller deletes it. Queries must not be nested with the expectation
  // of separate contexts, since they share this one.
  const std::uint32_t dc = scratchDc();
  const std::uint32_t previous = pl::selectObject(dc, font);
  if (previous == 0) return false;
  const bool ok = query(dc);
  pl::selectObject(dc, previous);
  return ok;
}

}  // namespace

std::vector<Installed_Family> installedFamilies() {
  // The fonts installed do not change while the program runs.
  static const std::vector<Installed_Family> families = [] {
    std::vector<Installed_Family> out;
    for (const std::string& name : pl::scalableFaceNames()) out.push_back({name, name});
    for (const std::string& name : pl::substitutedFaceNames()) out.push_back({name, name});
    return out;
  }();
  return families;
}

std::vector<Font_Description> familyFaces(const std::string& family) {
  std::vector<Font_Description> faces;
  // The name is mapped first, so a family drawn with a substitute is compared with the face that
  // really draws it.
  const std::string drawn = lowerCase(pl::mappedFamily(family));
  for (const int weight : {400, 700})
    for (const bool italic : {false, true}) {
      Font_Description d;
      d.face = family;
      d.weight = weight;
      d.italic = italic;
      pl::LogFont lf = logFontOf(d);
      // The height serves the probe font only; the description returned keeps height 0 for the
      // caller to fill in.
      lf.height = 16;
      const std::uint32_t font = pl::createFont(lf);
      pl::TextMetrics m;
      // The font system may answer a request with another family, so a created font alone proves
      // nothing; the face name it reports must match too. The loops try 400 upright, 400 italic,
      // 700 upright and 700 italic in that order.
      const bool ofFamily = font != 0 && pl::fontMetrics(font, m) && lowerCase(m.faceName) == drawn;
      if (font != 0) pl::deleteObject(font);
      if (ofFamily) faces.push_back(d);
    }
  return faces;
}

std::uint32_t createFont(const Font_Description& d) { return pl::createFont(logFontOf(d)); }

void deleteFont(std::uint32_t font) {
  if (font != 0) pl::deleteObject(font);
}

std::string drawnFace(std::uint32_t font) {
  pl::LogFont lf;
  pl::TextMetrics m;
  // An empty string means that the font could not be queried.
  if (!pl::fontLogFont(font, lf) || !pl::fontMetrics(font, m)) return {};
  // If the requested name maps to the face in use, the requested name is returned, so a usual
  // substitution stays hidden from the caller. Any other replacement shows up under its own name.
  return lowerCase(pl::mappedFamily(lf.faceName)) == lowerCase(m.faceName) ? lf.faceName
                                                                           : m.faceName;
}

bool fontMetrics(std::uint32_t font, Font_Metrics& out) {
  return withFont(font, [&](std::uint32_t dc) {
    pl::TextMetrics m;
    int ascent = 0;
    // Both queries must succeed before out is written, so a failure leaves the caller's values as
    // they were.
    if (!pl::textMetrics(dc, m) || !pl::outlineAscent(dc, ascent)) return false;
    out = {m.height,          m.ascent,          m.descent,
           m.internalLeading, m.externalLeading, m.aveCharWidth,
           m.maxCharWidth,    m.weight,          ascent};
    return true;
  });
}

bool charWidths(std::uint32_t font, unsigned first, unsigned last, int* widths) {
  // The range includes both ends, so widths needs room for last - first + 1 values: 32 to 126
  // takes 95.
  return withFont(font, [&](std::uint32_t dc) { return pl::charWidths(dc, first, last, widths); });
}

void drawCharacters(std::uint32_t font, int x, int y, std::string_view text,
                    const std::vector<int>& advances, std::uint32_t colour) {
  const std::uint32_t dc = Device_State.outputDc;
  // The advances go on as a bare pointer without a count, so there must be at least one for each
  // character.
  if (dc == 0 || text.empty() || advances.size() < text.size()) return;
  draw_kept_lines();  // the lines drawn before the text stay below it
  const std::uint32_t previous = pl::selectObject(dc, font);
  if (previous == 0) return;
  const pl::Colour textColour = pl::setTextColour(dc, colour);
  const pl::BkMode mode = pl::setBkMode(dc, pl::BkMode::Transparent);
  // With baseline alignment y is the baseline and not the top of the cell. The old alignment,
  // background mode, colour and font are restored below for the next user of the context.
  const unsigned align = pl::setTextAlign(dc, pl::align::Left | pl::align::Baseline);
  pl::textOutSteps(dc, x, y, text, advances.data());
  pl::setTextAlign(dc, align);
  pl::setBkMode(dc, mode);
  pl::setTextColour(dc, textColour);
  pl::selectObject(dc, previous);
}

void fillQuad(const int* xs, const int* ys, std::uint32_t colour) {
  const std::uint32_t dc = Device_State.outputDc;
  if (dc == 0) return;
  draw_kept_lines();
  const pl::Point points[4] = {{xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}, {xs[3], ys[3]}};
  const std::uint32_t brush = pl::createSolidBrush(colour);
  // The null pen leaves out the outline, so only the interior is filled.
  const std::uint32_t pen = pl::createPen(pl::PenStyle::Null, 0, colour);
  const std::uint32_t oldBrush = pl::selectObject(dc, brush);
  const std::uint32_t oldPen = pl::selectObject(dc, pen);
  pl::polygon(dc, std::span<const pl::Point>(points, 4));
  // The old pen and brush go back before the deletes, because GDI objects must not be deleted
  // while selected.
  pl::selectObject(dc, oldPen);
  pl::selectObject(dc, oldBrush);
  pl::deleteObject(pen);
  pl::deleteObject(brush);
  Device_Pen.cacheDc = 0;  // the device's own pen is selected again on its next use
}

std::uint32_t deviceTextColour() {
  // A pen that erases draws in the background, as its lines and fills do:
  // the picture of a text taken away (an undo, a delete) goes with it.
  constexpr int kEraseMode = 1;
  if (yv::device::penEntry().colourMode == kEraseMode) return windowBackground();
  return Device_Pen.penColour;
}

std::uint32_t windowBackground() { return yv::device::entryColour(0); }

bool printerOutput() { return yv::device::printing(); }

bool outputSuppressed() { return yv::device::suppressedOnScreen(); }

void outputPoint(double x, double y, int& X, int& Y) {
  // The cast cuts towards zero before the conversion: 12.9 becomes 12 and -0.5 becomes 0.
  X = yv::device::outputX(static_cast<int>(x));
  Y = yv::device::outputY(static_cast<int>(y));
}

std::string lowerCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

char32_t unicodeOf(unsigned char c) { return pl::westernToUnicode(c); }

}  // namespace yv::ttf
