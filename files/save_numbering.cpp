// The renumbering of a save: every entity that is written gets the next
// number of its class, in old-number order; an entity that is not written
// gets none, so the numbers of later entities stay right.
#include "files/save_numbering.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/text_buffers.h"
#include "database/chain_node.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "database/work_arrays.h"
#include "database/file_name_forms.h"
#include "files/drawing_chain.h"
#include "files/stored_records.h"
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

int numberPoints() {
  int k = 0;
  for (int p = 1; p <= Drawing_Counts.highest(kPointClass); ++p) Set_Work_Int_1(p, pointWritten(p) ? ++k : 0);
  return k;
}

int numberLines() {
  int k = 0;
  for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    p1 = std::abs(p1);
    // A line is written only when both its points are, and they differ.
    const int a = p1 > 0 ? Get_Work_Int_1(p1) : 0, b = p2 > 0 ? Get_Work_Int_1(p2) : 0;
    Set_Work_Int_2(n, a > 0 && b > 0 && a != b ? ++k : 0);
  }
  return k;
}

int numberCurves() {
  int k = 0;
  for (int n = 1; n <= Drawing_Counts.highest(kCurveClass); ++n) {
    const bool keep = storedCurve(n).w[curve::kStyle] > -9998 && !chainEmpty(Chains.curveOffset + n);
    Set_Work_Int_4(n, keep ? ++k : 0);
  }
  return k;
}

int numberCircles() {
  int k = 0;
  for (int n = 1; n <= Drawing_Counts.highest(kCircleClass); ++n) {
    const Circle_Record r = storedCircle(n);
    const auto& w = r.w;
    bool keep = w[circle::kCentre] != 0;
    for (int i : {circle::kCentre, circle::kStart, circle::kEnd})
      keep = keep && Get_Work_Int_1(std::abs(w[i])) > 0;
    const int ratio = w[circle::kRatio];
    if (keep && ratio != 0 && ratio != circle::kRatioScale && w[circle::kAxisPoint] != 0)
      keep = Get_Work_Int_1(w[circle::kAxisPoint]) > 0;
    Set_Work_Int_3(n, keep ? ++k : 0);
  }
  return k;
}

int numberSymbols() {
  int k = 0;
  for (int n = 1; n <= Drawing_Counts.highest(kSymbolClass); ++n) {
    const Symbol_Record r = storedSymbol(n);
    const auto& w = r.w;
    int length = 0, page = 0, offset = 0;
    Unpack_Text_Ref(w[symbol::kText], length, page, offset);
    const bool keep = w[symbol::kCode] != 0 && length > 0;
    Set_Work_Int_6(n, keep ? ++k : 0);
    Set_Old_Symbol_Number(keep ? k : 0, n);
  }
  return k;
}

int numberPlanes() {
  int k = 0;
  for (int n = 1; n <= Drawing_Counts.highest(kPlaneClass); ++n) {
    const bool keep = storedPlane(n).w[plane::kStyle] > -9998 && !chainEmpty(Chains.planeOffset + n);
    Set_Work_Int_5(n, keep ? ++k : 0);
  }
  return k;
}

int numberDimensions() {
  int k = 0;
  for (int n = 1; n <= Drawing_Counts.highest(kDimensionClass); ++n) {
    const Dimension_Record r = storedDimension(n);
    const auto& w = r.w;
    const int p1 = w[dimension::kFirstPoint], p2 = w[dimension::kSecondPoint];
    bool keep = p1 != 0 && Get_Work_Int_1(std::abs(p1)) > 0;
    if (keep && p2 >= 1 && p2 < kPointCodeLimit) keep = Get_Work_Int_1(p2) > 0;
    Set_Work_Int_7(n, keep ? ++k : 0);
  }
  return k;
}

void usesLayer(int layerWord) {
  const int l = layerWord & 0xfff;
  if (l >= 1 && l <= layer::kMaxLayers) Tables.layerNew[l] = -1;
}

}  // namespace

namespace yv::drawing {

int newNumber(int cls, int n) {
  if (cls < 1 || cls > 7 || n <= 0) return 0;
  const int v = kGet[cls](n);
  return v < 0 ? -v : v;
}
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
    struct K { int cls; int (*layerWord)(int); };
    const K kinds[] = {{kCurveClass, [](int n) { return int{storedCurve(n).w[curve::kLayer]}; }},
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
    if (!any && Layer_Table.current >= 1 && Layer_Table.current <= top) Tables.layerNew[Layer_Table.current] = -1;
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
  return k >= 1 && k <= static_cast<int>(Tables.symbolFileOld.size()) ? Tables.symbolFileOld[k - 1] : 0;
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

void Prepare_Save_Numbering(int& cancelled, int& /*limitsWanted*/, int /*whole*/, int /*selection*/) {
  cancelled = 0;
  Drawing_Counts.w[40] = 40;
  // Points first: every other class is numbered through its points.
  const int counts[8] = {0,
                         numberPoints(),
                         numberLines(),
                         numberCurves(),
                         numberCircles(),
                         numberSymbols(),
                         numberPlanes(),
                         numberDimensions()};
  for (int c = 1; c <= kClassCount; ++c) {
    Drawing_Counts.highest(c) = counts[c];
    Drawing_Counts.inUse(c) = counts[c];
  }
}

int New_Number_Of(int cls, int oldNumber) { return newNumber(cls, oldNumber); }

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
  for (int f = 1; f <= files; ++f) {
    if (!inUse[static_cast<std::size_t>(f)] || yv::trimmedRight(Symbol_File_Table.names[f]).empty()) continue;
    const std::string name = std::string(yv::trimmedRight(Symbol_File_Table.names[f]));
    int same = 0;
    for (int k = 0; k < static_cast<int>(Tables.symbolFileOld.size()) && same == 0; ++k)
      if (std::string(yv::trimmedRight(Symbol_File_Table.names[Tables.symbolFileOld[k]])) == name) same = k + 1;
    if (same != 0) {
      Tables.symbolFileNew[f] = -same;
      continue;
    }
    Tables.symbolFileOld.push_back(f);
    Tables.symbolFileNew[f] = static_cast<int>(Tables.symbolFileOld.size());
  }
  count = static_cast<int>(Tables.symbolFileOld.size());
  if (newIndex != nullptr)
    for (int f = 1; f <= files; ++f) newIndex[f] = Tables.symbolFileNew[f];
}
