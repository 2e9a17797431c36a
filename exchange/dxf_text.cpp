// TEXT, ATTDEF, RTEXT and each MTEXT piece into symbol records: one symbol
// string per line, placed, scaled, rotated and justified as the reader
// gives it, in the symbol file its style maps to.
#include <cmath>
#include <string>

#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "display/symbol_entity_drawing.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/import_text_state.h"
#include "geometry/local_axes.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_settings.h"

namespace sym = yv::symbol;

namespace {

constexpr int kFirstPiece = -1;
constexpr double kSmallestHeight = 1e-20;
constexpr double kSmallestAngle = 1e-6;
constexpr double kFarZ = 9.9e8;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr int kZeroHeightMessage = 1132;
constexpr int kSymbolFileMode = 0;
constexpr int kLocalAxesKept = 1;
constexpr int kCurrentAttributes = -1;
constexpr int kDirectionFlagWord = 41;
constexpr int kLastZeroWord = 43;  // words 28 to 43 start empty
// The reader's flag word.
enum Flag : int {
  kPending = 1,
  kFit = 2,
  kAlongOther = 4,
  kBelongsToLast = 8,
  kOtherSense = 16,
};

// What the reader's placement gives for one line.
struct Placement {
  double point[3]{};
  double rotation = 0, angle2 = 0, angle3 = 0, obliqueTangent = 0, height = 0, widthFactor = 1;
  int layer = 0, pen = 0, style = 0, width = 0, flags = 0, justification = 0;
  int points[2]{};
};

Placement placement() {
  Placement p;
  rdwg_text_out(p.point, p.rotation, p.angle2, p.angle3, p.obliqueTangent, p.height, p.widthFactor,
                p.layer, p.pen, p.style, p.width, p.flags, p.justification, p.points);
  return p;
}

// The direction of a text rotated in its own plane only; its three angle
// words are then 0. Otherwise the angles stay and the direction is (1, 0).
void direction(double (&angles)[3], double& cosine, double& sine) {
  cosine = 1.0;
  sine = 0.0;
  const bool inPlane = std::fabs(angles[1]) < kSmallestAngle &&
                       std::fabs(angles[2]) < kSmallestAngle &&
                       std::fabs(angles[0]) > kSmallestAngle;
  if (!inPlane) return;
  const double r = angles[0] * kRadiansPerDegree;
  cosine = std::cos(r);
  sine = std::sin(r);
  angles[0] = angles[1] = angles[2] = 0;
}

// The line's text into the text store; its reference.
int storedText(const std::string& line) {
  Text_Buffers.text.set(line);
  int page = 0, offset = 0, ref = 0;
  const int length = static_cast<int>(line.size());
  Store_Text(length, page, offset);
  Pack_Text_Ref(ref, length, page, offset);
  return ref;
}

// Words 1 to 27 of symbol n from the placement; the direction out.
void fillWords(const Placement& p, double& cosine, double& sine) {
  Symbol_Record& r = Current.symbol.rec;
  r.w[sym::kLayer] = Current.attrLayerWord;
  for (int w = sym::kCode; w <= sym::kTie2; ++w) r.w[w] = 0;
  r.setDbl(sym::kHeight, p.height);
  r.setDbl(sym::kPosition, p.point[0]);
  r.setDbl(sym::kPosition + 2, p.point[1]);
  r.setDbl(sym::kPosition + 4, std::fabs(p.point[2]) > kFarZ ? 0.0 : p.point[2]);
  r.setDbl(sym::kWidthRatio, p.widthFactor);
  double angles[3] = {p.rotation, p.angle2, p.angle3};
  Local_Axes_Angles(kLocalAxesKept, angles[0], angles[1], angles[2]);
  direction(angles, cosine, sine);
  for (int i = 0; i < 3; ++i) r.setDbl(sym::kAngles + 2 * i, angles[i]);
  for (int w = sym::kDouble28; w <= kLastZeroWord; ++w) r.w[w] = 0;
  r.w[kDirectionFlagWord] = (p.flags & kFit) ? -1 : (p.flags & kAlongOther) ? 1 : 0;
  r.w[sym::kTie1] = p.points[0];
  r.w[sym::kTie2] = p.points[1];
}

// The symbol's place in the chains of the points it is tied to, and of the
// entity it belongs to.
void tie(int n, const Placement& p, int owner) {
  for (const int point : p.points)
    if (point > 0) Add_Symbol_Ref_To_Point(point, n);
  if ((p.flags & kBelongsToLast) == 0 || owner <= 0) return;
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  r.w[sym::kTie1] = -owner;
  if (p.flags & kOtherSense) r.w[sym::kTie2] = sym::kCircleOtherSense;
  Put_Symbol(n);
  int status = 0;
  Draw_Symbol_Entity(n, 0, status);
}

// One line of the item's text as symbol n (reserved and loaded); false
// when the line ends the item (nothing left, or a zero height).
bool convertLine(int n, int line, int& length, int& flags) {
  std::string& buffer = Dxf_Text_Buffer();
  rdwg_text_piece(buffer, length);
  if (length == 0) return false;
  int slot = 0;
  Dxf_Symbol_File(kSymbolFileMode, slot);
  const Placement p = placement();
  flags = p.flags;
  if (std::fabs(p.height) < kSmallestHeight) {
    Prompt_Message(kZeroHeightMessage);
    return false;
  }
  // Later lines go on where the previous one ended.
  Placement at = p;
  if (line == 1)
    rdwg_set_run_point(at.point);
  else
    rdwg_get_run_point(at.point);
  yv::dxfTakeAttributes(at.layer, at.pen, at.style, at.width);
  Load_Symbol(n);
  double cosine = 1, sine = 0;
  fillWords(at, cosine, sine);
  const int owner = Last_Entity.number;
  Symbol_Record& r = Current.symbol.rec;
  r.w[sym::kText] = storedText(buffer.substr(0, static_cast<std::size_t>(std::abs(length))));
  r.w[sym::kStyle] = Dxf_Style_Word();
  Put_Symbol(n);
  if (slot < 1) slot = 1;
  Change_Symbol_Record(n, slot, 0, 0, at.justification, cosine, sine, at.height, at.widthFactor,
                       Text_Settings.spacing, at.obliqueTangent, kCurrentAttributes, 0);
  Load_Symbol(n);
  // An unrotated text keeps a direction word of 0.
  if (cosine == 1.0 && sine == 0.0) Current.symbol.rec.w[sym::kDirection] = 0;
  Put_Symbol(n);
  Last_Entity = {n, yv::dxf_entity::kSymbol};
  tie(n, at, owner);
  Dxf_Symbol_Extents(n);
  return true;
}

}  // namespace

void Dxf_Text(int& status, int& symbol) {
  status = 0;
  symbol = 0;
  int length = kFirstPiece;
  for (int line = 1;; ++line) {
    int failed = 0, n = 0;
    New_Symbol_Numbers(1, failed, n);
    if (failed != 0 || n <= 0) {
      status = 1;
      return;
    }
    Load_Symbol(n);
    Current.symbol.rec.resetExtents(sym::kExtents);
    int flags = 0;
    if (!convertLine(n, line, length, flags)) {
      Dxf_Drop_Symbol(n);
      rdwg_restore_symhigh();
      return;
    }
    symbol = n;
    if (length > 0) {
      // The last line carries the item's attributes.
      int attached = 0;
      Dxf_Xdata_As_NGA(flags & kPending, yv::dxf_entity::kSymbol, n, attached);
      rdwg_restore_symhigh();
      return;
    }
  }
}
