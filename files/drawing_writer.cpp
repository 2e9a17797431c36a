// The two drawing writers: the full layout (Write_Drawing_U) and the compact
// layout (Write_Drawing_V), word by word through the store's chain writer.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/conversions.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/status_line.h"
#include "console/typed_input.h"
#include "database/chains.h"
#include "database/drawing_parts.h"
#include "database/parts_files.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/selection.h"
#include "files/absolute_name_warnings.h"
#include "files/attribute_section.h"
#include "files/drawing_chain.h"
#include "files/drawing_place.h"
#include "files/import_save_numbering.h"
#include "files/loaded_settings.h"
#include "console/drawing_settings.h"
#include "files/line_type_section.h"
#include "files/pen_colour_table.h"
#include "files/relative_paths.h"
#include "files/save_progress.h"
#include "files/save_numbering.h"
#include "files/stored_records.h"
#include "files/view_sections.h"
#include "graphics/line_type_table.h"
#include "gui/toolbar.h"
#include "symbols/symbol_instances.h"
#include "links/slideshow_state.h"
#include "symbols/symbol_services.h"

using namespace yv;
using namespace yv::drawing;

namespace {

// Carries the choice of layout to the section writers: full sends words, reals and characters to
// the U chain writer, otherwise to the V one. The entity loops are shared this way and test full
// only where the two layouts differ.
struct Sink {
  bool full;
  void word(int w) const { full ? UFILBF(w) : VFILBF(w); }
  void real(double d) const { full ? Put_Store_Double_U(d) : Put_Store_Double_V(d); }
  // A record holds a real as two 32-bit words. The bytes are copied because such a word array need
  // not be aligned for a double, and reading it through a cast pointer would break the aliasing
  // rules.
  void realAt(const std::int32_t* w) const {
    double d = 0;
    std::memcpy(&d, w, sizeof d);
    real(d);
  }
  void text(const std::string& t) const {
    // Four characters go into a word, rounded up: 9 characters give (9 - 1) / 4 + 1 = 3 words.
    // Empty text needs its own case, since (0 - 1) / 4 + 1 is 1 in integer arithmetic.
    const int n = t.empty() ? 0 : (static_cast<int>(t.size()) - 1) / 4 + 1;
    full ? Put_Store_Chars_U(n, t) : Put_Store_Chars_V(n, t);
  }
  // A file name: its word count (16, 32 or 64) and the name.
  void fileName(const std::string& name) const {
    const int L = static_cast<int>(name.size());
    // A name of 64 characters still fits 16 words, 65 to 128 take 32, and longer ones take 64. The
    // count word goes first because the size varies from name to name.
    const int c = L < 65 ? 16 : L < 129 ? 32 : 64;
    word(c);
    full ? Put_Store_Chars_U(c, name) : Put_Store_Chars_V(c, name);
  }
};

// Zero counts as positive, so multiplying by the result cannot wipe out a magnitude.
int signOf(int w) { return w < 0 ? -1 : 1; }

constexpr int kSelectAll = 0;             // the filter code of a save: every class
constexpr int kSelectionSaveOwner = 100;  // the saves' selection owner

// The drawing just written, named as the status line names drawings: the
// store and the entry, or the file alone.
std::string writtenName(const Drawing_Place& target) {
  return yv::drawingFieldText(target.store, target.entry);
}

// Opens the store of a target given by its path, to be written at the
// entry of its name (new or rewritten); false when either cannot be had.
bool openTarget(const Drawing_Place& target) {
  constexpr int kExisting = 1, kWriteSubDrawing = 1, kNotInteractive = 0;
  Store_File_State.writeIntent = 1;
  int st = 0;
  Open_Store(yv::fixedField(target.store, store::kPathChars), kExisting, st);
  if (st != 0) return false;
  int first = 0;
  std::string name = yv::fixedField(target.entry, store::kNameChars);
  Store_Directory(first, kWriteSubDrawing, name, kNotInteractive);
  // Without an entry the store opened above is closed again, so a false result does not leave it
  // open behind the caller.
  if (first <= 0) {
    Close_Store(-1);
    return false;
  }
  Set_Store_Word_Pos(0);
  return true;
}

// The layers are numbered before the list of written ones is fetched. In the full layout a count
// of 0 goes out as it is, with no record after it.
void writeLayers(const Sink& out, bool compact) {
  numberLayers(compact);
  int count = 0;
  const int* layers = writtenLayers(count);
  if (compact && count == 0) {
    out.word(1);
    out.text(yv::fixedField("0", layer::kBytes));
    return;
  }
  out.word(count);
  for (int i = 0; i < count; ++i) {
    std::int32_t r[layer::kWords];
    Get_Store_Record(Layer_Table.store, layers[i], r);
    for (int w : r) out.word(w);
  }
}

// The line types written, each as its 256 words.
void writeLineTypes(const Sink& out) {
  const std::vector<int>& written = writtenLineTypes();
  out.word(static_cast<int>(written.size()));
  for (int n : written)
    for (int w : writtenLineType(n).w) out.word(w);
}

// No point number is written: a point is known only by its place in the section, so this order
// must agree with what newNumber gives to the lines, circles and planes. Points left out of the
// save leave no gap.
void writePoints(const Sink& out) {
  for (int p = 1; p <= oldHighest(kPointClass); ++p) {
    if (!isWritten(kPointClass, p)) continue;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    out.real(x);
    out.real(y);
    out.real(z);  // the chain says version 970: points carry z
    out.word(kRecordEnd);
  }
  Show_Save_Progress(kDonePoints);
}

// Each line is exactly four words with no record end, and the section has no end word either,
// unlike the curves and later sections. Adding or dropping a word here would shift everything
// after it.
void writeLines(const Sink& out) {
  for (int n = 1; n <= oldHighest(kLineClass); ++n) {
    if (!isWritten(kLineClass, n)) continue;
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    std::int32_t pair[2];
    Get_Store_Pair(Stores.lineAttrs, n, pair);
    out.word(newNumber(kPointClass, std::abs(p1)));
    out.word(newNumber(kPointClass, p2));
    out.word(pair[0]);
    // Layer and line type share one word, so the second remap works on the result of the first.
    // Writing either result alone would leave the other part with its old number.
    out.word(remapLineTypeWord(remapLayerWord(pair[1])));
  }
  Show_Save_Progress(kDoneLines);
}

void writeCurves(const Sink& out) {
  for (int n = 1; n <= oldHighest(kCurveClass); ++n) {
    if (!isWritten(kCurveClass, n)) continue;
    const Curve_Record r = storedCurve(n);
    out.word(r.w[curve::kStyle]);
    out.word(remapLineTypeWord(remapLayerWord(r.w[curve::kLayer])));
    for (int i = 0; i < 3; ++i) out.realAt(&r.w[curve::kAngles + 2 * i]);
    out.word(r.w[curve::kKind]);
    for (int w : chainWords(Chains.curveOffset + n)) {
      // The magnitude tells what a chain word is: from kFarWord up it is kept as it stands, up to
      // kOffsetPointBase it is a point number, and in between it is that base plus a point number.
      // The sign is put back after renumbering: -12 becomes -5 when point 12 is now 5.
      const int m = std::abs(w);
      int t = w;
      if (m >= kFarWord)
        t = w;
      else if (m <= kOffsetPointBase)
        t = signOf(w) * newNumber(kPointClass, m);
      else
        t = signOf(w) * (kOffsetPointBase + newNumber(kPointClass, m - kOffsetPointBase));
      // A plain point word whose point is not in the save turns into 0 and is left out, so the
      // written chain can be shorter than the stored one. The record end, not a count, closes it.
      if (t != 0) out.word(t);
    }
    out.word(kRecordEnd);
  }
  // Written even when no curve was, so that an empty section still has its end.
  out.word(kSectionEnd);
  Show_Save_Progress(kDoneCurves);
}

void writeSymbolFiles(const Sink& out, int count) {
  for (int k = 1; k <= count; ++k) {
    std::string name(256, ' ');
    // k is the new index, and the old table place is looked up from it. The files thus stand in
    // the order that the codes of string symbols refer to.
    Get_Symbol_File_Name(symbolFileOfNewIndex(k), name);
    int length = 0;
    // The name is completed first and only then made relative; the warning reports the case where
    // it stays absolute.
    Full_File_Name(name, length, names::kSymbolKind);
    int absolute = 0;
    Relative_Path_Upper(name, absolute);
    warnIfAbsolute(absolute, kAbsoluteSymbolFile, name);
    out.fileName(std::string(yv::trimmedRight(name)));
  }
}

// The text of a bitmap or reference symbol is a file name: it is written
// relative to the store's folder.
std::string savedSymbolText(const std::string& text, int kind) {
  // Other kinds return their text untouched. For these two the length may change, so the caller
  // must measure the returned text and not the stored one.
  if (kind != symbol_kind::kBitmap && kind != symbol_kind::kReference998) return text;
  std::string name = text;
  int absolute = 0;
  Relative_Path_Upper(name, absolute);
  warnIfAbsolute(absolute,
                 kind == symbol_kind::kBitmap ? kAbsoluteBitmapText : kAbsoluteReferenceText, name);
  return std::string(yv::trimmedRight(name));
}

// Symbol files that no written text or line type uses are not written:
// each is named by message 985, unless nothing may be reported now.
void reportUnusedSymbolFiles() {
  constexpr int kUnusedSymbolFile = 985, kQuietToolbarMode = 4;
  if (store::miscSetting("MessageLevel", 1) == 0 || Is_Slideshow_Running() != 0 ||
      Slideshow_Player_Active() != 0 || Prompt_Line_State.importRunning != 0 ||
      get_toolbar_mode() >= kQuietToolbarMode)
    return;
  // The report starts at file 2, so file 1 is not named even when unused. The upper bound keeps
  // the index within kMaxSymbolFiles when the count is larger.
  for (int f = 2; f <= std::min(Symbol_File_Table.count, names::kMaxSymbolFiles); ++f) {
    // The test is for 0 and not for a positive index, because a negative index also means a
    // written file: writeSymbols uses its absolute value.
    if (newSymbolFileIndex(f) != 0 || yv::trimmedRight(Symbol_File_Table.names[f]).empty())
      continue;
    std::string name =
        yv::fixedField(yv::trimmedRight(Symbol_File_Table.names[f]), names::kNameChars);
    int length = 0;
    Full_File_Name(name, length, names::kSymbolKind);
    const std::string shown(yv::trimmedRight(name));
    Prompt_Message_Text(kUnusedSymbolFile, shown, static_cast<int>(shown.size()));
  }
}

// A tie word packs a sign, an optional kTieFlag and a point number. With point 12 renumbered to 5,
// -(kTieFlag + 12) becomes -(kTieFlag + 5). If the point is not in the save the whole word becomes
// 0, flag and sign included, so no tie is left pointing at nothing.
int translateTie(int w) {
  if (w == 0) return 0;
  int m = std::abs(w), flag = 0;
  if (m > kTieFlag) {
    m -= kTieFlag;
    flag = kTieFlag;
  }
  const int p = newNumber(kPointClass, m);
  return p == 0 ? 0 : signOf(w) * (p + flag);
}

void writeSymbols(const Sink& out) {
  for (int n = 1; n <= oldHighest(kSymbolClass); ++n) {
    if (!isWritten(kSymbolClass, n)) continue;
    Symbol_Record r = storedSymbol(n);
    int code = r.w[symbol::kCode];
    const int kind = Symbol_Code_Kind(code);
    // The text is settled before anything is written, since its character count opens the record
    // while the characters themselves close it.
    const std::string text = savedSymbolText(storedText(r.w[symbol::kText]), kind);
    out.word(static_cast<int>(text.size()));
    out.word(remapLayerWord(r.w[symbol::kLayer]));
    if (kind == symbol_kind::kString) {
      // A string symbol keeps its symbol file in the upper 16 bits of the code and the rest in the
      // lower 16. With file 3 now at index 2, 0x00030041 becomes 0x00020041.
      const int file = (code >> 16) & 0xffff;
      const int k = std::abs(newSymbolFileIndex(file));
      code = (code & 0xffff) | (k << 16);
    }
    out.word(code);
    for (int i = 3; i <= 5; ++i) out.word(r.w[i]);
    // Reference and bitmap symbols are written without a first tie, whatever the record holds.
    const int w6 = kind == symbol_kind::kReference998 || kind == symbol_kind::kBitmap
                       ? 0
                       : translateTie(r.w[symbol::kTie1]);
    out.word(w6);
    int w7 = r.w[symbol::kTie2];
    // The second word is read according to the first. After a surviving tie, a positive value is a
    // second tie and others stay. Without one, it may name a curve as kCurveBandNew plus its
    // number, which is renumbered, or be exactly kCircleBandNew, which stays; anything else is
    // cleared to 0.
    if (w6 != 0) {
      w7 = w7 >= 1 ? translateTie(w7) : w7;
    } else if (w7 >= kCurveBandNew && w7 < kCircleBandNew) {
      w7 = kCurveBandNew + newNumber(kCurveClass, w7 - kCurveBandNew);
    } else if (w7 != kCircleBandNew) {
      w7 = 0;
    }
    out.word(w7);
    // Both branches give the same size: 11 reals of two words plus 18 words, or 20 reals, each 40
    // words. The full layout takes words 30 to 47 singly because some of them hold curve numbers.
    if (out.full) {
      for (int i = 0; i < 11; ++i) out.realAt(&r.w[symbol::kHeight + 2 * i]);
      for (int i = 30; i <= 47; ++i) {
        int w = r.w[i];
        // Words 32 to 35 hold curve references only when word 32 is positive. Each is a multiple
        // of kSymbolCurveBand plus a curve number, and just the number changes: 2 * band + 9
        // becomes 2 * band + 4 when curve 9 is now 4. Numbers above the highest old curve are left
        // alone.
        if (i >= 32 && i <= 35 && r.w[32] > 0 && w > 0) {
          const int m = w / kSymbolCurveBand, c = w % kSymbolCurveBand;
          if (c <= oldHighest(kCurveClass)) w = m * kSymbolCurveBand + newNumber(kCurveClass, c);
        }
        out.word(w);
      }
    } else {
      for (int i = 0; i < 20; ++i) out.realAt(&r.w[symbol::kHeight + 2 * i]);
    }
    out.text(text);
  }
  out.word(kSectionEnd);
  Show_Save_Progress(kDoneSymbols);
}

void writeCircles(const Sink& out) {
  for (int n = 1; n <= oldHighest(kCircleClass); ++n) {
    if (!isWritten(kCircleClass, n)) continue;
    const Circle_Record r = storedCircle(n);
    // The stored centre may carry a sign; newNumber is given the bare number and the sign is not
    // written.
    const int centre = newNumber(kPointClass, std::abs(r.w[circle::kCentre]));
    const int start = newNumber(kPointClass, r.w[circle::kStart]);
    out.word(centre);
    out.word(start);
    out.word(newNumber(kPointClass, r.w[circle::kEnd]));
    // A ratio below 1 counts as not set and goes out as kRatioScale, so the written word is at
    // least 1 or the scale itself.
    const int ratio = r.w[circle::kRatio] < 1 ? circle::kRatioScale : r.w[circle::kRatio];
    out.word(ratio);
    const int axis = r.w[circle::kAxisPoint];
    // Without an axis point the full layout repeats the new number of the start point, while the
    // compact one writes 0.
    out.word(axis != 0 ? newNumber(kPointClass, axis) : out.full ? start : 0);
    out.word(0);
    out.word(r.w[circle::kStyle]);
    out.word(remapLineTypeWord(remapLayerWord(r.w[circle::kLayer])));
    out.word(r.w[circle::kResolution]);
    for (int i = 0; i < 3; ++i) out.realAt(&r.w[circle::kAngles + 2 * i]);
  }
  out.word(kSectionEnd);
  Show_Save_Progress(kDoneCircles);
}

// Kinds are stored as negative words offset by 900: -963 gives 963 - 900 = 63. Plain planes and
// words from -800 up give 0, which makes writePlaneChain follow the corner and edge rules.
int planeKind(const Plane_Record& r) {
  const int w = r.w[plane::kKindHatch];
  return w < -800 && w != plane::kPlain ? -w - 900 : 0;
}

void writePlaneChain(const Sink& out, int n, int kind) {
  const std::vector<int> words = chainWords(Chains.planeOffset + n);
  const bool surface = kind == kSurfaceKind63 || kind == kSurfaceKind64;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const int w = words[i];
    if (surface) {
      // Structure words stay; point words are renumbered (both layouts).
      const int p = w > 0 && w <= oldHighest(kPointClass) ? newNumber(kPointClass, w) : 0;
      out.word(p != 0 ? p : w);
      continue;
    }
    // In a point list a word that is not positive stands alone, with no edge word after it. The
    // corner rules below would swallow the next word, so the full layout handles these chains
    // here; the compact layout does go through the rules below.
    if (kind == kPointListKind && out.full) {
      if (w > 0) {
        const int p = newNumber(kPointClass, w);
        if (p != 0) out.word(p);
      } else {
        out.word(w);
      }
      continue;
    }
    // A positive word is a corner with no edge word, so a lost point can be dropped by itself.
    if (w > 0) {
      const int p = newNumber(kPointClass, w);
      if (p != 0) out.word(p);
      continue;
    }
    // A negated point number is followed by an edge word, negative for a curve and positive for a
    // circle. With point 4 now 2 and circle 7 now 3, the pair -4, 7 is written as -2, 3.
    const int p = newNumber(kPointClass, -w);
    const bool hasEdge = i + 1 < words.size();
    const int e = hasEdge ? words[i + 1] : 0;
    // The edge word is consumed before the corner is tested; otherwise the edge of a dropped
    // corner would be read next as a corner of its own.
    if (hasEdge) ++i;
    if (p == 0) continue;  // the corner goes with its edge word
    out.word(-p);
    if (!hasEdge) continue;
    // These special values are sorted out before the sign is looked at, since otherwise they would
    // be looked up as curve or circle numbers.
    if (std::abs(e) >= kFarWord || e == kEdgeStop || e == kEdgeStop2) {
      out.word(e);
    } else if (e < 0) {
      const int c = newNumber(kCurveClass, -e);
      // An edge whose curve was not saved is replaced by kEdgeLost and not skipped, because the
      // corner already written must be followed by an edge word.
      out.word(c != 0 ? -c : kEdgeLost);
    } else {
      const int c = newNumber(kCircleClass, e);
      out.word(c != 0 ? c : kEdgeLost);
    }
  }
  out.word(kRecordEnd);
}

