// The numbering of a drawing the import writes to its store. Each class is
// done in two passes over its records: the first marks each record with its
// own number when it is written and 0 when not, the second replaces each
// mark by the next number of the class, in record order. Points come first:
// the lines are tested through their points' new numbers.
#include "exchange/renumber_entities.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "database/chain_visibility.h"
#include "database/entities.h"
#include "database/line_record.h"
#include "database/paged_store.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/text_store.h"
#include "database/visibility.h"
#include "database/work_arrays.h"
#include "exchange/dxf_import_state.h"
#include "files/save_numbering.h"
#include "files/stored_records.h"

YV_ENGINE_RECORD(Renumber_Line_Point_Table, Renumber_Line_Points);

using namespace yv;
using yv::drawing::storedCircle;
using yv::drawing::storedCurve;
using yv::drawing::storedDimension;
using yv::drawing::storedPlane;

namespace {

constexpr int kNumbering = 610, kPointsDone = 665, kLinesUnchanged = 636;
constexpr int kCountsWord40 = 40;
constexpr int kFreeStyle = -9999;
constexpr double kNoHeight = 1e-20;
constexpr int kLeftOut = -1;  // a symbol's mark until it is found to be written

// The messages keep quiet while an import runs.
void show(int message) {
  if (Dxf_Import_State.translating == 0) Prompt_Message(message);
}

bool hiding() { return Dxf_Import_State.renumberHidden != 0; }

// Whether an entity is hidden: on a layer that is off or frozen, or drawn
// with a pen that is off. A line or circle marked for the moment (its
// first word negative: selected, or met by a fast-draw pass) is still a
// line or circle of the drawing: it is asked by its style and layer words.
// Symbols are asked as any symbol: reference and bitmap symbols are shown
// symbols too.
int entityHidden(int cls, int n) {
  if (cls == kLineClass) {
    std::int32_t pair[2];
    Get_Store_Pair(Stores.lineAttrs, n, pair);
    return Style_Layer_Hidden(pair[line::kStyle], pair[line::kLayer]);
  }
  if (cls == kCircleClass) {
    const Circle_Record r = storedCircle(n);
    if (r.w[circle::kCentre] == 0) return 1;
    return Style_Layer_Hidden(r.w[circle::kStyle], r.w[circle::kLayer]);
  }
  return Is_Entity_Hidden(cls == kSymbolClass ? visibility::kAnySymbol : cls, n);
}

// With the renumber-hidden flag on, hidden entities are not written.
bool hidden(int cls, int n) { return hiding() && entityHidden(cls, n) != 0; }

// The first record a pass visits; the entries below it are left out (the
// writers walk every class from number 1).
int firstOf(int cls) {
  const int first = cls == kDimensionClass ? 1 : std::max(Drawing_Counts.first(cls), 1);
  for (int n = 1; n < first; ++n) yv::drawing::setNewNumber(cls, n, 0);
  return first;
}

// The numbering pass: every positive mark becomes the next number, in
// record order, when written(n) agrees; the others become 0. The count is
// the class's new highest number.
template <class Written>
int numberMarked(int cls, int first, Written written) {
  int k = 0;
  const int highest = Drawing_Counts.highest(cls);
  for (int n = first; n <= highest; ++n) {
    if (yv::drawing::numberEntry(cls, n) > 0 && written(n))
      yv::drawing::setNewNumber(cls, n, ++k);
    else
      yv::drawing::setNewNumber(cls, n, 0);
  }
  return k;
}
int numberMarked(int cls, int first) {
  return numberMarked(cls, first, [](int) { return true; });
}

// Marks each record of a class with its number when keep(n) says so.
template <class Keep>
void mark(int cls, int first, Keep keep) {
  const int highest = Drawing_Counts.highest(cls);
  for (int n = first; n <= highest; ++n) yv::drawing::setNewNumber(cls, n, keep(n) ? n : 0);
}

int numberPoints() {
  const int first = firstOf(kPointClass);
  mark(kPointClass, first, [](int p) {
    if (Point_Exists(p) != 0) return false;
    if (!hiding()) return true;
    // Only a point some shown entity uses: all or some of its chain shown.
    constexpr int kAllShown = 2;
    return chainVisibilityWith(p, 0, entityHidden) >= kAllShown;
  });
  return numberMarked(kPointClass, first);
}

int newPoint(int p) {
  return p >= 1 && p <= Drawing_Counts.highest(kPointClass) ? Get_Work_Int_1(p) : 0;
}

// A line is written when both its points are, under different numbers.
bool endsWritten(int n, int& low, int& high) {
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  const int a = newPoint(std::abs(p1)), b = newPoint(p2);
  low = std::min(a, b);
  high = std::max(a, b);
  return a != 0 && b != 0 && a != b;
}

void putRow(int n, int low, int high) {
  auto& words = Renumber_Line_Points.words;
  const std::size_t at = static_cast<std::size_t>(n) * renumber::kRowWords;
  words[at] = n;
  words[at + 1] = low;
  words[at + 2] = high;
}

int numberLines() {
  const int first = firstOf(kLineClass);
  const int highest = Drawing_Counts.highest(kLineClass);
  auto exists = [](int n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    return p1 != 0 && !hidden(kLineClass, n);
  };
  int k = 0;
  if (highest <= renumber::kLinePointRows) {
    auto& words = Renumber_Line_Points.words;
    const std::size_t need = (static_cast<std::size_t>(highest) + 1) * renumber::kRowWords;
    if (words.size() < need) words.resize(need, 0);
    mark(kLineClass, first, [&](int n) {
      int low = 0, high = 0;
      const bool kept = exists(n) && endsWritten(n, low, high);
      putRow(n, kept ? low : 0, kept ? high : 0);
      return kept;
    });
    k = numberMarked(kLineClass, first);
  } else {
    // Too many lines for the table: every line is tested as it is numbered.
    mark(kLineClass, first, exists);
    k = numberMarked(kLineClass, first, [](int n) {
      int low = 0, high = 0;
      return endsWritten(n, low, high);
    });
  }
  return k;
}

// A text without height or text is freed (code 0) but still takes its
// number; a free record takes none; reference, bitmap and the other special
// symbols are written as they are.
bool keepSymbol(int n) {
  if (hidden(kSymbolClass, n)) return false;
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  const int code = r.w[symbol::kCode];
  if (code == 0) return false;
  const int magnitude = std::abs(code);
  if (magnitude >= 990 && magnitude <= 999) return true;
  int length = 0, page = 0, offset = 0;
  const int ref = r.w[symbol::kText];
  if (ref != 0) Unpack_Text_Ref(ref, length, page, offset);
  if (std::fabs(r.dbl(symbol::kHeight)) < kNoHeight || ref == 0 || length < 1) {
    r.w[symbol::kCode] = 0;
    Put_Symbol(n);
  }
  return true;
}

int numberSymbols() {
  const int first = firstOf(kSymbolClass);
  const int highest = Drawing_Counts.highest(kSymbolClass);
  for (int n = first; n <= highest; ++n) Set_Work_Int_6(n, keepSymbol(n) ? n : kLeftOut);
  int k = 0;
  for (int n = first; n <= highest; ++n) {
    if (Get_Work_Int_6(n) == kLeftOut) {
      Set_Work_Int_6(n, 0);
      continue;
    }
    Set_Work_Int_6(n, ++k);
    Set_Old_Symbol_Number(k, n);
  }
  return k;
}

// The classes written unless hidden or free.
struct Plain_Class {
  int cls;
  bool (*free)(int n);
};
const Plain_Class kCurves{kCurveClass,
                          [](int n) { return storedCurve(n).w[curve::kStyle] == kFreeStyle; }};
const Plain_Class kCircles{kCircleClass,
                           [](int n) { return storedCircle(n).w[circle::kCentre] == 0; }};
const Plain_Class kPlanes{kPlaneClass,
                          [](int n) { return storedPlane(n).w[plane::kStyle] == kFreeStyle; }};
const Plain_Class kDimensions{
    kDimensionClass, [](int n) { return storedDimension(n).w[dimension::kFirstPoint] <= 0; }};

int numberPlain(const Plain_Class& c) {
  const int first = firstOf(c.cls);
  mark(c.cls, first, [&c](int n) { return !c.free(n) && !hidden(c.cls, n); });
  return numberMarked(c.cls, first);
}

}  // namespace

