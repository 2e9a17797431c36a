// The texts of the schematic tools take the schematic font and pen and line
// style 0 (and, for the cross-references, the schematic layer); whatever
// the user had is put back afterwards.
#include "attributes/schematic_text_settings.h"

#include <string>

#include "attributes/nga.h"
#include "attributes/schematic.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/drawing_settings.h"
#include "console/pen_settings.h"
#include "console/text_buffers.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "graphics/pen_state.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_settings.h"

YV_ENGINE_RECORD(Schematic_Text_State_Record, Schematic_Text_State);

namespace {

constexpr int kNoChange = -1;

// Reads the settings without changing them. layerChanged keeps its default of false here, and
// Enter sets it once it knows whether the layer will be switched.
Schematic_Saved_Text_Settings currentSettings() {
  const Text_Settings_Record& t = Text_Settings;
  Schematic_Saved_Text_Settings s;
  s.wantedFont = t.wanted.font;
  s.justification = t.justification;
  s.wantedJustification = t.wanted.justification;
  s.flag1 = t.flag1;
  s.flag2 = t.flag2;
  s.currentPen = Pen_State.currentPen;
  s.chosenPen = Pen_State.chosenPen;
  s.lineStyleCode = Pen_State.lineStyleCode;
  s.chosenStyleCode = Pen_State.chosenStyleCode;
  s.layer = Layer_Table.current;
  s.layerInHand = Layer_Table.inHand;
  return s;
}

// Restores in a fixed order: wanted values first, then the calls that apply them, and last the
// justification and flags, so that the saved ones stand.
void putBack(const Schematic_Saved_Text_Settings& s) {
  Text_Settings_Record& t = Text_Settings;
  t.wanted.font = s.wantedFont;
  t.wanted.justification = s.wantedJustification;
  Set_Pen_Style_Colour(s.chosenPen, kNoChange, s.chosenStyleCode, 1);
  // Assigned after the call above because the current pen and style are saved apart from the
  // chosen ones and may differ from them.
  Pen_State.currentPen = s.currentPen;
  Pen_State.lineStyleCode = s.lineStyleCode;
  // Without a layer switch by the matching Enter, the layer is left alone, so one chosen in the
  // meantime survives.
  if (s.layerChanged) {
    Layer_Table.current = s.layer;
    Layer_Table.inHand = s.layerInHand;
  }
  Apply_Text_Style();
  Set_Text_Justification(s.justification);
  yv::setTextStyleFlags(s.flag1, s.flag2);
}

}  // namespace

// Each call needs one matching Leave, even when the stack is full, since Leave undoes exactly one
// Enter.
void Enter_Schematic_Text_Settings(bool onSchematicLayer) {
  Schematic_Text_State_Record& st = Schematic_Text_State;
  // The snapshot has to be taken before the first change below, or Leave would put back schematic
  // values.
  Schematic_Saved_Text_Settings saved = currentSettings();
  const Schematic_Settings_Record& s = Schematic_Settings;
  saved.layerChanged = onSchematicLayer && s.layer > 0;
  // With 8 entries in use, a ninth Enter only raises overflow to 1. The next Leave lowers it to 0
  // and restores nothing, and the one after that restores entry 7.
  if (st.depth < yv::schematic::kTextSettingsDepth) {
    st.saved[static_cast<std::size_t>(st.depth)] = saved;
    ++st.depth;
  } else {
    // Deeper than the stack: the settings are already the schematic ones,
    // and the outermost Leave puts the user's back.
    ++st.overflow;
  }
  Text_Settings.wanted.font = s.font;
  // A pen setting below 1, such as the initial -1, keeps the user's pen; line style 0 is set
  // either way.
  Set_Pen_Style_Colour(s.pen > 0 ? s.pen : kNoChange, kNoChange, 0, 1);
  if (saved.layerChanged) Set_Current_Layer(s.layer);
  Apply_Text_Style();
  Set_Text_Justification(saved.justification);
}

// Overflowed calls are the innermost ones, so they are counted off before an entry is taken from
// the stack. A Leave without an Enter does nothing.
void Leave_Schematic_Text_Settings() {
  Schematic_Text_State_Record& st = Schematic_Text_State;
  if (st.overflow > 0) {
    --st.overflow;
    return;
  }
  if (st.depth == 0) return;
  --st.depth;
  putBack(st.saved[static_cast<std::size_t>(st.depth)]);
}

// Changes the justification and does not restore it; a surrounding Enter and Leave pair does that.
int Write_Schematic_Text(const std::string& text, double x, double y, int justification,
                         const std::string& role, const std::string& device) {
  if (text.empty()) return 0;
  const std::string kept = text.substr(0, yv::symbol_string::kMaxStoredText);
  Set_Text_Justification(justification);
  Text_Buffers.text.set(kept);
  int n = 0;
  // A negative length: the current (schematic) settings, not those for
  // new texts.
  Add_Symbol_String(n, -static_cast<int>(kept.size()), x, y, 0.0);
  // The attributes are attached by symbol number, so nothing is written to them unless the text
  // was stored.
  if (n <= 0) return 0;
  Put_NGA(yv::kSymbolClass, n, yv::schematic::kRoleAttribute, role, static_cast<int>(role.size()));
  if (!device.empty())
    Put_NGA(yv::kSymbolClass, n, yv::schematic::kDeviceAttribute, device,
            static_cast<int>(device.size()));
  return n;
}

// A length of 0 or less is answered with "" before the cast to size_t, which would turn a negative
// length into a huge one.
std::string Schematic_Attribute(int symbol, int attribute) {
  std::string text;
  int length = 0;
  Get_NGA(yv::kSymbolClass, symbol, attribute, text, length);
  if (length <= 0) return {};
  return yv::usedText(text.substr(0, static_cast<std::size_t>(length)));
}
