/*
 * Turns a LogFont into a sized FreeType face and serves metrics, glyph images, advances and
 * outlines from it. Font::open maps the face name to a family, lets fontconfig pick a file, then
 * derives the em size, the line metrics and the matrix for rotation and slant. Glyph images are
 * rendered on first request and kept in the Font. ftMutex guards the FreeType calls of all fonts,
 * while each Font's mutex_ guards only its image cache; neither is recursive, and the code here
 * never holds both at once.
 */
#include "platform/fonts/font_face.h"

#include <fontconfig/fontconfig.h>
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace pl {

namespace {

// The one FreeType library; FreeType objects are used under this lock.
std::mutex& ftMutex() {
  static std::mutex m;
  return m;
}

// Created on first use; a failed start is remembered as null, which open checks for.
FT_Library library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) return static_cast<FT_Library>(nullptr);
    return l;
  }();
  return lib;
}

// Hinting: FreeType's light mode (vertical only), grayscale rendering.
constexpr FT_Int32 loadFlags = FT_LOAD_TARGET_LIGHT;

struct FaceFile {
  std::string path;
  int index = 0;
  std::string family;
};

// Looks a family up with fontconfig (results cached).
std::optional<FaceFile> findFace(const std::string& family, int weight, bool italic, Pitch pitch) {
  static std::mutex m;
  static std::map<std::tuple<std::string, int, bool, int>, std::optional<FaceFile>> cache;
  std::lock_guard lock(m);
  const auto key = std::make_tuple(family, weight, italic, static_cast<int>(pitch));
  // Failed lookups are cached too, as empty results, so a missing face is not searched for again.
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::optional<FaceFile> result;
  // Loaded once, so fonts installed later are not noticed while the program runs.
  static FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Weights collapse into three classes: 600 and up is bold, 300 and below is light, so 500 asks
  // for regular. The cache key still holds the exact weight.
  FcPatternAddInteger(pat, FC_WEIGHT,
                      weight >= weight::SemiBold ? FC_WEIGHT_BOLD
                      : weight <= weight::Light  ? FC_WEIGHT_LIGHT
                                                 : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  if (pitch == Pitch::Fixed) FcPatternAddInteger(pat, FC_SPACING, FC_MONO);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pat, &res);
  if (match) {
    FcChar8* file = nullptr;
    FcChar8* fam = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FcPatternGetString(match, FC_FAMILY, 0, &fam);
      // The strings belong to match and are copied before it is destroyed. Fontconfig returns the
      // nearest font, so the family kept here may differ from the one asked for.
      result = FaceFile{reinterpret_cast<const char*>(file), index,
                        fam ? reinterpret_cast<const char*>(fam) : family};
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  cache[key] = result;
  return result;
}

int roundPx(double v) { return static_cast<int>(std::lround(v)); }

// How much the outlines of a made-up bold grow, in 26.6 pixels.
FT_Pos emboldenStrength(FT_Face face) {
  // One twenty-fourth of the em, but at least half a pixel (32): 48 pixels per em give 48 * 64 /
  // 24 = 128, which is 2 pixels; at 12 and below the minimum applies.
  return std::max<FT_Pos>(32, face->size->metrics.y_ppem * 64 / 24);
}

}  // namespace

Font::~Font() {
  std::lock_guard lock(ftMutex());
  if (face_) FT_Done_Face(face_);
}

