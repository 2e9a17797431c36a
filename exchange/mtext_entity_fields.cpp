// What the MTEXT and RTEXT readers take from the entity in hand: its
// whole text and its text style.
#include <string>

#include "exchange/import_item_state.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/mtext_steps.h"

namespace yv::mtext {

void entityText(std::string& text) {
  text.clear();
  const adEntityRecord* r = rdwg_entity_record();
  if (!r) return;
  // The long-text items (group 3) come first, in the file's order, and
  // the text field (group 1) ends the text.
  std::string last;
  bool given = false;
  for (const adGroup& g : r->groups) {
    if (g.code == 3) text += g.text;
    if (g.code == 1) {
      last = g.text;
      given = true;
    }
  }
  text += given ? last : r->text[1];
}

void entityStyle(const std::string& text) {
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  t.face.clear();
  if (rdwg_cyrillic_code(text) != 0) {
    t.style = "CYRILLWW";
    t.font = "CYRILLWW.SHX";
    return;
  }
  const adEntityRecord* r = rdwg_entity_record();
  std::string name = r ? r->text[7] : std::string();
  if (name.empty() && r) {
    for (const adGroup& g : r->groups) {
      if (g.code != 340) continue;
      std::string font, face;
      if (rdwg_style_by_handle(adHandleFromHex(g.text), name, font, face) < 0) name.clear();
      break;
    }
  }
  if (name.empty()) return;  // the STANDARD style stays
  t.style = name;
  std::string font, face;
  rdwg_style_font(name, font, face);
  if (!font.empty()) t.font = font;
  t.face = face;
}

}  // namespace yv::mtext