void yv::renumber::linePointRow(int n, int& low, int& high) {
  low = high = 0;
  const auto& words = Renumber_Line_Points.words;
  const std::size_t at = static_cast<std::size_t>(n) * kRowWords;
  if (n < 1 || at + 2 >= words.size()) return;
  low = words[at + 1];
  high = words[at + 2];
}

void Renumber_Entities() {
  show(kNumbering);
  // The hidden test of a line leaves its words in the current attribute
  // words; the entities made after the save take the ones set before it.
  const int style = Current.attrStyleWord, layerWord = Current.attrLayerWord;
  Drawing_Counts.w[kCountsWord40] = 40;
  // The passes walk the records under the old highest numbers: the new
  // ones are set when every class is done.
  int count[kClassCount + 1] = {};
  count[kPointClass] = numberPoints();
  show(kPointsDone);
  count[kLineClass] = numberLines();
  count[kCurveClass] = numberPlain(kCurves);
  count[kSymbolClass] = numberSymbols();
  count[kCircleClass] = numberPlain(kCircles);
  count[kPlaneClass] = numberPlain(kPlanes);
  count[kDimensionClass] = numberPlain(kDimensions);
  for (int c = 1; c <= kClassCount; ++c) Drawing_Counts.highest(c) = count[c];
  Drawing_Counts.inUse(kPointClass) = count[kPointClass];
  if (count[kLineClass] != Drawing_Counts.inUse(kLineClass))
    Drawing_Counts.inUse(kLineClass) = count[kLineClass];
  else
    show(kLinesUnchanged);
  Current.attrStyleWord = style;
  Current.attrLayerWord = layerWord;
}
