/*
 * Turns a picture count and the page options into a grid shape and a picture tag, and wraps the
 * symbol calls that the page, title and picture code share. The framed and A4 states are read from
 * Album_Page_Options on each call, so the options must be settled before a grid or tag is asked
 * for. The placing functions hand back a symbol number that putAttribute takes, and it ignores
 * zero or less, so callers can tag a symbol without first checking that it was placed.
 */
#include "links/album_page_parts.h"

#include <cmath>

#include "attributes/nga.h"
#include "database/entity_class.h"
#include "links/album_page.h"
#include "symbols/symbol_display_mode.h"
#include "symbols/symbol_placement.h"
#include "symbols/symbol_record_store.h"

namespace yv::album {

namespace {
constexpr int kReferenceCode = 998;
constexpr int kNewJournalled = 1;
constexpr int kReferenceMode = 1;
// Centred, and a one-glyph text asks no attribute questions.
constexpr int kCentredQuiet = 0 - 100;
constexpr int kColumnsFew = 2, kFewMost = 4;
constexpr double kColumnFactor = 1.33333, kColumnBias = 0.1;

struct Framed_Grid {
  int columns, rows;
};
constexpr Framed_Grid kA4Grid{5, 5}, kFewGrid{1, 4}, kVariantGrid{2, 6};
constexpr int kManyRows = 8, kVariantMost = 12, kTwoColumnMost = 16;

// The listed counts come before the formula because 9 and 16 would get 4 and 5 columns from it
// instead of the square 3 by 3 and 4 by 4. For 10 pictures the root of 13.2333 is 3.64, cut to 3,
// so there are 4 columns and gridShape rounds up to 3 rows.
int plainColumns(int count) {
  if (count <= kFewMost) return kColumnsFew;
  if (count == 5 || count == 6 || count == 9) return 3;
  if (count == 7 || count == 8 || count == 16) return 4;
  return static_cast<int>(std::sqrt(kColumnFactor * count - kColumnBias)) + 1;
}
}  // namespace

bool framedPage() { return Album_Page_Options.frames != 0; }
bool a4Page() { return Album_Page_Options.flags[kA4] != 0; }

std::string pageTag() {
  if (!framedPage()) return "##";
  return a4Page() ? "#P" : "#T";
}

Grid_Shape gridShape(int count) {
  if (!framedPage()) {
    const int columns = plainColumns(count);
    return {columns, (count - 1) / columns + 1};
  }
  // Framed grids are fixed shapes, so cells may stay empty; A4 is tested first and overrides the
  // variant.
  if (a4Page()) return {kA4Grid.columns, kA4Grid.rows};
  if (count <= kFewMost) return {kFewGrid.columns, kFewGrid.rows};
  if (Album_Page_Options.flags[kVariant] != 0 && count <= kVariantMost)
    return {kVariantGrid.columns, kVariantGrid.rows};
  // Past 16 pictures a third column raises the room from 16 to 24 cells.
  return {count > kTwoColumnMost ? 3 : 2, kManyRows};
}

std::string baseName(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/:");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos) name.resize(dot);
  return name;
}

int placeReferenceSymbol(const std::string& text, double x, double y, double scale, int pen,
                         bool shown) {
  int n = 0;
  Store_Symbol_Record(n, text, x, y, 0.0, scale, scale, scale, 0.0, 0.0, 0.0, pen, kReferenceCode,
                      kNewJournalled, 0);
  if (n > 0 && shown) {
    int mode = kReferenceMode;
    Show_Symbol_In_Mode(n, mode);
  }
  return n;
}

int placeText(const std::string& font, const std::string& text, double height, double angle,
              double x, double y) {
  if (text.empty()) return 0;
  int n = 0;
  Place_Symbol_String(font, text, static_cast<int>(text.size()) + 1, height, angle, 1.0, 0.0, x, y,
                      0.0, 0.0, kCentredQuiet, 0, 0, 0, n);
  return n;
}

void putAttribute(int n, int code, const std::string& text) {
  if (n <= 0) return;
  Put_NGA(yv::kSymbolClass, n, code, text, static_cast<int>(text.size()));
}

}  // namespace yv::album
