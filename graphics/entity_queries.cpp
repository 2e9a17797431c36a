/*
 * Converts between entity numbers and signed references, and reads attributes, position and text
 * layout from stored records. An array of kind flags selects the number band, and the same
 * encoding serves in both directions. The symbol queries load their record into Current.symbol, so
 * a call replaces whatever symbol was held there.
 */
#include "graphics/entity_queries.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "base/fixed_text.h"
#include "console/text_buffers.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_refs.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/text_store.h"
#include "database/utilities.h"
#include "geometry/plane_geometry.h"
#include "graphics/attribute_words.h"
#include "symbols/symbol_files.h"

using namespace yv;
using namespace yv::entity_ref;

namespace {

// Band base of each kind flag.
constexpr int kBase[kFlagCount] = {
    0, kCircleWordBase, kCurveWordBase, kPlaneWordBase, kSymbolWordBase, kDimensionWordBase};

// The first flag set wins, in Kind_Flag order; -1 means no flag, which the callers treat as a
// point.
int flaggedKind(const int* flags) {
  for (int k = 0; k < kFlagCount; ++k)
    if (flags[k] != 0) return k;
  return -1;
}

constexpr int kFirstSpecialCode = 990, kLastSpecialCode = 999;
constexpr double kMilli = 1000.0;
constexpr int kFontChars = 256;

// Five characters are the minimum, so a bare ".SYM" is kept and stripping cannot leave an empty
// name.
bool endsWithSym(const std::string& name) {
  if (name.size() < 5) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return tail == ".SYM";
}

// Sign-extends the low 16 bits: 0xFFFF gives -1.
int signedHalf(int v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF)); }

}  // namespace

std::string yv::fontNameOfSymbolFile(const std::string& fileName) {
  std::string name(yv::trimmedRight(fileName));
  if (endsWithSym(name)) name.resize(name.size() - 4);
  return name;
}

void Encode_Entity_Ref(int value, const int* flags, int& result) {
  const int k = flaggedKind(flags);
  result = k < 0 ? value : -(kBase[k] + value);
}

void Encode_Entity_Ref_Alt(int value, const int* flags, int& result) {
  Encode_Entity_Ref(value, flags, result);
}

// References at or below -40000000 are made positive for comparison with the bands; lines stay
// negative, so line -7 passes and 7 does not.
void Entity_Ref_In_Range(int reference, const int* flags, int& valid) {
  const int v = reference < 0 && reference <= -kPointBand ? -reference : reference;
  const int k = flaggedKind(flags);
  if (k < 0) {
    valid = v >= 1 && v < kPointBand ? 1 : 0;
  } else if (k == kLine) {
    valid = v < 0 && v > -kPointBand ? 1 : 0;
  } else {
    valid = v >= kBase[k] && v <= kBase[k] + kBandSize - 1 ? 1 : 0;
  }
}

void Get_Entity_Attributes(int reference, int& pen, int& code, int& lineType, int& layer) {
  pen = code = lineType = 0;
  int flags[kFlagCount] = {};
  const int cls = Entity_Word_Class(reference, flags[kLine], flags[kCircle], flags[kCurve],
                                    flags[kPlane], flags[kSymbol], flags[kDimension]);
  int n = 0;
  // Encoding undoes itself: line -7 gives -(0 - 7) = 7, and -(base + 7) gives -(base - base - 7) =
  // 7.
  Encode_Entity_Ref(reference, flags, n);
  if (cls < kLineClass || cls > kDimensionClass) return;  // a point
  int style = 0, word = 0;
  loadAttributeWords(cls, n, style, word);
  // The sign must go before the mask: -5 & 0xFFFF would be 65531 instead of 5.
  if (cls == kSymbolClass) style = std::abs(style);
  Split_Style_Word(style & 0xFFFF, pen, code);
  if (code < 0 || code > style::kMaxCode) code = 0;
  lineType = Attribute_Line_Type(word);
  layer = Layer_Of_Word(word);
}

void Get_Entity_Placement(int n, double& x, double& y, double& z) {
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  x = r.dbl(symbol::kPosition);
  y = r.dbl(symbol::kPosition + 2);
  z = r.dbl(symbol::kPosition + 4);
}

void Place_Symbol_Data(int n, std::string& font, std::string& text, double& height, double& angle,
                       double& width, double& pairHigh, double& pairLow, int& justification,
                       int& flag1, int& flag2, int& classDigit) {
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  int c = 0, file = 0;
  Split_Halves_Unsigned(r.w[symbol::kCode], c, file);
  if (c >= kFirstSpecialCode && c <= kLastSpecialCode) return;
  height = r.dbl(symbol::kHeight);
  width = r.dbl(symbol::kWidthRatio);
  double cosine = 0.0, sine = 0.0;
  Unpack_Scale_Pair(r.w[symbol::kDirection], cosine, sine);
  // The clamp keeps acos from returning NaN when the unpacked cosine is slightly beyond 1. As acos
  // covers only 0 to pi, the sign of the sine picks the half: cosine 0 with sine -1 gives -pi/2.
  const double turn = std::acos(std::clamp(cosine, -1.0, 1.0));
  angle = (sine < 0.0 ? -turn : turn) + Degrees_To_Radians(r.dbl(symbol::kAngles));
  const int pair = r.w[symbol::kSlantSpacing];
  pairHigh = signedHalf(pair >> 16) / kMilli;
  pairLow = signedHalf(pair) / kMilli;
  // The code is split by decimal digits: 12345 gives class 1, j 23, flag1 4 and flag2 5. With j %
  // 3 = 2, the justification becomes 21 + 0 = 21.
  classDigit = c / 10000;
  const int j = (c % 10000) / 100;
  static constexpr int kWithinRow[3] = {-1, 1, 0};  // left, right, centre as stored
  justification = (j - j % 3) + kWithinRow[j % 3];
  flag1 = (c / 10) % 10;
  flag2 = c % 10;
  std::string name;
  Symbol_File_Name(file, name);
  name = fontNameOfSymbolFile(name);
  const std::size_t fontWidth = font.empty() ? kFontChars : font.size();
  font = yv::fixedField(name, fontWidth);
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(r.w[symbol::kText], length, page, offset);
  Get_Stored_Text(length, page, offset);
  // A negative length counts as zero, since the cast would turn it into a huge size.
  const std::string stored =
      Text_Buffers.text.str().substr(0, static_cast<std::size_t>(std::max(length, 0))) + " ";
  for (std::size_t i = 0; i < stored.size() && i < text.size(); ++i) text[i] = stored[i];
}