void writePlanes(const Sink& out) {
  for (int n = 1; n <= oldHighest(kPlaneClass); ++n) {
    if (!isWritten(kPlaneClass, n)) continue;
    const Plane_Record r = storedPlane(n);
    out.word(r.w[plane::kStyle]);
    out.word(remapLineTypeWord(remapLayerWord(r.w[plane::kLayer])));
    int w2 = 0;
    // The changed word goes into w2 and the record stays as stored, so planeKind below still sees
    // the original word.
    Remap_Plane_Symbol_Word(r.w[plane::kKindHatch], w2);
    out.word(w2);
    out.word(r.w[plane::kHoleOf] != 0 ? newNumber(kPointClass, r.w[plane::kHoleOf]) : 0);
    out.word(r.w[plane::kSurfaceWord]);
    for (int i = 0; i < 3; ++i) out.realAt(&r.w[plane::kAngles + 2 * i]);
    const double scale = r.dbl(plane::kFactor);
    // The factor is optional: 1 and 0 are both left out, and the record end follows the angles at
    // once. Any other value is announced by kPlaneScaleFollows, which tells the two forms apart.
    if (scale != 1.0 && scale != 0.0) {
      out.word(kPlaneScaleFollows);
      out.real(scale);
    }
    out.word(kRecordEnd);
    writePlaneChain(out, n, planeKind(r));
  }
  out.word(kSectionEnd);
  Show_Save_Progress(kDonePlanes);
}

