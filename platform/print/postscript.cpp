#include "platform/print/postscript.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/gdi/dib.h"
#include "platform/print/postscript_drawing.h"
#include "platform/print/postscript_faces.h"

namespace pl::print::ps {
namespace {

constexpr int kLineLength = 75;
constexpr int kMaxRun = 128;

// Draws the RGB image that follows in the file: x y w h (the unit square's
// place; a negative h turns it upside down) and the image's width and
// height. The filters are read to their ends afterwards, so that the
// interpreter goes on right after the data's "~>".
constexpr const char* kProlog =
    "/yvimage {\n"
    "  /yvh exch def /yvw exch def\n"
    "  gsave 4 2 roll translate scale\n"
    "  /yva currentfile /ASCII85Decode filter def\n"
    "  /yvr yva /RunLengthDecode filter def\n"
    "  /DeviceRGB setcolorspace\n"
    "  << /ImageType 1 /Width yvw /Height yvh /BitsPerComponent 8\n"
    "     /Decode [0 1 0 1 0 1] /ImageMatrix [yvw 0 0 yvh 0 0] /DataSource yvr >> image\n"
    "  yvr flushfile yva flushfile\n"
    "  grestore\n"
    "} bind def\n";

double points(int pixels, int ppi) { return ppi > 0 ? pixels * 72.0 / ppi : 0.0; }

}  // namespace

void RunLengthEncoder::flushLiteral() {
  if (literalCount_ == 0) return;
  out_.push_back(static_cast<char>(literalCount_ - 1));
  out_.append(reinterpret_cast<const char*>(literal_), literalCount_);
  literalCount_ = 0;
}

void RunLengthEncoder::put(std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t b : bytes) {
    if (runCount_ > 0 && b == runByte_ && runCount_ < kMaxRun) {
      ++runCount_;
      continue;
    }
    if (runCount_ >= 2) {
      flushLiteral();
      out_.push_back(static_cast<char>(257 - runCount_));
      out_.push_back(static_cast<char>(runByte_));
    } else if (runCount_ == 1) {
      if (literalCount_ == kMaxRun) flushLiteral();
      literal_[literalCount_++] = static_cast<std::uint8_t>(runByte_);
    }
    runByte_ = b;
    runCount_ = 1;
  }
}

void RunLengthEncoder::finish() {
  if (runCount_ >= 2) {
    flushLiteral();
    out_.push_back(static_cast<char>(257 - runCount_));
    out_.push_back(static_cast<char>(runByte_));
  } else if (runCount_ == 1) {
    if (literalCount_ == kMaxRun) flushLiteral();
    literal_[literalCount_++] = static_cast<std::uint8_t>(runByte_);
  }
  runCount_ = 0;
  flushLiteral();
  out_.push_back(static_cast<char>(128));
}

void Ascii85Encoder::emit(const char* chars, int n) {
  for (int i = 0; i < n; ++i) {
    if (column_ >= kLineLength) {
      out_.put('\n');
      column_ = 0;
    }
    if (column_ == 0 && chars[i] == '%') {
      out_.put(' ');
      ++column_;
    }
    out_.put(chars[i]);
    ++column_;
  }
}

void Ascii85Encoder::put(std::string_view bytes) {
  for (const char c : bytes) {
    group_[groupCount_++] = static_cast<std::uint8_t>(c);
    if (groupCount_ < 4) continue;
    groupCount_ = 0;
    std::uint32_t v = (std::uint32_t{group_[0]} << 24) | (std::uint32_t{group_[1]} << 16) |
                      (std::uint32_t{group_[2]} << 8) | group_[3];
    if (v == 0) {
      emit("z", 1);
      continue;
    }
    char out[5];
    for (int i = 4; i >= 0; --i) {
      out[i] = static_cast<char>('!' + v % 85);
      v /= 85;
    }
    emit(out, 5);
  }
}

void Ascii85Encoder::finish() {
  if (groupCount_ > 0) {
    for (int i = groupCount_; i < 4; ++i) group_[i] = 0;
    std::uint32_t v = (std::uint32_t{group_[0]} << 24) | (std::uint32_t{group_[1]} << 16) |
                      (std::uint32_t{group_[2]} << 8) | group_[3];
    char out[5];
    for (int i = 4; i >= 0; --i) {
      out[i] = static_cast<char>('!' + v % 85);
      v /= 85;
    }
    emit(out, groupCount_ + 1);
    groupCount_ = 0;
  }
  if (column_ + 2 > kLineLength) out_.put('\n');
  out_ << "~>\n";
  column_ = 0;
}

