// Texts a KIRN program places and changes, with the text settings of the
// program's start.
#include <algorithm>
#include <string>

#include "base/engine_reset.h"
#include "console/output_areas.h"
#include "console/pen_settings.h"
#include "console/text_buffers.h"
#include "database/entity_operations.h"
#include "database/journalled_puts.h"
#include "display/entity_drawing.h"
#include "graphics/pen_state.h"
#include "kirn/kirn_entity_builtins.h"
#include "symbols/symbol_attributes.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_frames.h"
#include "symbols/text_settings.h"

YV_ENGINE_RECORD(Kirn_Saved_Text_Settings_Record, Kirn_Saved_Text_Settings);

namespace {
constexpr char kLineBreak = 127;
constexpr int kStoredText = yv::symbol_string::kMaxStoredText;
constexpr int kTextField = 512;
constexpr int kCurrentAttributes = yv::symbol_string::kCurrentAttributes;
}  // namespace

void Kirn_Save_Text_Settings() {
  Kirn_Saved_Text_Settings_Record& s = Kirn_Saved_Text_Settings;
  // These three locals only satisfy the call; the flags and justification that are kept come from
  // the wanted style below.
  int flag1 = 0, flag2 = 0, justification = 0;
  Get_Text_Settings(flag1, flag2, justification, s.cosine, s.sine, s.height, s.widthRatio, s.slant,
                    s.spacing);
  // New texts take the style chosen for them, as the text command's do.
  const Text_Style& wanted = Text_Settings.wanted;
  s.font = wanted.font;
  s.flag1 = wanted.flag1;
  s.flag2 = wanted.flag2;
  s.justification = wanted.justification;
}

// Pairs are taken from the left, so "a@@@b" becomes a, the break, @, b. A negative length counts
// as 0, and a pair cut in two by length stays a plain @. The size limit applies to the converted
// text, where a break counts as one character.
std::string Kirn_Text_With_Breaks(const std::string& text, int length) {
  const std::size_t used = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  std::string out;
  for (std::size_t i = 0; i < used && out.size() < static_cast<std::size_t>(kStoredText); ++i) {
    if (text[i] == '@' && i + 1 < used && text[i + 1] == '@') {
      out += kLineBreak;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// symbol is 0 on return when the text is empty or no record could be made.
void Kirn_Add_Text(std::string& text, int& length, double& x, double& y, double& z, int& symbol) {
  symbol = 0;
  const std::string shown = Kirn_Text_With_Breaks(text, length);
  if (shown.empty()) return;
  const int count = static_cast<int>(shown.size());
  // New_Symbol_Record is given only the count, so the characters have to be in the buffer before
  // it is called.
  Text_Buffers.text.set(shown);
  New_Symbol_Record(symbol, count, x, y, z);
  if (symbol <= 0) {
    symbol = 0;
    return;
  }
  const Kirn_Saved_Text_Settings_Record& s = Kirn_Saved_Text_Settings;
  // The new record takes the settings saved by Kirn_Save_Text_Settings, so that must have run
  // before; later changes to the current settings do not reach it.
  Change_Symbol_Record(symbol, s.font, s.flag1, s.flag2, s.justification, s.cosine, s.sine,
                       s.height, s.widthRatio, s.spacing, s.slant, kCurrentAttributes, 0);
  if (count == 1) Ask_Symbol_Attributes(symbol, 0);
  Text_Frame(symbol, yv::text_frame::kCut);
  Draw_Symbol_Entity(symbol, 0);
  // Drawing set the device pen to the text's own.
  Restore_Attributes();
}

// An empty new text, a symbol below 1 or a name that is not found leaves the drawing as it was.
void Kirn_Change_Text(int& symbol, std::string& text, int& length) {
  const std::string now = Kirn_Text_With_Breaks(text, length);
  if (now.empty() || symbol < 1) return;
  std::string old;
  int notFound = 0;
  Symbol_Name(symbol, old, notFound);
  if (notFound != 0) return;
  old = yv::usedText(old);
  Select_Output_Area(1);
  // The order matters: the old text is stored with 1 and the symbol erased while it still holds
  // that text; only then is the new text stored and drawn.
  Store_Text_J(symbol, 1, old, static_cast<int>(old.size()));
  Symbol_Operation(symbol, yv::entity_mode::kErase);
  std::string field = now;
  // The field is padded with blanks to 512, but the count passed on is that of the text itself.
  field.resize(kTextField, ' ');
  Store_Text_J(symbol, 0, field, static_cast<int>(now.size()));
  Draw_Symbol_Entity(symbol, 0);
  Restore_Attributes();
  Select_Output_Area(1);
}