// The last decimal digit decides how a dimension is laid out, with 0 counted as 10: 23 gives 3,
// while 10 and 20 give 10. Tests such as digit < 8 thus leave out the kinds ending in 0.
int kindDigit(int kind) { return kind % 10 == 0 ? 10 : kind % 10; }

// A count of 0 or more is the number of chain words itself. A negative one depends on the digit:
// -3 means 3 words for digits 6 and 7, 6 words for digit 5, and 5 words for the others.
int dimensionChainCount(int w2, int digit) {
  if (w2 >= 0 || digit == 6 || digit == 7) return std::abs(w2);
  if (digit == 5) return -2 * w2;
  return -1 - 2 * w2;
}

int translateLineRef(int w) {
  if (w < 1 || w >= kLineRefLimit) return w;
  const int m = w / kLineBand, l = w % kLineBand;
  return m * kLineBand + newNumber(kLineClass, l);
}

void writeDimensions(const Sink& out) {
  for (int n = 1; n <= oldHighest(kDimensionClass); ++n) {
    if (!isWritten(kDimensionClass, n)) continue;
    const Dimension_Record r = storedDimension(n);
    const int kind = r.w[dimension::kKind] & 0xffff;
    const int digit = kindDigit(kind);
    out.word(newNumber(kPointClass, std::abs(r.w[dimension::kFirstPoint])));
    const int w1 = r.w[dimension::kSecondPoint];
    // Only values from 1 up to kPointCodeLimit are point numbers; the rest are codes that
    // renumbering would spoil.
    out.word(w1 >= 1 && w1 < kPointCodeLimit ? newNumber(kPointClass, w1) : w1);
    out.word(r.w[dimension::kFurtherCount]);
    int w3 = r.w[dimension::kReference];
    // The same word names a circle for kind 8 exactly, a plane for any kind ending in 9, and
    // otherwise a line reference.
    if (kind == 8)
      w3 = newNumber(kCircleClass, w3);
    else if (digit == 9)
      w3 = newNumber(kPlaneClass, w3);
    else
      w3 = translateLineRef(w3);
    out.word(w3);
    const int w4 = r.w[dimension::kTextLengths];
    out.word(w4);
    out.word(r.w[dimension::kWord5]);
    out.word(remapLayerWord(r.w[dimension::kLayer]));
    out.word(r.w[dimension::kKind]);
    // Both text lengths are packed into one word: 120500000 gives 12 for the first text and 1205 %
    // 100 = 5 for the second. The texts are then written at exactly these lengths, since the word
    // already in the chain announces them; a length of 0 writes nothing.
    const int len1 = std::abs(w4) / 10000000, len2 = (std::abs(w4) / 100000) % 100;
    const std::string t1 = storedText(r.w[dimension::kText1]),
                      t2 = storedText(r.w[dimension::kText2]);
    if (len1 > 0) out.text(yv::fixedField(t1, static_cast<std::size_t>(len1)));
    if (len2 > 0) out.text(yv::fixedField(t2, static_cast<std::size_t>(len2)));
    for (int i = 0; i < 3; ++i) out.realAt(&r.w[dimension::kAngles + 2 * i]);
    // Kinds with digit 8, 9 or 10 write no point chain.
    if (digit < 8) {
      const std::vector<int> points = chainWords(Chains.dimensionOffset + n);
      // The number of points follows from the further count already written, not from the stored
      // chain. A shorter chain is filled up with zeros, so the two always agree.
      const int count = dimensionChainCount(r.w[dimension::kFurtherCount], digit);
      for (int i = 0; i < count; ++i) {
        const int p = i < static_cast<int>(points.size()) ? points[static_cast<std::size_t>(i)] : 0;
        out.word(p != 0 ? newNumber(kPointClass, std::abs(p)) : 0);
      }
    }
    // The style word also says whether the two lengths follow: with 0 they are left out.
    const int w8 = r.w[dimension::kStyle];
    out.word(w8);
    if (w8 != 0) {
      out.realAt(&r.w[dimension::kLengths]);
      out.realAt(&r.w[dimension::kLengths + 2]);
    }
    // A negative value names a symbol and keeps its sign under the new number; other values are
    // line references.
    int w13 = r.w[dimension::kReference2];
    if (w13 < 0)
      w13 = -newNumber(kSymbolClass, -w13);
    else
      w13 = translateLineRef(w13);
    out.word(w13);
    for (int i = 0; i < 3; ++i) out.realAt(&r.w[dimension::kFactors + 2 * i]);
    // The record closes with a real for kind 10 and a single word 0 otherwise, so its size depends
    // on the kind written earlier in it.
    if (kind == 10)
      out.realAt(&r.w[dimension::kLengths]);
    else
      out.word(0);
  }
  out.word(kSectionEnd);
  Show_Save_Progress(kDoneDimensions);
}

