// The renumbering of a save: every entity that is written gets the next
// number of its class, in old-number order; an entity that is not written
// gets none, so the numbers of later entities stay right.
#include "files/save_numbering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/fixed_text.h"
#include "console/conversions.h"
#include "console/messages.h"
#include "console/text_buffers.h"
#include "database/chain_node.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/records.h"
#include "base/engine_reset.h"
#include "database/selection.h"
#include "database/symbol_record.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "database/work_arrays.h"
#include "database/file_name_forms.h"
#include "files/drawing_chain.h"
#include "files/line_type_section.h"
#include "files/save_duplicates.h"
#include "files/save_options.h"
#include "files/save_progress.h"
#include "database/pens.h"
#include "database/visibility.h"
#include "geometry/drawing_scale.h"
#include "files/stored_records.h"
#include "console/prompt_line.h"
#include "database/nga_store.h"
#include "geometry/record_sort.h"
#include "symbols/symbol_services.h"

using namespace yv;
using namespace yv::drawing;

namespace {

using Getter = int (*)(int);
using Setter = void (*)(int, int);
// Work arrays by class: 1 points, 2 lines, 3 curves (array 4), 4 circles
// (array 3), 5 symbols (array 6), 6 planes (array 5), 7 dimensions.
constexpr Getter kGet[8] = {nullptr,        Get_Work_Int_1, Get_Work_Int_2, Get_Work_Int_4,
                            Get_Work_Int_3, Get_Work_Int_6, Get_Work_Int_5, Get_Work_Int_7};
constexpr Setter kSet[8] = {nullptr,        Set_Work_Int_1, Set_Work_Int_2, Set_Work_Int_4,
                            Set_Work_Int_3, Set_Work_Int_6, Set_Work_Int_5, Set_Work_Int_7};

struct Save_Tables {
  std::int32_t saved[2][8] = {};
  std::vector<int> layerNew = std::vector<int>(layer::kMaxLayers + 2, 0);
  std::vector<int> layersWritten;
  std::vector<int> symbolFileNew = std::vector<int>(names::kMaxSymbolFiles + 1, 0);
  std::vector<int> symbolFileOld;
};
Save_Tables Tables;
bool Selection_Save = false;
// A fresh engine holds no numbering and saves the whole drawing.
void resetSaveNumbering() {
  Tables = Save_Tables{};
  Selection_Save = false;
}
YV_ENGINE_RESET_HOOK(resetSaveNumbering);
constexpr int kAllShown = 2;  // Chain_Visibility: every entity of the chain shown
constexpr int kLineProgress = 2127, kSymbolsNumbered = 1150;

// In a save of part of the drawing only selected entities are written.
// Symbols are asked with the code that admits every symbol: reference and
// bitmap symbols of the selection are saved too.
constexpr int kEverySymbol = 75;
bool selected(int cls, int n) {
  return !Selection_Save || Entity_Passes_Filter(cls == kSymbolClass ? kEverySymbol : cls, n) == 0;
}

bool pointWritten(int p) {
  if (p <= 0 || p > Drawing_Counts.highest(kPointClass)) return false;
  if (Point_Exists(p) != 0) return false;
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  return x > chain::kDeletedPointX;
}

bool chainEmpty(int node) {
  int word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  return word == 0;
}

bool hasAttributes(int cls, int n) {
  int code = 0, value = 0, next = 0;
  Get_Nga_Record(Nga_Head_Record(cls, n), code, value, next);
  return next != 0;
}

// "Number of POINTS reduced from       12 to       10" on the message line.
void showReduced(const char* what, int from, int to) {
  if (from == to) return;
  char line[96];
  std::snprintf(line, sizeof line, "Number of %s reduced from%8d to%8d", what, from, to);
  Show_Save_Line(line);
}

// The point each candidate merges into (0 none): sorted by x, a point
// without attributes goes into the nearest earlier row within the
// tolerance in x, y and z that is a candidate of its own and has none.
std::vector<int> coincidentPoints(const std::vector<int>& candidates, double tolerance) {
  constexpr std::size_t kMergeTableRows = 61968;
  constexpr int kRow = 4;  // x, y, z, point
  const std::size_t rows = std::min(candidates.size(), kMergeTableRows);
  std::vector<double> table(rows * kRow);
  for (std::size_t i = 0; i < rows; ++i) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(candidates[i], x, y, z);
    table[i * kRow] = x;
    table[i * kRow + 1] = y;
    table[i * kRow + 2] = z;
    table[i * kRow + 3] = candidates[i];
  }
  if (rows > 1) Sort_Real_Rows(table.data(), static_cast<int>(rows), kRow, 1, 0, 1);
  std::vector<int> into(static_cast<std::size_t>(Drawing_Counts.highest(kPointClass)) + 1, 0);
  for (std::size_t i = 1; i < rows; ++i) {
    const double* r = &table[i * kRow];
    const int p = static_cast<int>(r[3]);
    if (hasAttributes(kPointClass, p)) continue;
    for (std::size_t j = i; j-- > 0;) {
      const double* q = &table[j * kRow];
      if (r[0] - q[0] > tolerance) break;
      const int target = static_cast<int>(q[3]);
      if (std::fabs(r[1] - q[1]) <= tolerance && std::fabs(r[2] - q[2]) <= tolerance &&
          into[static_cast<std::size_t>(target)] == 0 && !hasAttributes(kPointClass, target)) {
        into[static_cast<std::size_t>(p)] = target;
        break;
      }
    }
  }
  return into;
}

