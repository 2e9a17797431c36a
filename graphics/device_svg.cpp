/*
 * Writes lines, pixels, polylines, polygons, images and clip groups as SVG elements to
 * Svg_Output.stream, and writes nothing while that stream is null. Positions pass through svg_x
 * and svg_y on the way out. Lines and polylines take colour and width from the svg fields of
 * Device_Pen, while pixels and polygons get their colour as arguments. Clip groups do not nest:
 * starting one closes the one before, and writeSvgClipEnd must be called before the document ends,
 * or the last group stays open.
 */
#include "graphics/device_svg.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "platform/reading_files.h"

#include "graphics/device_records.h"
#include "output/svg_output.h"

namespace yv::device {

namespace {

// The text is printed as it stands, so the number's formatting cannot vary; both fields must be
// changed together.
struct OpacityStep {
  double value;
  const char* text;
};
// Fill styles 2 to 14.
constexpr OpacityStep kOpacity[] = {{0.88, "0.88"}, {0.75, "0.75"}, {0.62, "0.62"}, {0.50, "0.50"},
                                    {0.38, "0.38"}, {0.25, "0.25"}, {0.18, "0.18"}, {0.12, "0.12"},
                                    {0.09, "0.09"}, {0.06, "0.06"}, {0.03, "0.03"}, {0.01, "0.01"},
                                    {0.0, "0.0"}};
constexpr int kFirstStep = 2, kLastStep = 14;

// Style 5 picks kOpacity[3], which is 0.50. Styles outside 2 to 14 give null, which the callers
// turn into full opacity.
const OpacityStep* step(int style) {
  return style >= kFirstStep && style <= kLastStep ? &kOpacity[style - kFirstStep] : nullptr;
}

// The middle and last point lines shared by polylines and polygons.
void writePointLines(std::FILE* out, std::span<const int> xs, std::span<const int> ys) {
  // The caller has already written the opening and point 0, and the list must not be empty. Of
  // four points the loop writes 1 and 2, and the line after it writes 3 and closes the element.
  const std::size_t n = xs.size();
  for (std::size_t i = 1; i + 1 < n; ++i) std::fprintf(out, "%d,%d\n", svg_x(xs[i]), svg_y(ys[i]));
  std::fprintf(out, "%d,%d\"/>\n", svg_x(xs[n - 1]), svg_y(ys[n - 1]));
}

std::string strokeText() {
  char text[96];
  std::snprintf(text, sizeof text, " stroke=\"rgb(%d,%d,%d)\" stroke-width=\"%dpx\"",
                Device_Pen.svgRed, Device_Pen.svgGreen, Device_Pen.svgBlue, Device_Pen.svgWidth);
  return text;
}

// Clip paths written to the stream so far (their ids), and whether the group
// of the last one is still open.
struct SvgClip {
  // Tells which document the count and the open flag belong to.
  std::FILE* stream = nullptr;
  int written = 0;
  bool open = false;
};
SvgClip g_clip;

// The bytes in base 64, as a data address carries them.
std::string base64(const std::string& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t v = 0;
    // Missing bytes count as 0, and the cast keeps bytes above 127 from being sign-extended into
    // the others.
    for (std::size_t k = 0; k < 3; ++k)
      v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // n bytes give n + 1 digits and the rest is padding: the single byte M (0x4D) gives TQ==.
    for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(v >> (18 - 6 * k)) & 0x3F] : '=';
  }
  return out;
}

// Anything that does not start with BM is labelled JPEG, whatever it holds.
const char* imageType(const std::string& bytes) {
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return "image/bmp";
  return "image/jpeg";
}

}  // namespace

// The picture's bytes go into the document itself, so it does not depend on the file afterwards.
// False means that nothing was written: no stream, or a file that cannot be opened or is empty.
bool writeSvgImage(const std::string& file, int left, int top, int width, int height) {
  std::FILE* out = Svg_Output.stream;
  if (out == nullptr) return false;
  pl::ReadStream in(file);
  if (!in) return false;
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.empty()) return false;
  std::fprintf(out,
               "<image x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" "
               "preserveAspectRatio=\"none\" href=\"data:%s;base64,%s\"/>\n",
               svg_x(left), svg_y(top), width, height, imageType(bytes), base64(bytes).c_str());
  return true;
}

