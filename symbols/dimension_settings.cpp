/*
 * Turns the current dimension settings into the packed words of a dimension record.
 * Reset_Dimension_Settings fills the settings from the defaults and copies them to the change
 * template. Fill_Dimension_Record packs them into Current.dimension.rec, puts the record, links it
 * to its points and loads it again. The format word has its own pack and unpack pair, and the
 * tolerance fields can be set aside on a stack that the engine reset empties. These steps work on
 * shared global records, so the settings must be complete before a record is filled.
 */
#include "symbols/dimension_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/engine_reset.h"
#include "console/text_buffers.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/text_store.h"
#include "database/utilities.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_attributes.h"
#include "graphics/world_coordinates.h"
#include "symbols/dimension_defaults.h"
#include "symbols/symbol_services.h"

YV_ENGINE_RECORD(Dimension_Defaults_Record, Dimension_Defaults);
YV_ENGINE_RECORD(Dimension_Settings_Record, Dimension_Settings);
YV_ENGINE_RECORD(Dimension_Settings_Record, Dimension_Change_Template);

using namespace yv::dimension_code;
namespace dk = yv::dimension_kind;
namespace dim = yv::dimension;

namespace {

// kTextSideStep is kFormatStep times kSideStep (500 * 50). The three must change together, or
// unpacking no longer reverses packing.
constexpr int kFormatStep = 500, kSideStep = 50, kTextSideStep = 25000;
constexpr int kInLineMode = 100;
constexpr int kTextCodeWrap = 100000;

struct Tolerance_Entry {
  int mode, modeCopy;
  double values[2], working[2];
};
std::vector<Tolerance_Entry> g_toleranceStack;
void clearToleranceStack() { g_toleranceStack.clear(); }
YV_ENGINE_RESET_HOOK(clearToleranceStack);

// Returns the packed reference of the stored text, or 0 when the length is below 1. Store_Text is
// given only a count, so the characters must be in Text_Buffers.text before the call.
int storedText(const std::string& text, int length) {
  if (length < 1) return 0;
  const int n = std::min<int>(length, static_cast<int>(text.size()));
  Text_Buffers.text.set(std::string_view(text).substr(0, static_cast<std::size_t>(n)));
  int page = 0, offset = 0, ref = 0;
  Store_Text(n, page, offset);
  Pack_Text_Ref(ref, n, page, offset);
  return ref;
}

}  // namespace

// Example: decimals 2, separator 1, text side 1, extension -3, side flag 0 and text flag 1 give p
// = 62, then 62 * 500 + 12 + 0 + 1 = 31013, stored as -31013.
void Pack_Dimension_Format(const Dimension_Format& f, int& value, int& status) {
  const long p = f.separator * 10L + f.decimals + f.textSide * static_cast<long>(kSideStep);
  long v = p * kFormatStep + std::labs(f.extension) * 4L + f.sideFlag * 2L + f.textFlag;
  if (f.extension < 0) v = -v;
  // An extension code of 125 or more would need 500 or more and spill into the decimals, so 124 is
  // the largest that fits.
  status = std::labs(v) > kFormatLimit || std::labs(f.extension) * 4 >= kFormatStep ? 1 : 0;
  if (status == 0) value = static_cast<int>(v);
}

// Reverses the packing: -31013 gives p = 62 % 50 = 12, so decimals 2 and separator 1, text side
// 31013 / 25000 = 1, and a remainder of 13, so extension 3, side flag 0 and text flag 1. The sign
// of the word belongs to the extension alone.
void Unpack_Dimension_Format(int value, Dimension_Format& f) {
  const int a = std::abs(value);
  const int p = a / kFormatStep % kSideStep;
  f.decimals = p % 10;
  f.separator = p / 10 % 10;
  f.textSide = a / kTextSideStep;
  f.extension = (a % kFormatStep) / 4;
  if (value < 0) f.extension = -f.extension;
  f.sideFlag = (a % kFormatStep % 4) / 2;
  f.textFlag = a % 2;
}

