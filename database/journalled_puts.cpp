#include "database/journalled_puts.h"

#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "database/chains.h"
#include "database/entity_operations.h"
#include "database/point_operations.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "database/work_arrays.h"
#include "display/entity_drawing.h"
#include "graphics/entity_pens.h"
#include "gui/toolbar.h"
#include "symbols/duplicate_symbols.h"
#include "symbols/symbol_services.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/records.h"

using namespace yv::journal;

namespace {

// A kind's image (its words before the extents block), its codes and stores.
struct Put_Kind {
  int cls;
  std::int32_t* words;
  int imageWords;
  int newCode, restoreCode;
  void (*number)(int, int&, int&);
  void (*put)(int);
  void (*afterNumber)(int);  // registration after the number is taken back
  void (*afterPut)(int);     // registration after a restore is stored
};

const Put_Kind kCurve{yv::kCurveClass,
                      Current.curve.rec.w,
                      yv::curve::kExtents,
                      301,
                      301,
                      New_Curve_Numbers,
                      Put_Curve,
                      nullptr,
                      nullptr};
const Put_Kind kCircle{
    yv::kCircleClass,   Current.circle.rec.w, yv::circle::kExtents,   401,    403,
    New_Circle_Numbers, Put_Circle,           Register_Circle_Points, nullptr};
const Put_Kind kPlane{yv::kPlaneClass,
                      Current.plane.rec.w,
                      yv::plane::kExtents,
                      601,
                      603,
                      New_Plane_Numbers,
                      Put_Plane,
                      nullptr,
                      nullptr};
const Put_Kind kDimension{yv::kDimensionClass,
                          Current.dimension.rec.w,
                          yv::dimension::kExtents,
                          701,
                          703,
                          New_Dimension_Numbers,
                          Put_Dimension,
                          nullptr,
                          Register_Dimension_Points};

void journalledPut(const Put_Kind& k, int n, int mode) {
  if (Journal_Suspended() == 0) {
    const int changed = k.cls * kClassFactor + kChanged;
    int count = k.imageWords, first = 1, code = changed;
    if (mode == 0) {
      code = k.newCode;
    } else if (mode == 1) {
      code = k.restoreCode;
    } else if (mode == 2) {
      std::memcpy(Journal.beforeImage, k.words, sizeof(std::int32_t) * k.imageWords);
      Journal.beforeImage[0] = std::abs(Journal.beforeImage[0]);
      Journal.beforeClass = k.cls;
      Journal.beforeEntity = n;
      return;
    } else if (mode == 3 && Journal.beforeClass == k.cls && Journal.beforeEntity == n) {
      // A before image of this very entity: both images. Without one the
      // change is journalled with its image after only, never a stale image.
      count = 2 * k.imageWords;
      first = k.imageWords + 1;
      code = k.cls * kClassFactor + kBeforeAfter;
      std::memcpy(&Journal.pending[1], Journal.beforeImage, sizeof(std::int32_t) * k.imageWords);
    }
    std::memcpy(&Journal.pending[first], k.words, sizeof(std::int32_t) * k.imageWords);
    if (first != 1) Journal.pending[first] = std::abs(Journal.pending[first]);
    if (mode == 3) Journal.beforeClass = Journal.beforeEntity = 0;
    Journal.pendingCount = count;
    Journal_Record(code, n);
  }
  if (mode == 1) {
    int failed = 0, number = n;
    k.number(1, failed, number);
    if (k.afterNumber != nullptr) k.afterNumber(n);
  }
  k.put(n);
  if (mode == 1 && k.afterPut != nullptr) k.afterPut(n);
}

}  // namespace

void Put_Curve_J(int n, int mode) { journalledPut(kCurve, n, mode); }
void Put_Circle_J(int n, int mode) { journalledPut(kCircle, n, mode); }
void Put_Plane_J(int n, int mode) { journalledPut(kPlane, n, mode); }
void Put_Dimension_J(int n, int mode) { journalledPut(kDimension, n, mode); }

YV_ENGINE_RECORD(Duplicate_Report_State, Duplicate_Reports, 0, 5);