int numberPoints(const Save_Options_Record& o) {
  // Without merging every candidate takes the next number at once; merging
  // needs the list of them.
  const bool merging = o.mergePoints != 0;
  std::vector<int> candidates;
  int before = 0, k = 0;
  for (int p = 1; p <= Drawing_Counts.highest(kPointClass); ++p) {
    Set_Work_Int_1(p, 0);
    if (!pointWritten(p)) continue;
    ++before;
    if (!selected(kPointClass, p)) continue;
    if (o.onlyReferenced == 1 && chainEmpty(p)) continue;
    if (o.onlyReferenced != 0) {
      // Only points some shown entity uses.
      int shown = 0;
      Chain_Visibility(p, shown);
      if (shown < kAllShown) continue;
    }
    if (merging)
      candidates.push_back(p);
    else
      Set_Work_Int_1(p, ++k);
  }
  if (merging) {
    const std::vector<int> into = coincidentPoints(candidates, o.tolerance);
    for (int p : candidates)
      if (into[static_cast<std::size_t>(p)] == 0) Set_Work_Int_1(p, ++k);
    for (int p : candidates)
      if (const int target = into[static_cast<std::size_t>(p)]; target != 0)
        Set_Work_Int_1(p, -Get_Work_Int_1(target));
  }
  showReduced("POINTS", before, k);
  return k;
}

// Every 100th line shows its number; every 500th from 10001 lines, every
// 1000th from 20001.
int progressStep(int lines) { return lines > 20000 ? 1000 : lines > 10000 ? 500 : 100; }

// The hashes of the duplicate search: words mixed in one at a time.
struct Word_Hash {
  std::uint64_t h = 0x9e3779b97f4a7c15ull;
  void mix(std::uint64_t w) { h = (h ^ w) * 0x100000001b3ull; }
  std::size_t value() const { return static_cast<std::size_t>(h ^ (h >> 29)); }
};