// The sections carry no tags, so their order is part of the layout. The symbol file names stand
// between the curves and the symbols, whose codes refer to them by place.
void writeEntities(const Sink& out, int symbolFiles) {
  writePoints(out);
  writeLines(out);
  writeCurves(out);
  writeSymbolFiles(out, symbolFiles);
  writeSymbols(out);
  writeCircles(out);
  writePlanes(out);
  writeDimensions(out);
}

// Asks two points and makes the box they span the drawing limits (extents
// order: x max, x min, y max, y min, z max, z min); false when a point is
// not given.
bool askDrawingLimits() {
  constexpr int kFirstCorner = 1047, kSecondCorner = 1048, kPointGiven = 1;
  double p[2][3] = {};
  int k = 0;
  for (int message : {kFirstCorner, kSecondCorner}) {
    Prompt_Message(message);
    int number = 0, given = 0;
    Get_Point(number, p[k][0], p[k][1], p[k][2], given);
    // The limits are set only after both points are in, so giving up at either one leaves the old
    // limits as they were.
    if (given != kPointGiven) return false;
    ++k;
  }
  for (int axis = 0; axis < 3; ++axis) {
    Drawing_Counts.setReal(counts::kRealModelExtents + 2 * axis, std::max(p[0][axis], p[1][axis]));
    Drawing_Counts.setReal(counts::kRealModelExtents + 2 * axis + 1,
                           std::min(p[0][axis], p[1][axis]));
  }
  return true;
}