std::string number(double value) {
  if (!std::isfinite(value)) value = 0;
  // Pixel corners and centres, nearly every number of a page: a whole or
  // half value is written from its integer, as the general form below
  // would write it, without the cost of fixed-precision formatting.
  const double twice = value * 2;
  if (std::fabs(twice) < 1e15 && twice == std::trunc(twice)) {
    const long long halves = static_cast<long long>(twice);
    const long long whole = (halves < 0 ? -halves : halves) / 2;
    std::string text = halves < 0 ? "-" : "";
    text += std::to_string(whole);
    if (halves % 2 != 0) text += ".5";
    return text == "-0" ? "0" : text;
  }
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
  std::string text(buffer, r.ptr);
  // Trailing zeros and a trailing point say nothing.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

void writeDocumentHeader(std::ostream& out, std::string_view title) {
  std::string clean;
  for (const char c : title)
    if (static_cast<unsigned char>(c) >= 32 && c != '(' && c != ')' && c != '\\' && c != 127)
      clean.push_back(c);
  beginFaces(out);
  out << "%!PS-Adobe-3.0\n"
      << "%%Title: (" << clean << ")\n"
      << "%%LanguageLevel: 2\n"
      << "%%Pages: (atend)\n"
      << "%%EndComments\n"
      << "%%BeginProlog\n"
      << kProlog << drawingProlog() << "%%EndProlog\n";
}

namespace {

// The page device's duplex keys. Tumble is relative to the page as it
// lies: on a page wider than high, turning about the sheet's long edge
// turns the back upside down.
std::string sidesKeys(Sides sides, double w, double h) {
  if (sides == Sides::Unset) return {};
  if (sides == Sides::OneSided) return " /Duplex false";
  const bool tumble = (sides == Sides::ShortEdge) != (w > h);
  return std::string(" /Duplex true /Tumble ") + (tumble ? "true" : "false");
}

}  // namespace

void writePageHeader(std::ostream& out, int pageNumber, const DeviceGeometry& page, Sides sides) {
  const double w = points(page.physicalWidth, page.pixelsPerInchX);
  const double h = points(page.physicalHeight, page.pixelsPerInchY);
  out << "%%Page: " << pageNumber << ' ' << pageNumber << '\n'
      << "%%PageBoundingBox: 0 0 " << std::lround(std::ceil(w)) << ' ' << std::lround(std::ceil(h))
      << '\n'
      << "%%BeginPageSetup\n"
      << "<< /PageSize [" << number(w) << ' ' << number(h) << ']' << sidesKeys(sides, w, h)
      << " >> setpagedevice\n"
      << "%%EndPageSetup\n"
      << "save\n"
      // The context's pixels: from the printable area's top left, y down.
      << "0 " << number(h) << " translate "
      << number(page.pixelsPerInchX > 0 ? 72.0 / page.pixelsPerInchX : 1) << ' '
      << number(page.pixelsPerInchY > 0 ? -72.0 / page.pixelsPerInchY : -1) << " scale "
      << page.offsetX << ' ' << page.offsetY << " translate\n";
}

void writePageTrailer(std::ostream& out) { out << "restore\nshowpage\n%%PageTrailer\n"; }

void writeDocumentTrailer(std::ostream& out, int pages) {
  out << "%%Trailer\n%%Pages: " << pages << "\n%%EOF\n";
}

void writeImage(std::ostream& out, int x, int y, int w, int h, int width, int height,
                std::span<const std::uint8_t> bgrRows, bool bottomUp) {
  const std::size_t stride = dibStride(width, 24);
  // Bottom row first: the first row goes to the rectangle's lower edge.
  if (bottomUp)
    out << x << ' ' << y + h << ' ' << w << ' ' << -h;
  else
    out << x << ' ' << y << ' ' << w << ' ' << h;
  out << ' ' << width << ' ' << height << " yvimage\n";
  Ascii85Encoder ascii(out);
  std::string coded;
  RunLengthEncoder runs(coded);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
  for (int r = 0; r < height; ++r) {
    const std::uint8_t* p = bgrRows.data() + static_cast<std::size_t>(r) * stride;
    for (int i = 0; i < width; ++i) {
      row[3 * i] = p[3 * i + 2];
      row[3 * i + 1] = p[3 * i + 1];
      row[3 * i + 2] = p[3 * i];
    }
    runs.put(row);
    ascii.put(coded);
    coded.clear();
  }
  runs.finish();
  ascii.put(coded);
  ascii.finish();
}

}  // namespace pl::print::ps