// Numbers a class in old-number order. With the duplicates option a later
// entity equal to a numbered one is written as that one (-k).
class Class_Numbering {
 public:
  Class_Numbering(int cls, bool duplicates, double tolerance)
      : cls_(cls), on_(duplicates), tolerance_(tolerance) {}
  void take(int n, bool keep) {
    if (!keep) {
      setNewNumber(cls_, n, 0);
      return;
    }
    if (on_) {
      Entity_Key key = entityKey(cls_, n);
      auto& same = kept_[{key.words, key.reals}];
      for (const auto& [other, number] : same)
        if (sameEntity(other, key, tolerance_)) {
          setNewNumber(cls_, n, -number);
          return;
        }
      same.push_back({std::move(key), k_ + 1});
    }
    setNewNumber(cls_, n, ++k_);
  }
  int count() const { return k_; }

 private:
  int cls_;
  bool on_;
  double tolerance_;
  int k_ = 0;
  // Kept entities by their words and reals (extents within the tolerance
  // are compared among the entities of one key).
  struct Key_Hash {
    std::size_t operator()(
        const std::pair<std::vector<std::int64_t>, std::vector<double>>& k) const {
      Word_Hash h;
      for (std::int64_t w : k.first) h.mix(static_cast<std::uint64_t>(w));
      for (double d : k.second) {
        // 0 and -0 are equal reals.
        std::uint64_t bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        h.mix(d == 0 ? 0 : bits);
      }
      return h.value();
    }
  };
  std::unordered_map<std::pair<std::vector<std::int64_t>, std::vector<double>>,
                     std::vector<std::pair<Entity_Key, int>>, Key_Hash>
      kept_;
};

// The kept lines of a save that drops duplicates, found by what makes two
// lines the same line: their new end points in either order, their style and
// their layer words. Lines are looked up by their lower new point (a table
// by point number, walked in point order as the lines are), then among the
// few kept lines that share it.
class Kept_Lines {
 public:
  explicit Kept_Lines(int points) : first_(static_cast<std::size_t>(std::max(points, 0)) + 1, 0) {}
  // The new number of the first kept line equal to this one, 0 when none.
  int find(int low, int high, int style, int layer) const {
    for (int i = headOf(low); i != 0; i = lines_[static_cast<std::size_t>(i - 1)].next) {
      const Line& l = lines_[static_cast<std::size_t>(i - 1)];
      if (l.high == high && l.style == style && l.layer == layer) return l.number;
    }
    return 0;
  }
  // Keeps a line under its new number; an equal line kept before stays the
  // one that later duplicates join.
  void keep(int low, int high, int style, int layer, int number) {
    if (low < 1 || static_cast<std::size_t>(low) >= first_.size() ||
        find(low, high, style, layer) != 0)
      return;
    lines_.push_back({high, style, layer, number, first_[static_cast<std::size_t>(low)]});
    first_[static_cast<std::size_t>(low)] = static_cast<int>(lines_.size());
  }

 private:
  struct Line {
    int high, style, layer, number, next;
  };
  int headOf(int low) const {
    return low >= 1 && static_cast<std::size_t>(low) < first_.size()
               ? first_[static_cast<std::size_t>(low)]
               : 0;
  }
  std::vector<int> first_;  // by lower point: 1 + index of its latest kept line
  std::vector<Line> lines_;
};

int numberLines(const Save_Options_Record& o) {
  int k = 0, before = 0;
  // Only a save that drops duplicates keeps the list of kept lines.
  const bool dropping = o.dropDuplicates != 0;
  Kept_Lines kept(dropping ? Drawing_Counts.highest(kPointClass) : 0);
  const int highest = Drawing_Counts.highest(kLineClass);
  const int step = progressStep(highest);
  for (int n = 1; n <= highest; ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    p1 = std::abs(p1);
    Set_Work_Int_2(n, 0);
    if (p1 == 0) continue;
    ++before;
    // A line is written only when both its points are, and they differ
    // (a line with attributes keeps its two points in any case).
    const int a = p1 > 0 ? newNumber(kPointClass, p1) : 0,
              b = p2 > 0 ? newNumber(kPointClass, p2) : 0;
    const bool attributes = hasAttributes(kLineClass, n);
    if (a == 0 || b == 0 || (a == b && !attributes) || !selected(kLineClass, n)) continue;
    if (!dropping) {
      Set_Work_Int_2(n, ++k);
      continue;
    }
    std::int32_t pair[2];
    Get_Store_Pair(Stores.lineAttrs, n, pair);
    const int low = std::min(a, b), high = std::max(a, b);
    if (!attributes) {
      if (n % step == 0) Show_Save_Line(yv::messageUsed(kLineProgress) + " " + yv::intText(n));
      if (const int same = kept.find(low, high, pair[0], pair[1]); same != 0) {
        Set_Work_Int_2(n, -same);
        continue;
      }
    }
    Set_Work_Int_2(n, ++k);
    kept.keep(low, high, pair[0], pair[1], k);
  }
  showReduced("LINES", before, k);
  return k;
}