Dimension_Format Current_Dimension_Format() {
  const Dimension_Settings_Record& s = Dimension_Settings;
  Dimension_Format f;
  f.decimals = s.decimals;
  f.separator = s.separator;
  f.textSide = s.textSide;
  f.extension = s.extensionCode;
  f.sideFlag = s.kind > dk::kLastLinear ? s.angularSideFlag : s.linearSideFlag;
  f.textFlag = s.textFlag;
  return f;
}

// 1.2 gives 120 and -50 gives -100, both below the 125 that Pack_Dimension_Format refuses.
int Extension_Code_Of(double v) { return v >= 0.0 ? Nearest_Int(v * 100.0) : Nearest_Int(v * 2.0); }

int Terminator_Size_Code_Of_Kind(int kind) {
  if (kind < 1 || kind > 15) kind = 1;
  return Terminator_Size_Code(kind, Dimension_Defaults.terminatorSizes[kind]);
}

int Current_Dimension_Kind() { return Dimension_Settings.kind; }

int Dimension_Pen() { return Dimension_Settings.pen; }

void Set_Dimension_Pen(int pen) {
  Dimension_Settings.pen = pen;
  // The line style is read from the old word before that word is rebuilt, so a change of pen keeps
  // it.
  int code = Line_Style_Of(Dimension_Settings.styleWord);
  Make_Style_Word(Dimension_Settings.styleWord, pen, code);
}

void Set_Dimension_Style_Word() {
  int style = 0, layer = 0;
  Current_Attribute_Word(style, layer);
  int low = 0, high = 0;
  Split_Halves(style, low, high);
  Dimension_Settings.styleWord = low;
  Dimension_Settings.pen = Pen_Of_Style_Word(low);
}

void Reset_Dimension_Settings() {
  const Dimension_Defaults_Record& d = Dimension_Defaults;
  Dimension_Settings_Record& s = Dimension_Settings;
  s = Dimension_Settings_Record{};
  s.heightCode = s.signedHeightCode = Nearest_Int(d.textHeight * 100.0);
  s.extensionCode = Nearest_Int(d.extensionValue * 100.0);
  s.measurementScale = d.measurementScale;
  s.decimals = std::clamp(d.decimalCode, 0, 9);
  s.terminatorKind = d.terminatorKind >= 1 && d.terminatorKind <= 15 ? d.terminatorKind : 3;
  // The size code depends on the kind, so the kind must be settled first; both ends then copy the
  // pair.
  s.terminatorSize = Terminator_Size_Code_Of_Kind(s.terminatorKind);
  s.startTerminator = s.endTerminator = s.terminatorKind;
  s.startSize = s.endSize = s.terminatorSize;
  int code = 0;
  Make_Style_Word(s.styleWord, 0, code);
  // Copied last, so that the template holds the finished settings.
  Dimension_Change_Template = s;
}

int Stored_Decimal_Code(int shown) { return shown < 0 ? 6 - shown : shown; }

int Shown_Decimal_Code(int stored) { return stored > 6 ? 6 - stored : stored; }

void Take_Dimension_Start_Defaults(const double* table) {
  Dimension_Defaults_Record& d = Dimension_Defaults;
  // A NaN or an infinity fails here as well as a 0. The floor tests below turn away a value such
  // as 2.5, which the cast would cut to 2.
  auto within = [](double v, double low, double high) {
    return std::isfinite(v) && v != 0.0 && v >= low && v <= high;
  };
  if (within(table[1], 0.01, 1000.0)) d.textHeight = table[1];
  if (within(table[2], 1e-7, 1e7)) d.measurementScale = table[2];
  if (within(table[5], -50.0, 1.2)) d.extensionValue = table[5];
  if (within(table[6], 1.0, 15.0) && table[6] == std::floor(table[6]))
    d.terminatorKind = static_cast<int>(table[6]);
  if (within(table[7], -3.0, 6.0) && table[7] == std::floor(table[7]))
    d.decimalCode = Stored_Decimal_Code(static_cast<int>(table[7]));
}

