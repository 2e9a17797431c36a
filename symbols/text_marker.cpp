/*
 * Lets the user pick symbols and adds or removes a leading marker on the text of each. The pick
 * loop loads a symbol, turns away those without the TrueType flag, and passes old and new text
 * through the journalled store around an erase and a redraw.
 */
#include "symbols/text_marker.h"

#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "display/symbol_entity_drawing.h"
#include "symbols/symbol_classes.h"

using namespace yv::text_marker;

namespace {

constexpr int kLongestText = 511, kOrdinarySymbols = 5;
constexpr int kTrueTypeDrawn = 1000;  // the drawer's flag in the status word

}  // namespace

std::string Toggled_Text_Marker(const std::string& text) {
  const std::string marker(kMarker);
  // Removing cuts nothing else, but adding keeps 511 characters in all: a text of 508 still fits
  // whole, one of 510 loses its last two.
  if (text.starts_with(marker)) return text.substr(marker.size());
  return (marker + text).substr(0, kLongestText);
}

void Toggle_Text_Marker() {
  for (;;) {
    Window_Message(kPickPrompt);
    int n = 0, key = 0, confirmed = 0;
    double x = 0, y = 0, z = 0;
    Pick_Symbol(n, x, y, z, key, confirmed, kOrdinarySymbols);
    if (key != yv::pick_loop::kLeftButton || n < 1) return;
    Load_Symbol(n);
    // Integer division, so a status word of 999 gives 0 and is refused, while 1000 or more passes.
    if (Current.symbol.rec.w[yv::symbol_draw::kStatusWord] / kTrueTypeDrawn == 0) {
      Prompt_Message(kNotTrueTypeMessage);
      continue;
    }
    Journal_Step(0);
    const std::string old = yv::symbolText(n);
    const std::string now = Toggled_Text_Marker(old);
    Store_Text_J(n, 1, old, static_cast<int>(old.size()));
    // The erase comes before the new text is stored, while the symbol still has its old one.
    Symbol_Operation(n, yv::entity_mode::kErase);
    Store_Text_J(n, 0, now, static_cast<int>(now.size()));
    Redraw_Picture();
  }
}
