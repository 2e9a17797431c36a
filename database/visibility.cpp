/*
 * Decides whether an entity is hidden, first from its record (free or deleted, wrong symbol kind),
 * then from its style and layer words: filter, layer, pen and line style in that order. The tests
 * are not pure: they load current records, mark pens in the shared pen tables and may add layer
 * items to the display list. The answering variants keep the last pair of words with its result,
 * so that runs of like entities skip the tests.
 */
#include "database/visibility.h"

#include <cstdint>
#include <cstdlib>

#include "attributes/session_flags.h"
#include "database/chain_visibility.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/line_record.h"
#include "database/pens.h"
#include "database/records.h"
#include "database/style_words.h"
#include "display/display_state.h"
#include "graphics/pen_state.h"
#include "links/link_actions.h"
#include "symbols/symbol_services.h"

using namespace yv;

namespace {

// The filter of flagged entities outside a reference-symbol expansion.
bool filteredOut(int layerWord) {
  if (Refsym_Level() != 0) return false;
  const int flag = bitOfWord(layerWord, layer_word::kFlagBit);
  // The third filter value, kFilterDrawFlagged, hides nothing here; Is_Style_Layer_Hidden handles
  // it after its layer test.
  if (Current.layerFilterMode == visibility::kFilterFlagged) return flag == 0;
  if (Current.layerFilterMode == visibility::kFilterUnflagged) return flag != 0;
  return false;
}

int mappedPen(int styleWord) {
  const int p = Pen_Of_Style_Word(styleWord);
  // Numbers from kPens up have no entry in penMap and pass through unchanged.
  return p < pens::kPens ? Pen_Tables.penMap[p] : p;
}

bool penSwitchedOff(int m) {
  // penOff is indexed one above the mapped pen: pen 0 is switched by penOff[1]. Pens outside the
  // table count as switched on.
  if (m < 0 || m >= pens::kPens || Pen_Tables.penOff[m + 1] == 0) return false;
  Pen_Tables.penOff[m + 1] = pens::kOffMet;
  return true;
}

// Symbol sub-kind tests of the filter code.
bool symbolKindHidden(int kindCode, int subKind, int n) {
  // Needs symbol n loaded as the current symbol, since the kind is taken from its code word.
  // Sub-kinds 2 and 3 let reference symbols through, 4 to 6 bitmaps; other symbols are refused by
  // 2, 4 and 6, so sub-kind 3 takes both reference and ordinary symbols.
  if (subKind == 64) return Link_Action_Code(n) == 0;
  if (kindCode == visibility::kAnySymbol || subKind == 7) return false;
  const int kind = Symbol_Code_Kind(Current.symbol.rec.w[symbol::kCode]);
  if (kind == symbol_kind::kReference999 || kind == symbol_kind::kReference998)
    return subKind != 2 && subKind != 3;
  if (kind == symbol_kind::kBitmap) return subKind != 4 && subKind != 5 && subKind != 6;
  return subKind == 2 || subKind == 4 || subKind == 6;
}

// A line's words as the stores give them.
struct Stored_Line_Words {
  void points(int n, int& p1, int& p2) const { Get_Line_Points(n, p1, p2); }
  void attrs(int n, int& style, int& layerWord) const {
    std::int32_t pair[2];
    Get_Store_Pair(Stores.lineAttrs, n, pair);
    style = pair[line::kStyle];
    layerWord = pair[line::kLayer];
  }
};

}  // namespace

int Style_Layer_Hidden(int styleWord, int layerWord) {
  if (filteredOut(layerWord)) return 1;
  // The state must be exactly 1 here, while Is_Style_Layer_Hidden looks at bit 0 alone: a state of
  // 3 hides the entity here but not there.
  if (Layer_State(layerOfWord(layerWord)) != 1) return 1;
  const int m = mappedPen(styleWord);
  if (m == pens::kNotDrawn) return 1;
  // Asked after the filter and layer tests, so an entity they hide does not mark its pen as met.
  if (penSwitchedOff(m)) return 1;
  if (Pen_Tables.entityStyle8 != 0 && Line_Style_Of(styleWord) == style::kBackgroundStyle) return 1;
  return 0;
}