std::shared_ptr<Font> Font::open(const LogFont& lf) {
  const int weight = lf.weight == 0 ? weight::Normal : lf.weight;
  const std::string family = mappedFamily(lf.faceName, lf.pitch);
  auto file = findFace(family, weight, lf.italic, lf.pitch);
  if (!file) return nullptr;
  std::lock_guard lock(ftMutex());
  if (!library()) return nullptr;
  std::shared_ptr<Font> f(new Font);
  f->lf_ = lf;
  f->file_ = file->path;
  f->faceIndex_ = file->index;
  if (FT_New_Face(library(), file->path.c_str(), file->index, &f->face_) != 0 ||
      !FT_IS_SCALABLE(f->face_)) {
    return nullptr;
  }
  FT_Face face = f->face_;
  const double upem = face->units_per_EM;
  const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const double winAscent = os2 && os2->usWinAscent ? os2->usWinAscent : face->ascender;
  // Tests usWinAscent, not usWinDescent, so that ascent and descent come from the same source.
  const double winDescent = os2 && os2->usWinAscent ? os2->usWinDescent : -face->descender;
  const double avgUnits =
      os2 && os2->xAvgCharWidth ? os2->xAvgCharWidth : face->max_advance_width / 2.0;

  // The em size: a negative height is the em, a positive one the cell.
  const int cell = lf.height == 0 ? 16 : lf.height;
  // A cell is scaled so that ascent plus descent fill it: with 1000 units per em, ascent 900 and
  // descent 300, a height of 24 gives 24 * 1000 / 1200 = 20 pixels per em.
  double ppem = cell < 0 ? -cell : cell * upem / (winAscent + winDescent);
  // FreeType takes sizes in 1/64 pixel, so the size is rounded to that step first and the metrics
  // below use the same value.
  ppem = std::max(1.0, std::round(ppem * 64) / 64);
  double ppemX = ppem;
  // Only the horizontal scale changes, so that the average character gets the requested width:
  // width 10 with an average of 500 units in a 1000-unit em gives 20.
  if (lf.width > 0) ppemX = std::max(1.0, std::round(lf.width * upem / avgUnits * 64) / 64);
  // At 72 dpi a point is one pixel, so the sizes are passed as pixels.
  if (FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(ppemX * 64),
                       static_cast<FT_F26Dot6>(ppem * 64), 72, 72) != 0)
    return nullptr;

  f->emX_ = ppemX;
  f->emY_ = ppem;
  const double sy = ppem / upem, sx = ppemX / upem;
  TextMetrics& m = f->metrics_;
  m.ascent = roundPx(winAscent * sy);
  // For a requested cell the descent is the remainder, so separate rounding cannot make the height
  // differ from the request.
  m.descent = cell > 0 ? cell - m.ascent : roundPx(winDescent * sy);
  m.height = m.ascent + m.descent;
  m.internalLeading = std::max(0, m.height - roundPx(ppem));
  const double lineGap = face->height - (face->ascender - face->descender);
  const double hheaSpan = face->ascender - face->descender + lineGap;
  // Only the part of the face's own line height that exceeds the cell counts as external leading.
  m.externalLeading = std::max(0, roundPx((hheaSpan - (winAscent + winDescent)) * sy));
  m.aveCharWidth = std::max(1, roundPx(avgUnits * sx));
  m.maxCharWidth = std::max(1, roundPx(face->max_advance_width * sx));
  m.weight = weight;
  m.italic = lf.italic;
  m.underlined = lf.underline;
  m.struckOut = lf.strikeOut;
  m.variablePitch = !FT_IS_FIXED_WIDTH(face);
  m.faceName = file->family;

  const double typoAscent = os2 && os2->sTypoAscender > 0 ? os2->sTypoAscender : face->ascender;
  f->outlineAscent_ = std::max(0, roundPx(typoAscent * sy));
  f->underlineThick_ = std::max(1, roundPx(face->underline_thickness * sy));
  // FreeType gives the position as negative below the baseline, hence the sign change; the clamp
  // keeps it at least one row down and within the descent.
  f->underlinePos_ = std::clamp(roundPx(-face->underline_position * sy), 1, std::max(1, m.descent));
  const double strikeUnits =
      os2 && os2->yStrikeoutPosition ? os2->yStrikeoutPosition : winAscent / 3;
  const double strikeSize =
      os2 && os2->yStrikeoutSize ? os2->yStrikeoutSize : face->underline_thickness;
  f->strikePos_ = roundPx(strikeUnits * sy);
  f->strikeThick_ = std::max(1, roundPx(strikeSize * sy));

  // Escapement and a slant for italics the face does not have.
  const double angle = lf.escapement / 10.0 * std::numbers::pi / 180;
  f->cos_ = std::cos(angle);
  f->sin_ = std::sin(angle);
  // Slant and emboldening are made up only when the chosen file lacks the style, otherwise the
  // effect would be applied twice.
  const bool slant = lf.italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC);
  f->emboldenSynthetic_ = weight >= weight::SemiBold && !(face->style_flags & FT_STYLE_FLAG_BOLD);
  f->emboldenStrength_ = emboldenStrength(face) / 64.0;
  f->slanted_ = slant;
  if (lf.escapement != 0 || slant) {
    // Rotation times shear, in FreeType's y-up space.
    const double shear = slant ? 0.2 : 0.0;
    const double c = f->cos_, s = f->sin_;
    // The matrix is in 16.16 fixed point, where 65536 is 1. An escapement of 900 (90 degrees)
    // without slant gives xx 0, xy -65536, yx 65536, yy 0.
    f->matrix_.xx = static_cast<FT_Fixed>(std::lround(c * 65536));
    f->matrix_.xy = static_cast<FT_Fixed>(std::lround((c * shear - s) * 65536));
    f->matrix_.yx = static_cast<FT_Fixed>(std::lround(s * 65536));
    f->matrix_.yy = static_cast<FT_Fixed>(std::lround((s * shear + c) * 65536));
    f->transformed_ = true;
  }
  return f;
}

// The setting stays on the face for later loads, so render, advanceOnly and outline each choose it
// before loading. The caller must hold ftMutex.
void Font::transform(bool on) const {
  FT_Matrix m = matrix_;
  FT_Set_Transform(face_, on && transformed_ ? &m : nullptr, nullptr);
}