void Pack_Dimension_Words(int withTexts) {
  const Dimension_Settings_Record& s = Dimension_Settings;
  Dimension_Record& r = Current.dimension.rec;
  const int kind = s.kind;
  r.w[dim::kFirstPoint] = s.positionPoint;
  r.w[dim::kSecondPoint] = s.secondPoint;
  r.w[dim::kFurtherCount] = s.pointCount;
  r.w[dim::kReference] = s.direction;
  const int height = std::abs(s.heightCode) % kTextCodeWrap;
  // Height code 250 with a suffix of 3 and a prefix of 2 characters gives 250 + 300000 + 20000000
  // = 20300250. The wrap keeps the height out of the suffix digits.
  int text = height + s.suffixLength * kTextWordHeight + s.prefixLength * kTextWordPrefix;
  if (s.heightCode < 0 && kind != dk::kRadius) text = -text;
  r.w[dim::kTextLengths] = text;
  const int shapes[2] = {s.startTerminator, s.endTerminator};
  const int sizes[2] = {s.startSize, s.endSize};
  int terminators = 0;
  Pack_Text_Style(terminators, shapes, sizes);
  r.w[dim::kWord5] = terminators;
  int format = 0, status = 0;
  Pack_Dimension_Format(Current_Dimension_Format(), format, status);
  Join_Halves(r.w[dim::kKind], kind, format);
  int mode = s.toleranceMode % kInLineMode;
  if (s.inLineText != 0) mode += kInLineMode;
  Join_Halves(r.w[dim::kStyle], s.styleWord, mode);
  // A bearing keeps its format in the slot where other kinds keep the first tolerance value.
  if (kind == dk::kBearing) {
    r.setDbl(dim::kLengths, s.bearingFormat);
  } else {
    r.setDbl(dim::kLengths, s.tolerance[0]);
  }
  r.setDbl(dim::kLengths + 2, s.tolerance[1]);
  r.w[dim::kReference2] = s.word13;
  r.w[dim::kWord14] = 0;
  r.setDbl(dim::kFactors, s.measurementScale);
  r.setDbl(dim::kFactors + 2, Dimension_Defaults.textHeightFactor);
  r.setDbl(dim::kFactors + 4, Dimension_Defaults.terminatorSizeFactor);
  r.w[dim::kText1] = withTexts != 0 ? storedText(s.prefix, s.prefixLength) : 0;
  r.w[dim::kText2] = withTexts != 0 ? storedText(s.suffix, s.suffixLength) : 0;
  // Without stored texts the lengths must go too: 20300250 becomes 250, and the sign stays.
  if (withTexts == 0) {
    int a = std::abs(r.w[dim::kTextLengths]) % kTextCodeWrap;
    r.w[dim::kTextLengths] = r.w[dim::kTextLengths] < 0 ? -a : a;
  }
}

void Fill_Dimension_Record(int n, const int* points, int count) {
  const Dimension_Settings_Record& s = Dimension_Settings;
  const int kind = s.kind;
  Pack_Dimension_Words(1);
  Put_Dimension(n);
  if (s.positionPoint >= 1) Add_Dimension_Ref_To_Point(s.positionPoint, n);
  const int second = s.secondPoint;
  // Kinds 9 and 19 are left out by the remainder, and values from 1000000 up are not taken as
  // point numbers.
  if (second >= 1 && kind % 10 != dk::kArea && second < 1000000)
    Add_Dimension_Ref_To_Point(second, n);
  if (kind < dk::kRadius && count > 0) {
    int node = 0;
    Store_Dimension_Point_Chain(points, n, count, node);
  }
  Load_Dimension(n);
}

// Any mode but 1 pops. Pushes and pops must pair up, last in first out; a pop from an empty stack
// leaves the settings as they are.
void Save_Restore_Tolerance(int mode) {
  Dimension_Settings_Record& s = Dimension_Settings;
  if (mode == 1) {
    g_toleranceStack.push_back({s.toleranceMode,
                                s.toleranceModeCopy,
                                {s.tolerance[0], s.tolerance[1]},
                                {s.toleranceWorking[0], s.toleranceWorking[1]}});
    return;
  }
  if (g_toleranceStack.empty()) return;
  const Tolerance_Entry e = g_toleranceStack.back();
  g_toleranceStack.pop_back();
  s.toleranceMode = e.mode;
  s.toleranceModeCopy = e.modeCopy;
  std::copy_n(e.values, 2, s.tolerance);
  std::copy_n(e.working, 2, s.toleranceWorking);
}
