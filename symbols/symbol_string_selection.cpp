// The symbol strings the user selects for the editor: the text commands'
// selection of symbols alone, its texts listed in reading order.
#include <string>
#include <vector>

#include "base/system_hooks.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/symbol_record.h"
#include "symbols/editor_pickup.h"
#include "symbols/symbol_classes.h"
#include "symbols/text_editing.h"

namespace {

constexpr int kSymbolsAlone = 25;  // the selection of symbols only
constexpr int kTextFilter = yv::text_editing::kTexts * 10 + yv::kSymbolClass;

bool anySymbol() {
  const int highest = Drawing_Counts.highest(yv::kSymbolClass);
  for (int n = 1; n <= highest; ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] != 0) return true;
  }
  return false;
}

// A text of the drawing: an ordinary symbol that is not free.
bool isText(int n) { return Symbol_Kind(n) == 1 && Current.symbol.rec.w[yv::symbol::kCode] != 0; }

}  // namespace

std::vector<int> Select_Symbol_Strings() {
  if (!anySymbol()) {
    yv::above::showBox(yv::pickup::kNothingToPickUp, yv::pickup::kEditorCaption,
                       yv::box::IconInformation);
    return {};
  }
  int active = 0, selected = 0;
  Begin_Selection(active, selected, 0, kSymbolsAlone, yv::text_editing::kSelectionOwner);
  std::vector<int> strings;
  if (selected == 1) {
    const int highest = Drawing_Counts.highest(yv::kSymbolClass);
    for (int n = 1; n <= highest; ++n)
      if (isText(n) && Entity_Passes_Filter(kTextFilter, n) == 0) strings.push_back(n);
  }
  End_Highlight(active);
  Sort_Reading_Order(strings);
  return strings;
}
