/*
 * Keeps a switch symbol's text in step with its switch. The text is matched against a table of
 * stems, each paired with a test of its switch; on a mismatch the ending is rewritten, the text
 * stored, the symbol record updated and linkSymbolsChanged raised.
 */
#include "display/link_state_names.h"

#include <string_view>

#include "console/text_buffers.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "display/regeneration.h"
#include "links/hot_link_mode.h"
#include "symbols/symbol_services.h"

namespace {

constexpr int kLongestName = 23;

// A switch's name: its stem, then "N" while it is on, "FF" while it is off.
struct State_Name {
  std::string_view stem;
  bool (*off)();
};

const State_Name kStateNames[] = {
    {"LINK_SYM|TRANSITION_O", [] { return Regeneration_State.transitionsOff != 0; }},
    {"LINK_SYM|SOUND_O", [] { return Redraw_Link_State.soundOff != 0; }},
};

}  // namespace

void Update_Link_State_Name(int n, int& length, int& page, int& offset) {
  if (Refsym_Inner_Level() || length > kLongestName) return;
  const std::string_view text(Text_Buffers.text.chars, static_cast<std::size_t>(length));
  for (const State_Name& name : kStateNames) {
    const int stem = static_cast<int>(name.stem.size());
    if ((length != stem + 1 && length != stem + 2) || !text.starts_with(name.stem)) continue;
    const bool off = name.off();
    if (text.substr(name.stem.size()) == (off ? "FF" : "N")) return;
    // The blank after N overwrites the second F of an old ending but is not counted:
    // LINK_SYM|SOUND_OFF with 18 characters becomes LINK_SYM|SOUND_ON with 17.
    const std::string_view ending = off ? "FF" : "N ";
    std::copy(ending.begin(), ending.end(), Text_Buffers.text.chars + stem);
    length = stem + (off ? 2 : 1);
    Store_Text(length, page, offset);
    // Follows Store_Text, so that the symbol's word refers to the text just stored.
    Pack_Text_Ref(Current.symbol.rec.w[yv::symbol::kText], length, page, offset);
    Put_Symbol(n);
    Redraw_Link_State.linkSymbolsChanged = 1;
    return;
  }
}