namespace {
constexpr int kSymbolNew = 501, kSymbolChanged = 505;
constexpr int kDuplicateMessage = 1185, kDuplicateSecond = 3644;
constexpr int kToolbarLayoutLimit = 4;

// A new symbol that repeats a recent one is reported (within the limit) and
// deleted again.
void dropDuplicate(int n) {
  if (Refsym_Level() != 0 || Journal.replaying != 0) return;
  int found = 0;
  Find_Duplicate_Symbol(n, found);
  if (found == 0) return;
  if (get_import_mode() == 0 && get_toolbar_mode() < kToolbarLayoutLimit &&
      Duplicate_Reports.counter < Duplicate_Reports.limit) {
    ++Duplicate_Reports.counter;
    Load_Symbol(n);
    int length = 0, page = 0, offset = 0;
    Unpack_Text_Ref(Current.symbol.rec.w[yv::symbol::kText], length, page, offset);
    if (length > 0) Get_Stored_Text(length, page, offset);
    const std::string text(length > 0 ? Text_Buffers.text.view().substr(0, 256)
                                      : std::string_view{});
    Show_Message_Block(1, kDuplicateMessage, 1, yv::fixedField(text, 256), kDuplicateSecond);
  }
  Symbol_Operation(n, yv::entity_mode::kDeleteJournalled);
}
}  // namespace

void Put_Symbol_J(int n, int mode) {
  std::int32_t* words = Current.symbol.rec.w;
  if (Journal_Suspended() == 0) {
    int code = 0;
    if (mode == 2) {
      std::memcpy(Journal.symbolBefore, words, sizeof(std::int32_t) * kSymbolImageWords);
      Journal.symbolBefore[yv::symbol::kCode] = std::abs(Journal.symbolBefore[yv::symbol::kCode]);
      Journal.symbolBeforeFlag = 1;
      return;
    }
    if (mode == 0) {
      // A new symbol is always journalled: its before image is kept apart,
      // so undo removes the symbol and a later change still finds it.
      code = kSymbolNew;
      std::memcpy(&Journal.pending[1], words, sizeof(std::int32_t) * kSymbolImageWords);
      Journal.pendingCount = kSymbolImageWords;
    } else {
      code = kSymbolChanged;
      std::memcpy(&Journal.pending[1], Journal.symbolBefore,
                  sizeof(std::int32_t) * kSymbolImageWords);
      std::memcpy(&Journal.pending[1 + kSymbolImageWords], words,
                  sizeof(std::int32_t) * kSymbolImageWords);
      std::int32_t& code2 = Journal.pending[1 + kSymbolImageWords + yv::symbol::kCode];
      code2 = std::abs(code2);
      Journal.pendingCount = 2 * kSymbolImageWords;
    }
    Journal.symbolBeforeFlag = mode;
    Journal_Record(code, n);
  }
  if (mode == 1) {
    int failed = 0, number = n;
    New_Symbol_Numbers(1, failed, number);
  }
  Put_Symbol(n);
  if (mode == 0) dropDuplicate(n);
}

void Put_Curve_Words_J(int n, int& count, int mode) {
  // The record stored is curve n's own, never another curve left in the area.
  if (Current.curve.numberLoaded != n) Load_Curve(n);
  Get_Curve_Words(n, count);
  if (Journal_Suspended() == 0) {
    const int c = std::min(count, kMaxWords);
    for (int i = 1; i <= c; ++i) Journal.pending[i] = Get_Work_Int_1(i);
    Journal.pendingCount = c;
    Journal_Record(mode == 2 ? 306 : 307, n);
  }
  Put_Curve(n);
}

void Put_Plane_Words_J(int n, int& count, int mode) {
  if (Current.plane.numberLoaded != n) Load_Plane(n);
  Get_Plane_Words(n, count);
  if (Journal_Suspended() == 0) {
    const int c = std::min(count, kMaxWords);
    for (int i = 1; i <= c; ++i) Journal.pending[i] = Get_Work_Int_1(i);
    Journal.pendingCount = c;
    Journal_Record(mode == 2 ? 606 : 607, n);
  }
  Put_Plane(n);
}