void writeSvgClipStart(std::span<const int> xs, std::span<const int> ys) {
  std::FILE* out = Svg_Output.stream;
  // With fewer than three points the previous clip group stays open and in force.
  if (out == nullptr || xs.size() < 3) return;
  writeSvgClipEnd();
  // On another stream the ids start again at 1; writeSvgClipEnd has just ignored any group left
  // open on the old one.
  if (g_clip.stream != out) g_clip = SvgClip{out, 0, false};
  const int id = ++g_clip.written;
  std::fprintf(out, "<clipPath id=\"clip%d\"><polygon points=\"", id);
  for (std::size_t i = 0; i < xs.size(); ++i)
    std::fprintf(out, "%s%d,%d", i == 0 ? "" : " ", svg_x(xs[i]), svg_y(ys[i]));
  std::fprintf(out, "\"/></clipPath>\n<g clip-path=\"url(#clip%d)\">\n", id);
  g_clip.open = true;
}

// A new stream can have the same address as a closed one, which the pointer comparison would not
// notice, so each document has to reset the state here.
void beginSvgDocument() { g_clip = SvgClip{Svg_Output.stream, 0, false}; }

void writeSvgClipEnd() {
  std::FILE* out = Svg_Output.stream;
  if (out == nullptr || out != g_clip.stream || !g_clip.open) return;
  std::fprintf(out, "</g>\n");
  g_clip.open = false;
}

double fillOpacity(int style) {
  const OpacityStep* s = step(style);
  return s != nullptr ? s->value : 1.0;
}

const char* fillOpacityText(int style) {
  const OpacityStep* s = step(style);
  return s != nullptr ? s->text : "1.0";
}

void writeSvgLine(int x1, int y1, int x2, int y2) {
  std::FILE* out = Svg_Output.stream;
  if (out == nullptr) return;
  std::fprintf(out, "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\"%s/>\n", svg_x(x1), svg_y(y1),
               svg_x(x2), svg_y(y2), strokeText().c_str());
}

void writeSvgPixel(int x, int y, int red, int green, int blue) {
  std::FILE* out = Svg_Output.stream;
  if (out == nullptr) return;
  std::fprintf(out, "<rect x=\"%d\" y=\"%d\" width=\"1\" height=\"1\" fill=\"rgb(%d,%d,%d)\"/>\n",
               svg_x(x), svg_y(y), red, green, blue);
}

void writeSvgPolyline(std::span<const int> xs, std::span<const int> ys) {
  std::FILE* out = Svg_Output.stream;
  if (out == nullptr || xs.size() < 2) return;
  // Two points become a plain line element; a single point writes nothing.
  if (xs.size() == 2) {
    writeSvgLine(xs[0], ys[0], xs[1], ys[1]);
    return;
  }
  const std::string stroke = strokeText();
  std::fprintf(out, "<polyline fill=\"none\" %s\n points=\"%d,%d\n", stroke.c_str(), svg_x(xs[0]),
               svg_y(ys[0]));
  writePointLines(out, xs, ys);
}

void writeSvgPolygon(std::span<const int> xs, std::span<const int> ys, int style, int red,
                     int green, int blue) {
  std::FILE* out = Svg_Output.stream;
  const std::size_t n = xs.size();
  if (out == nullptr || n < 2) return;
  // An opaque white polygon goes underneath, so the partly transparent fill blends with white and
  // not with what was drawn there before. Style 1 is opaque and needs none.
  if (style > 1 && n > 2) {
    std::fprintf(out, "<polygon fill=\"white\" fill-opacity=\"1.0\"\n points=\"%d,%d\n",
                 svg_x(xs[0]), svg_y(ys[0]));
    writePointLines(out, xs, ys);
  }
  // Style 14 has opacity 0, so the white polygon is its whole result.
  if (style == kLastStep || n < 3) return;
  char fill[96];
  std::snprintf(fill, sizeof fill, " fill=\"rgb(%d,%d,%d)\" fill-opacity=\"%s\"", red, green, blue,
                fillOpacityText(style));
  std::fprintf(out, "<polygon %s\n points=\"%d,%d\n", fill, svg_x(xs[0]), svg_y(ys[0]));
  writePointLines(out, xs, ys);
}

}  // namespace yv::device