// A whole-drawing save in the full layout names the drawing limits when
// they are set: the minimum corner, then the maximum one.
void showDrawingLimits() {
  constexpr int kDrawingLimits = 614;
  constexpr double kUnsetBelow = -1e13;
  const int e = counts::kRealModelExtents;
  // The lines keep quiet by themselves while an import runs.
  if (Drawing_Counts.real(e) <= kUnsetBelow) return;
  Show_Save_Progress(kDrawingLimits);
  // In each pair of extents offset 1 is the minimum and 0 the maximum, so 1 comes first to show
  // the minimum corner first.
  for (int end : {1, 0}) {
    std::string line;
    for (int axis = 0; axis < 3; ++axis)
      line += yv::formatF(Drawing_Counts.real(e + 2 * axis + end), 14, 3);
    Show_Save_Line(line);
  }
}

// Settles the selection, the numbering and any new limits first, then writes the head, the
// entities and the tail in one pass. The new numbers and counts must be final before the first
// word, since the head already contains them and nothing here goes back to correct it.
void writeChain(int& status, const Drawing_Place& target, const Write_Options& options,
                const Drawing_Place& names) {
  const bool full = options.full;
  const Sink out{full};
  if (full && !options.askOptions && !options.selection) showDrawingLimits();
  beginAbsoluteNameWarnings(full);
  // Paired with the call with 0, made either by abandon or after the entities. A new early return
  // below must go through abandon, or the counts would not be put back.
  Save_Restore_Counts(1);
  // A save of part of the drawing saves what the user selects; nothing
  // selected writes nothing and the store stays as it was.
  const bool selection = full && options.selection;
  int highlight = 0;
  // Used only before the first word is written. The new entry is taken out of the index before the
  // store is closed, and status is 0 because giving up is not a store error.
  auto abandon = [&] {
    Drop_Unwritten_Entry();
    Save_Restore_Counts(0);
    if (options.closeStore) Close_Store(0);
    End_Highlight(highlight);
    status = 0;
  };
  if (selection) {
    int selected = 0;
    Begin_Selection(highlight, selected, 0, kSelectAll, kSelectionSaveOwner);
    if (selected != 1) return abandon();
  }
  // Set on each save, also to false, so that a value from an earlier selection save cannot linger.
  setSelectionSave(selection);
  // The user line types the drawing uses are written, under new numbers.
  int userTypes = 0, usedTypes = 0, usedLayers = 0;
  Count_Used_Line_Types(userTypes, usedTypes, usedLayers);
  numberLineTypes();
  int cancelled = 0, limits = 0;
  // An import writing the drawings of its store numbers them its own way.
  if (importNumbers())
    Import_Save_Numbering.numbering();
  else
    Prepare_Save_Numbering(cancelled, limits, options.askOptions ? 0 : 1, selection ? 1 : 0);
  if (cancelled != 0) return abandon();
  // New drawing limits spanned by two points; no point given writes nothing.
  if (full && limits != 0 && !askDrawingLimits()) return abandon();
  // This count is used three times: in the head, for the list of file names and for the symbol
  // file settings in the tail. All three must get the same value.
  int symbolFiles = 0;
  Number_Symbol_Files(symbolFiles, nullptr);
  if (full) {
    if (options.nameBlock) {
      // 16 words for a name below 65 characters, else the word 64 and 64.
      const std::string file(yv::trimmedRight(names.store));
      // A short name fills 16 words with no count before it, unlike Sink::fileName, which always
      // writes the count. Calling that here would add a word to the block.
      if (file.size() < 65) {
        Put_Store_Chars_U(16, file);
      } else {
        out.word(64);
        Put_Store_Chars_U(64, file);
      }
      out.word(8);
      out.text(yv::fixedField(names.entry, store::kNameChars));
    }
    // The drawing's attribute entity under its new number; its attributes
    // are still held under the old one.
    const int attributeClass = Drawing_Counts.w[kAttributeClassWord];
    const int attributeOld = Drawing_Counts.w[kAttributeNumberWord];
    int attributeNew = 0;
    // The class is checked before it is used for a lookup. If the entity is not in the save, the
    // user is told and both attribute words below go out as 0, so the chain does not name a wrong
    // entity.
    if (attributeClass >= kPointClass && attributeClass <= kDimensionClass) {
      attributeNew = newNumber(attributeClass, attributeOld);
      if (attributeNew == 0) Prompt_Message(kAttributeEntityLost);
    }
    // The counts block as this program writes it: its version, the number
    // of symbol files written, the sheet frame and the pen colours that
    // follow.
    yv::settingsForSave();
    // Replacements are made in the local w, so the words in Drawing_Counts keep their values. Both
    // loops over the counts run from 1.
    for (int i = 1; i <= kCountsWords; ++i) {
      int w = Drawing_Counts.w[i];
      if (i == counts::kVersion)
        w = kVersion;
      else if (i == counts::kSymbolFileCount)
        w = symbolFiles;
      else if (i == kOwnPensWord)
        w = kPens;
      else if (i == kAttributeClassWord)
        w = attributeNew != 0 ? attributeClass : 0;
      else if (i == kAttributeNumberWord)
        w = attributeNew != 0 ? attributeNew : 0;
      else if (i == settings::kFileUnitWord)
        w = yv::currentUnit();
      else if (i == settings::kUnitFollowerWord)
        w = Drawing_Counts.w[settings::kUnitFollowerStateWord];
      out.word(w);
    }
    // Unlike the words above, these two reals are set in Drawing_Counts itself, and must be set
    // before the loop that writes them.
    Drawing_Counts.setReal(kRealSaveMark, kSaveMarkValue);
    Drawing_Counts.setReal(settings::kRealDrawingScale, yv::drawingScale());
    for (int i = 1; i <= kReals; ++i) out.real(Drawing_Counts.real(i));
    for (int p = 1; p <= kPens; ++p) out.word(Pen_Colour_Table.colour[p - 1]);
    out.real(Current.pointX);
    out.real(Current.pointY);
    Write_Drawing_NGA_List();
    writeLayers(out, false);
    reportUnusedSymbolFiles();
    writeLineTypes(out);
  } else {
    // The compact head puts layout and version into one word by adding the version to
    // kCompactBase.
    out.word(kCompactBase + kVersion);
    // Eight counts in a fixed order, where the 0 marks the place of the symbol file count. Circles
    // come before curves here, although their sections are written the other way round.
    const int classes[8] = {kPointClass, kLineClass,   kCircleClass, kCurveClass,
                            0,           kSymbolClass, kPlaneClass,  kDimensionClass};
    for (int c : classes) out.word(c == 0 ? symbolFiles : Drawing_Counts.highest(c));
    numberLayers(true);
    int layers = 0;
    writtenLayers(layers);
    // With no layer to write the count is still 1, matching the single record for layer "0"
    // written below.
    out.word(layers == 0 ? 1 : layers);
    {
      // The layer records (the count word is already written).
      int count = 0;
      const int* written = writtenLayers(count);
      if (count == 0) {
        out.text(yv::fixedField("0", layer::kBytes));
      } else {
        for (int i = 0; i < count; ++i) {
          std::int32_t r[layer::kWords];
          Get_Store_Record(Layer_Table.store, written[i], r);
          for (int w : r) out.word(w);
        }
      }
    }
    writeLineTypes(out);
  }
  writeEntities(out, symbolFiles);
  Save_Restore_Counts(0);
  if (full) {
    writeStoredViews();
    writeAttributeSection(true);
    out.word(kSectionEnd);
    out.word(kSectionEnd);
    // Tells that the symbol file settings come next; it must directly precede them.
    out.word(kSymbolSettingsMarker);
    writeSymbolFileSettings(symbolFiles);
    writeViewTrailer();
    for (int i = 0; i < kFullTailEnds; ++i) out.word(kSectionEnd);
    UFLBUF();
  } else {
    out.word(kSectionEnd);
    writeAttributeSection(false);
    for (int i = 0; i < kCompactTailEnds; ++i) out.word(kSectionEnd);
    VFLBUF();
  }
  const std::string written = writtenName(target);
  if (options.closeStore) Close_Store(1);
  End_Highlight(highlight);
  // Read after the store is closed, so an error raised while closing counts as well. On failure
  // the compact layout shows no message and only returns the status.
  status = Store_Io_Error;
  if (status == 0)
    Prompt_Message_Text(kSaved, written, static_cast<int>(written.size()));
  else if (full)
    Show_Store_Status_Message(status);
}

}  // namespace