int Is_Style_Layer_Hidden(int styleWord, int layerWord) {
  const int layer = layerOfWord(layerWord);
  // Noted before any test, so a change of layer is recorded even when the entity that brings it
  // turns out hidden.
  if (Display_State.recording != 0 && Session_Flags.layerFlag != 0 &&
      layer != Display_State.lastLayerRecorded) {
    Record_Display_Item(visibility::kLayerItem, layer);
    Display_State.lastLayerRecorded = layer;
  }
  if (filteredOut(layerWord)) return 1;
  if ((Layer_State(layer) & 1) == 0) return 1;
  // This mode decides by the flag alone: a flagged entity is shown whatever its pen or style, but
  // its layer must still be on.
  if (Current.layerFilterMode == visibility::kFilterDrawFlagged) {
    return bitOfWord(layerWord, layer_word::kFlagBit) != 0 ? 0 : 1;
  }
  const int m = mappedPen(styleWord);
  if (m == pens::kNotDrawn) return 1;
  // singlePen counts from 1 and m from 0: singlePen 3 lets only m = 2 through. A negative
  // singlePen turns the restriction off.
  if (Pen_Tables.singlePen >= 0 && m != Pen_Tables.singlePen - 1) {
    if (m >= 0 && m < pens::kPens) Pen_Tables.penElsewhere[m] = -1;
    return 1;
  }
  if (penSwitchedOff(m)) return 1;
  if (Pen_State.drawingStyle8 != 0 && Line_Style_Of(styleWord) == style::kBackgroundStyle) return 1;
  return 0;
}

int Is_Entity_Hidden(int kindCode, int n) {
  // The last digit is the class and the digits before it the sub-kind, the sign being ignored: 24
  // is class 4, sub-kind 2. A bare class such as 4 gets sub-kind 1, and 999 is taken whole as any
  // symbol.
  const int k = std::abs(kindCode);
  const int cls = k == visibility::kAnySymbol ? kSymbolClass : k % 10;
  int subKind = k == visibility::kAnySymbol ? 7 : k / 10;
  if (subKind == 0) subKind = 1;
  switch (cls) {
    case kLineClass: return lineHiddenBy(n, Stored_Line_Words{}, Style_Layer_Hidden);
    case kCurveClass:
      // Loading replaces the current curve, so a caller that still needs the earlier one must load
      // it again; the other loading cases do the same to theirs.
      Load_Curve(n);
      if (Current.curve.rec.w[curve::kStyle] < 0) return 1;
      return Style_Layer_Hidden(Current.curve.rec.w[curve::kStyle],
                                Current.curve.rec.w[curve::kLayer]);
    case kCircleClass:
      Load_Circle(n);
      if (Current.circle.rec.w[circle::kCentre] <= 0) return 1;
      return Style_Layer_Hidden(Current.circle.rec.w[circle::kStyle],
                                Current.circle.rec.w[circle::kLayer]);
    case kSymbolClass:
      Load_Symbol(n);
      if (Current.symbol.rec.w[symbol::kCode] < 1) return 1;
      if (symbolKindHidden(k, subKind, n)) return 1;
      return Style_Layer_Hidden(Current.symbol.rec.w[symbol::kStyle],
                                Current.symbol.rec.w[symbol::kLayer]);
    case kPlaneClass:
      Load_Plane(n);
      if (Current.plane.rec.w[plane::kStyle] < 0) return 1;
      return Style_Layer_Hidden(Current.plane.rec.w[plane::kStyle],
                                Current.plane.rec.w[plane::kLayer]);
    case kDimensionClass:
      Load_Dimension(n);
      if (Current.dimension.rec.w[dimension::kFirstPoint] <= 0) return 1;
      return Style_Layer_Hidden(Current.dimension.rec.w[dimension::kStyle],
                                Current.dimension.rec.w[dimension::kLayer]);
    default: return Point_Exists(n);
  }
}

void Chain_Visibility(int node, int& result) {
  result = chainVisibilityWith(node, 0, Is_Entity_Hidden);
}

void Point_Chain_Visibility(int point, int& result) {
  result = chainVisibilityWith(point, point, Is_Entity_Hidden);
}

int yv::pointChainVisibility(int point, Entity_Hidden_Test hidden) {
  return chainVisibilityWith(point, point, hidden);
}

// The test's side effects (the layer marked used, the pen marked met) are
// the same each time it is asked, so asking once leaves the same state.
namespace {
int answered(int (*test)(int, int), int style, int layer, Style_Layer_Answer& last) {
  // The check for a negative answer is needed because a fresh record holds words 0 and 0, which a
  // real entity may have. Use one record for one test only, as the two tests can differ on the
  // same words.
  if (last.hidden < 0 || style != last.style || layer != last.layer)
    last = {style, layer, test(style, layer)};
  return last.hidden;
}
}  // namespace

int yv::styleLayerHiddenNoted(int styleWord, int layerWord, Style_Layer_Answer& last) {
  return answered(Style_Layer_Hidden, styleWord, layerWord, last);
}

int yv::lineHiddenAnswering(int n, Style_Layer_Answer& last) {
  return lineHiddenAnswering(n, last, Stored_Line_Words{});
}

int yv::styleLayerHiddenAsked(int styleWord, int layerWord, Style_Layer_Answer& last) {
  // While recording, every call must reach the test so that layer changes are noted; last is
  // neither read nor updated.
  if (Display_State.recording != 0) return Is_Style_Layer_Hidden(styleWord, layerWord);
  return answered(Is_Style_Layer_Hidden, styleWord, layerWord, last);
}