void Put_Plane_Chain_J(int n, int mode, const std::vector<int>& points,
                       const std::vector<int>& before) {
  if (Journal_Suspended() != 0) return;
  const std::vector<int> words = yv::chainWords(n + Chains.planeOffset);
  // {word count, the words, point count, the points, the points before (613)}
  std::vector<int> data{static_cast<int>(words.size())};
  data.insert(data.end(), words.begin(), words.end());
  data.push_back(static_cast<int>(points.size()));
  data.insert(data.end(), points.begin(), points.end());
  if (mode != 2) data.insert(data.end(), before.begin(), before.end());
  if (static_cast<int>(data.size()) > kMaxWords) {
    Journal.broken = 1;
    return;
  }
  std::copy(data.begin(), data.end(), &Journal.pending[1]);
  Journal.pendingCount = static_cast<int>(data.size());
  Journal_Record(yv::kPlaneClass * kClassFactor + (mode == 2 ? kChainBefore : kChainAfter), n);
}

void Put_Dimension_Words_J(int n, int mode, int k, const int* list) {
  constexpr int kImage = yv::dimension::kExtents;
  if (Journal_Suspended() == 0) {
    const int room = std::max(0, std::min(k, kMaxWords - 2 * kImage));
    std::memcpy(&Journal.pending[1], Journal.beforeImage, sizeof(std::int32_t) * kImage);
    std::memcpy(&Journal.pending[1 + kImage], Current.dimension.rec.w,
                sizeof(std::int32_t) * kImage);
    Journal.pending[1 + kImage] = std::abs(Journal.pending[1 + kImage]);
    std::memcpy(&Journal.pending[1 + 2 * kImage], list,
                sizeof(std::int32_t) * static_cast<std::size_t>(room));
    Journal.pendingCount = 2 * kImage + room;
    Journal_Record(707, n);
    return;
  }
  if ((mode != 1 && mode != 2) || k < 1) return;
  const int b = list[0];
  if (b < 0 || b + 1 >= k) return;
  const int* oldWords = list + 1;
  const int c = list[b + 1];
  if (c < 0 || b + 2 + c > k) return;
  const int* newWords = list + b + 2;
  const int* gone = mode == 1 ? newWords : oldWords;
  const int* kept = mode == 1 ? oldWords : newWords;
  const int goneCount = mode == 1 ? c : b, keptCount = mode == 1 ? b : c;
  const int word = yv::kDimensionWordBase + n;
  for (int i = 0; i < goneCount; ++i) {
    const int p[1] = {std::abs(gone[i])};
    Remove_Point_Refs(1, p, word);
  }
  int node = n + Chains.dimensionOffset;
  for (int i = 0; i < keptCount; ++i) {
    Add_Ref_To_Point(std::abs(kept[i]), word);
    Append_Chain_Word(kept[i], node);
  }
  Put_Chain_Node(node, 0, 0);
}

void Store_Text_J(int n, int mode, const std::string& text, int length) {
  length = std::max(0, std::min(length, yv::kTextBufferChars));
  const std::string padded = yv::fixedField(text, yv::kTextBufferChars);
  if (Journal_Suspended() == 0) {
    const int count = (length - 1) / 4 + 2;
    Journal.pending[1] = length;
    for (int i = 2; i <= count; ++i) {
      std::uint32_t w = 0;
      for (int c = 0; c < 4; ++c) {
        const std::size_t at = static_cast<std::size_t>(4 * (i - 2) + c);
        const unsigned char ch = static_cast<unsigned char>(at < padded.size() ? padded[at] : ' ');
        w |= static_cast<std::uint32_t>(ch) << (8 * c);
      }
      Journal.pending[i] = static_cast<std::int32_t>(w);
    }
    Journal.pendingCount = count;
    Journal_Record(mode == 1 ? 508 : 509, n);
  }
  if (mode == 1) return;
  Text_Buffers.text.set(std::string_view(padded).substr(0, static_cast<std::size_t>(length)));
  int page = 0, offset = 0;
  Store_Text(length, page, offset);
  Load_Symbol(n);
  int ref = 0;
  Pack_Text_Ref(ref, length, page, offset);
  Current.symbol.rec.w[yv::symbol::kText] = ref;
  Put_Symbol(n);
}