int numberCurves(const Save_Options_Record& o) {
  Class_Numbering numbers(kCurveClass, o.dropDuplicates != 0, 0);
  for (int n = 1; n <= Drawing_Counts.highest(kCurveClass); ++n)
    numbers.take(n, storedCurve(n).w[curve::kStyle] > -9998 &&
                        !chainEmpty(Chains.curveOffset + n) && selected(kCurveClass, n));
  return numbers.count();
}

int numberCircles(const Save_Options_Record& o) {
  // Circles count as the same within the display size.
  Class_Numbering numbers(kCircleClass, o.dropDuplicates != 0, Drawing_Scale_Common.displaySize);
  for (int n = 1; n <= Drawing_Counts.highest(kCircleClass); ++n) {
    const Circle_Record r = storedCircle(n);
    const auto& w = r.w;
    bool keep = w[circle::kCentre] != 0;
    for (int i : {circle::kCentre, circle::kStart, circle::kEnd})
      keep = keep && newNumber(kPointClass, std::abs(w[i])) > 0;
    const int ratio = w[circle::kRatio];
    if (keep && ratio != 0 && ratio != circle::kRatioScale && w[circle::kAxisPoint] != 0)
      keep = newNumber(kPointClass, w[circle::kAxisPoint]) > 0;
    numbers.take(n, keep && selected(kCircleClass, n));
  }
  return numbers.count();
}

// A symbol's words 1 to 47 with its point ties through their new numbers,
// and its text: two symbols with equal keys are the same symbol.
std::pair<std::vector<int>, std::string> symbolKey(const Symbol_Record& r) {
  std::vector<int> words(r.w + 1, r.w + symbol::kExtents);
  for (int i : {symbol::kTie1, symbol::kTie2}) {
    const int w = r.w[i];
    const int m = std::abs(w) % kTieFlag;
    if (w != 0 && m != 0 && std::abs(w) < kCurveBandNew)
      words[static_cast<std::size_t>(i - 1)] =
          w < 0 ? -newNumber(kPointClass, m) : newNumber(kPointClass, m);
  }
  return {words, storedText(r.w[symbol::kText])};
}

struct Symbol_Key_Hash {
  std::size_t operator()(const std::pair<std::vector<int>, std::string>& k) const {
    Word_Hash h;
    for (int w : k.first) h.mix(static_cast<std::uint32_t>(w));
    h.mix(std::hash<std::string>{}(k.second));
    return h.value();
  }
};