GlyphImage Font::render(char32_t c) const {
  std::lock_guard lock(ftMutex());
  GlyphImage g;
  const FT_UInt index = FT_Get_Char_Index(face_, c);
  // The advance along the baseline, before rotation.
  transform(false);
  FT_Fixed adv = 0;
  // Advances are 16.16 pixels, and adding one half before the shift rounds them: 7.5 becomes 8.
  if (FT_Get_Advance(face_, index, loadFlags, &adv) == 0)
    g.advance = static_cast<int>((adv + 0x8000) >> 16);
  transform(true);
  // If loading or rendering fails, the image keeps its advance but has no pixels, so text still
  // moves on past it.
  if (FT_Load_Glyph(face_, index, loadFlags) != 0) return g;
  FT_GlyphSlot slot = face_->glyph;
  // The advance was measured before this, so made-up bold keeps the spacing of the regular face.
  if (emboldenSynthetic_ && slot->format == FT_GLYPH_FORMAT_OUTLINE)
    FT_Outline_Embolden(&slot->outline, emboldenStrength(face_));
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
  const FT_Bitmap& bm = slot->bitmap;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = static_cast<int>(bm.width);
  g.rows = static_cast<int>(bm.rows);
  g.coverage.resize(static_cast<std::size_t>(g.width) * g.rows);
  for (int y = 0; y < g.rows; ++y)
    for (int x = 0; x < g.width; ++x) {
      const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
      // Copies rows without the padding bm.pitch may include. One-bit bitmaps store the leftmost
      // pixel in the highest bit, so x = 10 reads bit 5 of byte 1, giving 0 or 255.
      g.coverage[static_cast<std::size_t>(y) * g.width + x] =
          bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x];
    }
  return g;
}

unsigned Font::glyphIndex(char32_t c) const {
  std::lock_guard lock(ftMutex());
  return FT_Get_Char_Index(face_, c);
}

int Font::advanceOnly(char32_t c) const {
  {
    std::lock_guard lock(mutex_);
    // Only the first 256 characters are looked up in the cache; others are measured again, without
    // an image being stored.
    if (c < 256 && latin_[c]) return latin_[c]->advance;
  }
  std::lock_guard lock(ftMutex());
  transform(false);
  FT_Fixed adv = 0;
  const FT_UInt index = FT_Get_Char_Index(face_, c);
  const bool ok = FT_Get_Advance(face_, index, loadFlags, &adv) == 0;
  transform(true);
  return ok ? static_cast<int>((adv + 0x8000) >> 16) : 0;
}

const GlyphImage& Font::glyph(char32_t c) const {
  {
    std::lock_guard lock(mutex_);
    if (c < 256 && latin_[c]) return *latin_[c];
    if (auto it = others_.find(c); it != others_.end()) return it->second;
  }
  // Rendered with mutex_ released, so two threads may both render the same character.
  GlyphImage g = render(c);
  std::lock_guard lock(mutex_);
  if (c < 256) {
    // The first stored image wins and is never overwritten, because callers may already hold a
    // reference to it; such references last as long as the Font.
    if (!latin_[c]) latin_[c] = std::move(g);
    return *latin_[c];
  }
  return others_.try_emplace(c, std::move(g)).first->second;
}

bool Font::outline(char32_t c, GlyphOutline& out) const {
  // Must come before the lock: advance may render the glyph, which takes ftMutex itself.
  const int advance = this->advance(c);
  std::lock_guard lock(ftMutex());
  // The outline is upright and unemboldened even for a rotated or made-up style; callers apply
  // slanted() and emboldening() themselves if they want them.
  transform(false);
  const FT_UInt index = FT_Get_Char_Index(face_, c);
  const bool ok = FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
                  face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
  out = GlyphOutline{};
  if (ok) {
    const FT_Outline& o = face_->glyph->outline;
    int start = 0;
    for (int k = 0; k < o.n_contours; ++k) {
      std::vector<OutlinePoint> contour;
      // o.contours[k] is the index of the contour's last point: ends of 3 and 7 mean points 0 to
      // 3, then 4 to 7.
      for (int i = start; i <= o.contours[k]; ++i) {
        const char tag = FT_CURVE_TAG(o.tags[i]);
        contour.push_back({o.points[i].x / 64.0, o.points[i].y / 64.0, tag == FT_CURVE_TAG_ON,
                           tag == FT_CURVE_TAG_CUBIC});
      }
      start = o.contours[k] + 1;
      out.contours.push_back(std::move(contour));
    }
    FT_BBox box;
    // This box encloses the control points as well, so it can be larger than the curve itself.
    FT_Outline_Get_CBox(&o, &box);
    out.xMin = box.xMin / 64.0;
    out.yMin = box.yMin / 64.0;
    out.xMax = box.xMax / 64.0;
    out.yMax = box.yMax / 64.0;
    out.advance = advance;
  }
  return ok;
}

}  // namespace pl