namespace yv::drawing {
void writeDrawing(int& status, const Drawing_Place& target, const Write_Options& options,
                  const Drawing_Place& names) {
  // The caller's options are constant, and closeStore may have to change, so a copy is passed on.
  Write_Options o = options;
  // A target marked as opened is written where the store unit stands, and the caller's closeStore
  // then decides whether it is closed.
  if (!target.opened) {
    if (!openTarget(target)) {
      status = 1;
      return;
    }
    o.closeStore = true;  // opened here, closed here
  }
  writeChain(status, target, o, names);
}
}  // namespace yv::drawing

namespace {
// The entry open on the store unit.
std::string openEntryName() {
  const int code = Store_File_State.entryCode;
  std::string name(store::kNameChars, ' ');
  // The entry code combines two numbers: the remainder by kEntryCodeFactor is the entry and the
  // quotient is its directory.
  Get_Entry_Name(code % store::kEntryCodeFactor, name, code / store::kEntryCodeFactor);
  return std::string(yv::trimmedRight(name));
}

// The routines of an integer mode write where the store unit stands: the
// open store's entry, or for a backup the file open on the unit, whose
// name block names the open store's entry.
void writeWhereOpen(int& status, int mode, bool full) {
  Write_Options options = writeOptionsForMode(mode);
  // The layout follows from the routine called, overriding what the mode says.
  options.full = full;
  const Drawing_Place open{yv::store::currentStorePath(), openEntryName(), true};
  Drawing_Place target = open;
  // With a name block, target becomes the file on the unit, which the closing message names, while
  // open still supplies the store and entry for the block.
  if (options.nameBlock) {
    std::string file(256, ' ');
    int error = 0;
    Unit_File_Name(yv::store::kUnit, file, error);
    target = {std::string(yv::trimmedRight(file)), "", true};
  }
  yv::drawing::writeDrawing(status, target, options, open);
}
}  // namespace