int numberSymbols(const Save_Options_Record& o) {
  int k = 0;
  // The new number of the first kept symbol of each key.
  std::unordered_map<std::pair<std::vector<int>, std::string>, int, Symbol_Key_Hash> kept;
  for (int n = 1; n <= Drawing_Counts.highest(kSymbolClass); ++n) {
    const Symbol_Record r = storedSymbol(n);
    const auto& w = r.w;
    int length = 0, page = 0, offset = 0;
    Unpack_Text_Ref(w[symbol::kText], length, page, offset);
    const bool keep = w[symbol::kCode] != 0 && length > 0 && selected(kSymbolClass, n);
    Set_Work_Int_6(n, 0);
    if (!keep) continue;
    if (o.dropDuplicates != 0 && Symbol_Code_Kind(w[symbol::kCode]) == symbol_kind::kString) {
      auto key = symbolKey(r);
      if (const auto same = kept.find(key); same != kept.end()) {
        Set_Work_Int_6(n, -same->second);
        continue;
      }
      kept.emplace(std::move(key), k + 1);
    }
    Set_Work_Int_6(n, ++k);
    Set_Old_Symbol_Number(k, n);
  }
  return k;
}

int numberPlanes(const Save_Options_Record& o) {
  Class_Numbering numbers(kPlaneClass, o.dropDuplicates != 0, 0);
  for (int n = 1; n <= Drawing_Counts.highest(kPlaneClass); ++n)
    numbers.take(n, storedPlane(n).w[plane::kStyle] > -9998 &&
                        !chainEmpty(Chains.planeOffset + n) && selected(kPlaneClass, n));
  return numbers.count();
}

int numberDimensions(const Save_Options_Record& o) {
  Class_Numbering numbers(kDimensionClass, o.dropDuplicates != 0, 0);
  for (int n = 1; n <= Drawing_Counts.highest(kDimensionClass); ++n) {
    const Dimension_Record r = storedDimension(n);
    const auto& w = r.w;
    const int p1 = w[dimension::kFirstPoint], p2 = w[dimension::kSecondPoint];
    bool keep = p1 != 0 && newNumber(kPointClass, std::abs(p1)) > 0;
    if (keep && p2 >= 1 && p2 < kPointCodeLimit) keep = newNumber(kPointClass, p2) > 0;
    numbers.take(n, keep && selected(kDimensionClass, n));
  }
  return numbers.count();
}

// Keep visibility off: every layer and every pen is on while the save
// numbers the drawing; afterwards they are as they were.
class Everything_Shown {
 public:
  explicit Everything_Shown(bool on) : on_(on) {
    if (!on_) return;
    for (int l = 1; l <= Layer_Table.count; ++l) {
      std::int32_t r[layer::kWords];
      Get_Store_Record(Layer_Table.store, l, r);
      states_.push_back(r[layer::kState]);
    }
    Get_Pen_Off_Masks(masks_[0], masks_[1]);
    Set_Pen_Off_Masks(0, 0);
    Set_All_Layers_Flag(1);
  }
  ~Everything_Shown() {
    if (!on_) return;
    for (int l = 1; l <= static_cast<int>(states_.size()); ++l)
      Set_Layer_State_Word(l, states_[static_cast<std::size_t>(l - 1)]);
    Set_Pen_Off_Masks(masks_[0], masks_[1]);
    Refresh_Layer_Indicator();
  }
  Everything_Shown(const Everything_Shown&) = delete;
  Everything_Shown& operator=(const Everything_Shown&) = delete;

 private:
  bool on_;
  std::vector<int> states_;
  int masks_[2] = {0, 0};
};

void usesLayer(int layerWord) {
  const int l = layerWord & 0xfff;
  if (l >= 1 && l <= layer::kMaxLayers) Tables.layerNew[l] = -1;
}

}  // namespace

