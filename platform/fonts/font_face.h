// Inside the font layer: one opened, sized face with its glyph cache.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/fonts/font.h"

namespace pl {

struct GlyphImage {
  int advance = 0;  // pixels along the baseline
  int left = 0;     // bitmap offset from the pen position
  int top = 0;      // rows above the baseline
  int width = 0, rows = 0;
  std::vector<std::uint8_t> coverage;  // rows x width, 0..255
};

class Font {
 public:
  // Null when no face can be found or opened.
  static std::shared_ptr<Font> open(const LogFont& lf);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const LogFont& logFont() const { return lf_; }
  const TextMetrics& metrics() const { return metrics_; }
  const std::string& file() const { return file_; }
  // The face's index inside its file (a collection holds several).
  int faceIndex() const { return faceIndex_; }
  // The glyph drawn for a character (0: the face has none, its box shows).
  unsigned glyphIndex(char32_t c) const;
  // The size the outlines are scaled to: pixels per em across and up.
  double emX() const { return emX_; }
  double emY() const { return emY_; }
  // Bold and italic the face lacks, made up when drawing: outlines widened
  // by emboldening() pixels, and slanted by a fifth of their height.
  bool slanted() const { return slanted_; }
  double emboldening() const { return emboldenSynthetic_ ? emboldenStrength_ : 0.0; }
  // Escapement as a unit vector along the baseline (y downwards).
  double cosAngle() const { return cos_; }
  double sinAngle() const { return sin_; }
  int underlinePosition() const { return underlinePos_; }  // rows below the baseline
  int underlineThickness() const { return underlineThick_; }
  int strikeOutPosition() const { return strikePos_; }  // rows above the baseline
  int strikeOutThickness() const { return strikeThick_; }

  // The cached image of a character (Unicode code point).
  const GlyphImage& glyph(char32_t c) const;
  int advance(char32_t c) const { return glyph(c).advance; }
  // The advance without rendering the glyph (cached images are used).
  int advanceOnly(char32_t c) const;
  // The face's typographic ascender in pixels (0 when it has none).
  int outlineAscent() const { return outlineAscent_; }
  bool outline(char32_t c, GlyphOutline& out) const;

 private:
  Font() = default;
  GlyphImage render(char32_t c) const;
  // Sets or clears the face's rotation and slant (under the FreeType lock).
  void transform(bool on) const;

  LogFont lf_;
  TextMetrics metrics_;
  std::string file_;
  int faceIndex_ = 0;
  double emX_ = 0, emY_ = 0;
  bool slanted_ = false;
  double emboldenStrength_ = 0;
  FT_Face face_ = nullptr;
  double cos_ = 1, sin_ = 0;
  bool emboldenSynthetic_ = false;
  bool transformed_ = false;
  FT_Matrix matrix_{};
  int outlineAscent_ = 0;
  int underlinePos_ = 1, underlineThick_ = 1, strikePos_ = 0, strikeThick_ = 1;
  mutable std::mutex mutex_;
  mutable std::array<std::optional<GlyphImage>, 256> latin_;
  mutable std::map<char32_t, GlyphImage> others_;  // references stay valid
};

// Windows-1252 byte to Unicode.
char32_t westernToUnicode(unsigned char b);

}  // namespace pl