void Write_Drawing_U(int& status, int mode) {
  writeWhereOpen(status, mode, true);
  // The parts follow only a status of 0; the compact routine below saves none.
  if (status == 0) yv::drawing::saveDrawingParts(mode);
}

void yv::drawing::saveDrawingParts(int mode) {
  // The parts the drawing's reference symbols use go to the store's library;
  // during an import every working part does.
  Parts_Lists.collecting = Instance_Draw_State.importRunning != 0 ? 0 : 1;
  // The collecting flag applies to this call alone and is set back to 0 right after it.
  Save_Drawing_Parts(mode);
  Parts_Lists.collecting = 0;
}
void Write_Drawing_V(int& status, int mode) { writeWhereOpen(status, mode, false); }

// Only the low half can name a symbol, as kPlaneSymbolBase plus its number; the high half is kept.
// With symbol 12 now 4, base + 12 becomes base + 4, and a symbol not in the save leaves 0 in the
// low half.
void Remap_Plane_Symbol_Word(int in, int& out) {
  out = in;
  // The low half is read as a signed number, so 0xFC19 is -999 and falls below the base instead of
  // looking like a large symbol number.
  const int low = static_cast<std::int16_t>(in & 0xffff);
  if (low <= kPlaneSymbolBase) return;  // -999, the kinds and plain values stay
  const int s = newNumber(kSymbolClass, low - kPlaneSymbolBase);
  out = (in & ~0xffff) | ((s != 0 ? kPlaneSymbolBase + s : 0) & 0xffff);
}

// The first value is masked so that a negative one does not fill the upper half with its sign
// bits: -1 and 2 give 0x0002FFFF.
void Put_Halves_U(int first, int second) { UFILBF((first & 0xffff) | (second << 16)); }
void Put_Halves_V(int first, int second) { VFILBF((first & 0xffff) | (second << 16)); }

void Drop_Unwritten_Entry() {
  const int code = Store_File_State.entryCode;
  // The code is the directory times 10000 plus the entry: 20003 is entry 3 of directory 2. An
  // entry outside 1 to kEntries is left alone, which also keeps the index accesses below in range.
  const int d = code / 10000, e = code % 10000;
  if (e < 1 || e > store::kEntries) return;
  const int row = d == 2 ? store::kRowFirstRecordDrw : store::kRowFirstRecordSub;
  // An entry whose first record is still the next free one has had nothing written, so its record
  // and name are cleared. An entry being rewritten starts at another record and keeps its old
  // drawing.
  if (Store_Index.at(row, e) == Store_File_State.nextFree) {
    Store_Index.at(row, e) = 0;
    for (int k = 0; k < store::kNameWords; ++k)
      Store_Index.at((d == 2 ? store::kRowNameDrw : store::kRowNameSub) + k, e) = 0;
  }
}