namespace yv::drawing {

void setSelectionSave(bool on) { Selection_Save = on; }

bool isWritten(int cls, int n) { return cls >= 1 && cls <= 7 && n > 0 && kGet[cls](n) > 0; }

int newNumber(int cls, int n) {
  if (cls < 1 || cls > 7 || n <= 0) return 0;
  const int v = kGet[cls](n);
  return v < 0 ? -v : v;
}
int numberEntry(int cls, int n) { return cls >= 1 && cls <= 7 && n > 0 ? kGet[cls](n) : 0; }
void setNewNumber(int cls, int n, int value) {
  if (cls >= 1 && cls <= 7 && n > 0) kSet[cls](n, value);
}

int newLayer(int l) { return l >= 1 && l <= layer::kMaxLayers ? Tables.layerNew[l] : 0; }
const int* writtenLayers(int& count) {
  count = static_cast<int>(Tables.layersWritten.size());
  return Tables.layersWritten.data();
}

int remapLayerWord(int layerWord) {
  const int l = layerWord & 0xfff;
  const int n = newLayer(l) > 0 ? newLayer(l) : 0;
  return (layerWord & ~0xfff) | (n & 0xfff);
}

void numberLayers(bool compact) {
  std::fill(Tables.layerNew.begin(), Tables.layerNew.end(), 0);
  Tables.layersWritten.clear();
  const int top = std::min(Layer_Table.count, layer::kMaxLayers);
  if (compact) {
    for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
      if (newNumber(kLineClass, n) == 0) continue;
      std::int32_t pair[2];
      Get_Store_Pair(Stores.lineAttrs, n, pair);
      usesLayer(pair[1]);
    }
    struct K {
      int cls;
      int (*layerWord)(int);
    };
    const K kinds[] = {
        {kCurveClass, [](int n) { return int{storedCurve(n).w[curve::kLayer]}; }},
        {kCircleClass, [](int n) { return int{storedCircle(n).w[circle::kLayer]}; }},
        {kSymbolClass, [](int n) { return int{storedSymbol(n).w[symbol::kLayer]}; }},
        {kPlaneClass, [](int n) { return int{storedPlane(n).w[plane::kLayer]}; }},
        {kDimensionClass, [](int n) { return int{storedDimension(n).w[dimension::kLayer]}; }}};
    for (const K& k : kinds) {
      for (int n = 1; n <= Drawing_Counts.highest(k.cls); ++n)
        if (newNumber(k.cls, n) != 0) usesLayer(k.layerWord(n));
    }
    bool any = false;
    for (int l = 1; l <= top; ++l) any = any || Tables.layerNew[l] == -1;
    if (!any && Layer_Table.current >= 1 && Layer_Table.current <= top)
      Tables.layerNew[Layer_Table.current] = -1;
  } else {
    for (int l = 1; l <= top; ++l)
      if (Layer_Table.slot[l] == l) Tables.layerNew[l] = -1;
  }
  for (int l = 1; l <= top; ++l) {
    if (Tables.layerNew[l] != -1 || Layer_Table.slot[l] != l) {
      Tables.layerNew[l] = 0;
      continue;
    }
    Tables.layersWritten.push_back(l);
    Tables.layerNew[l] = static_cast<int>(Tables.layersWritten.size());
  }
}

int symbolFileOfNewIndex(int k) {
  return k >= 1 && k <= static_cast<int>(Tables.symbolFileOld.size()) ? Tables.symbolFileOld[k - 1]
                                                                      : 0;
}
int newSymbolFileIndex(int file) {
  return file >= 1 && file <= names::kMaxSymbolFiles ? Tables.symbolFileNew[file] : 0;
}

int oldHighest(int cls) { return cls >= 1 && cls <= 7 ? Tables.saved[1][cls] : 0; }

std::string storedText(int ref) {
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(ref, length, page, offset);
  if (length <= 0) return {};
  Get_Stored_Text(length, page, offset);
  return std::string(Text_Buffers.text.chars, static_cast<std::size_t>(length));
}

}  // namespace yv::drawing

void Save_Restore_Counts(int direction) {
  auto& saved = Tables.saved;
  for (int c = 1; c <= kClassCount; ++c) {
    if (direction == 1) {
      saved[0][c] = Drawing_Counts.inUse(c);
      saved[1][c] = Drawing_Counts.highest(c);
    } else {
      Drawing_Counts.inUse(c) = saved[0][c];
      Drawing_Counts.highest(c) = saved[1][c];
    }
  }
}

