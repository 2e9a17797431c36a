/*
 * Opens fonts as GDI objects and answers questions about their metrics, widths and outlines,
 * either by font handle or through the font selected into a device context. Each query resolves
 * its handle to a shared Font first and reports failure (an empty name from fontFile) when there
 * is none. Text bytes pass through westernToUnicode before the font is asked about them.
 */
#include "platform/fonts/font_face.h"
#include "platform/gdi/dc_state.h"

namespace pl {

using namespace detail;

namespace {

// The shared pointer keeps the Font alive while a caller works with it; an object that is not a
// font gives null.
std::shared_ptr<const Font> fontOf(const ObjectPtr& o) {
  auto* f = as<FontObj>(o);
  return f ? f->font : nullptr;
}

}  // namespace

namespace detail {

std::shared_ptr<const Font> createStockFont(StockObject which) {
  LogFont lf;
  switch (which) {
    case StockObject::SystemFont:
    case StockObject::DeviceDefaultFont:
      lf.height = 16;
      lf.weight = weight::Bold;
      lf.faceName = "System";
      break;
    case StockObject::AnsiVarFont:
      lf.height = 13;
      lf.faceName = "MS Sans Serif";
      break;
    case StockObject::DefaultGuiFont:
      lf.height = -11;
      lf.faceName = "MS Sans Serif";
      break;
    case StockObject::OemFixedFont:
    case StockObject::AnsiFixedFont:
    case StockObject::SystemFixedFont:
      lf.height = 15;
      lf.pitch = Pitch::Fixed;
      lf.faceName = "Courier";
      break;
    // Stock objects that are not fonts have no face to open.
    default: return nullptr;
  }
  return Font::open(lf);
}

}  // namespace detail

Hfont createFont(const LogFont& lf) {
  auto font = Font::open(lf);
  // A font that cannot be opened gives handle 0, and no object is added.
  if (!font) return 0;
  auto o = std::make_shared<GdiObject>();
  o->kind = ObjectKind::Font;
  o->data = FontObj{std::move(font)};
  return addObject(o);
}

bool fontLogFont(Hfont font, LogFont& out) {
  auto f = fontOf(findObject(font));
  if (!f) return false;
  out = f->logFont();
  return true;
}

bool fontMetrics(Hfont font, TextMetrics& out) {
  auto f = fontOf(findObject(font));
  if (!f) return false;
  out = f->metrics();
  return true;
}

bool dialogFontSize(Hfont font, Size& out) {
  auto f = fontOf(findObject(font));
  if (!f) return false;
  int letters = 0;
  for (char32_t c = U'A'; c <= U'Z'; ++c) letters += f->advance(c) + f->advance(c + (U'a' - U'A'));
  constexpr int kLetters = 52;
  // The mean width of the 52 letters, rounded: letters / 26 is twice the mean, so adding 1 and
  // halving rounds to the nearest. A sum of 338 (6.5 each) gives 13, then 7.
  out = {(letters / (kLetters / 2) + 1) / 2, f->metrics().height};
  return true;
}

std::string fontFile(Hfont font) {
  auto f = fontOf(findObject(font));
  return f ? f->file() : std::string{};
}

bool textMetrics(Hdc dc, TextMetrics& out) {
  auto d = findDc(dc);
  if (!d) return false;
  auto f = fontOf(d->a.font.object);
  if (!f) return false;
  out = f->metrics();
  return true;
}

bool textExtent(Hdc dc, std::string_view text, Size& out) {
  auto d = findDc(dc);
  if (!d) return false;
  auto f = fontOf(d->a.font.object);
  if (!f) return false;
  int w = 0;
  // Taken as unsigned char so that bytes from 128 up do not become negative codes.
  for (unsigned char c : text) w += f->advance(westernToUnicode(c));
  out = {w, f->metrics().height};
  return true;
}

bool charWidths(Hdc dc, unsigned first, unsigned last, int* widths) {
  auto d = findDc(dc);
  // Codes are single bytes, hence the limit of 255. The caller's array needs last - first + 1
  // entries, since widths[0] belongs to first.
  if (!d || !widths || first > last || last > 255) return false;
  auto f = fontOf(d->a.font.object);
  if (!f) return false;
  for (unsigned c = first; c <= last; ++c)
    widths[c - first] = f->advanceOnly(westernToUnicode(static_cast<unsigned char>(c)));
  return true;
}

bool outlineAscent(Hdc dc, int& ascent) {
  auto d = findDc(dc);
  if (!d) return false;
  auto f = fontOf(d->a.font.object);
  if (!f) return false;
  ascent = f->outlineAscent();
  return true;
}

bool glyphOutline(Hdc dc, unsigned char ch, GlyphOutline& out) {
  auto d = findDc(dc);
  if (!d) return false;
  auto f = fontOf(d->a.font.object);
  return f && f->outline(westernToUnicode(ch), out);
}

}  // namespace pl