void Prepare_Save_Numbering(int& cancelled, int& limitsWanted, int whole, int selection) {
  cancelled = 0;
  Show_Save_Progress(kNumbering);
  Drawing_Counts.w[40] = 40;
  Save_Options_Record o;
  if (!chooseSaveOptions(whole != 0, selection != 0, o)) {
    cancelled = 1;
    return;
  }
  limitsWanted = o.askLimits;
  const Everything_Shown shown(o.keepVisibility == 0);
  // Points first: every other class is numbered through its points, and
  // planes and dimensions through the curves, circles, lines and symbols.
  int counts[8] = {};
  counts[kPointClass] = numberPoints(o);
  counts[kLineClass] = numberLines(o);
  counts[kCurveClass] = numberCurves(o);
  counts[kCircleClass] = numberCircles(o);
  counts[kSymbolClass] = numberSymbols(o);
  if (whole == 0) Prompt_Message(kSymbolsNumbered);
  counts[kPlaneClass] = numberPlanes(o);
  counts[kDimensionClass] = numberDimensions(o);
  for (int c = 1; c <= kClassCount; ++c) {
    Drawing_Counts.highest(c) = counts[c];
    Drawing_Counts.inUse(c) = counts[c];
  }
}

int New_Number_Of(int cls, int oldNumber) { return newNumber(cls, oldNumber); }

namespace {
// A symbol-file name as the save compares it: its ".SYM" (from the second
// character on) cut and its folder prefix expanded, so that "ISO" and
// "ISO.SYM" are written as one file.
std::string comparedSymbolFileName(const std::string& tableName) {
  std::string name(yv::trimmedRight(tableName));
  const std::size_t sym = name.find(".SYM", 1);
  if (sym != std::string::npos) name.resize(sym);
  std::string field = yv::fixedField(name, names::kNameChars);
  Expand_Folder_Prefix(field);
  return std::string(yv::trimmedRight(field));
}
}  // namespace

void Number_Symbol_Files(int& count, int* newIndex) {
  std::fill(Tables.symbolFileNew.begin(), Tables.symbolFileNew.end(), 0);
  Tables.symbolFileOld.clear();
  const int files = std::clamp(Symbol_File_Table.count, 0, names::kMaxSymbolFiles);
  std::vector<bool> inUse(static_cast<std::size_t>(names::kMaxSymbolFiles + 1), false);
  if (files >= 1) inUse[1] = true;
  for (int n = 1; n <= Drawing_Counts.highest(kSymbolClass); ++n) {
    if (newNumber(kSymbolClass, n) == 0) continue;
    const int code = storedSymbol(n).w[symbol::kCode];
    if (Symbol_Code_Kind(code) != symbol_kind::kString) continue;
    const int file = std::clamp((code >> 16) & 0xffff, 1, std::max(files, 1));
    inUse[static_cast<std::size_t>(file)] = true;
  }
  Mark_Line_Type_Symbol_Files(files, inUse);
  std::vector<std::string> written;  // the compared form of each new index's name
  for (int f = 1; f <= files; ++f) {
    if (!inUse[static_cast<std::size_t>(f)] || yv::trimmedRight(Symbol_File_Table.names[f]).empty())
      continue;
    const std::string name = comparedSymbolFileName(Symbol_File_Table.names[f]);
    const auto at = std::find(written.begin(), written.end(), name);
    const int same = at == written.end() ? 0 : static_cast<int>(at - written.begin()) + 1;
    if (same != 0) {
      Tables.symbolFileNew[f] = -same;
      continue;
    }
    Tables.symbolFileOld.push_back(f);
    written.push_back(name);
    Tables.symbolFileNew[f] = static_cast<int>(Tables.symbolFileOld.size());
  }
  count = static_cast<int>(Tables.symbolFileOld.size());
  if (newIndex != nullptr)
    for (int f = 1; f <= files; ++f) newIndex[f] = Tables.symbolFileNew[f];
}
