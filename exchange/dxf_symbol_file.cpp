#include <string>

#include "base/engine_trace.h"
#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "database/file_name_forms.h"
#include "exchange/dxf_symbol_file_state.h"
#include "exchange/dxf_text_converters.h"
#include "graphics/line_type_table.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_selection.h"
#include "symbols/text_settings.h"

// The symbol files the conversion side maps the text styles to, entered in
// the drawing's symbol-font list as the engine is handed them.
Dxf_Symbol_File_State_Record Dxf_Symbol_File_State;

namespace {

constexpr std::size_t kNameChars = 256;
constexpr char kOutOfOrder[] = "E:403";

// The font number of a name new to the engine: its entry in the
// drawing's list (font 1 when the list is full, reported). A "TTF=" name
// is a TrueType face: the engine's direct TrueType mode draws the font in
// the face its name gives.
int enterName(const std::string& name) {
  const int before = Symbol_File_Table.count;
  int font = 0;
  Register_Symbol_File_Name(yv::fixedField(name, kNameChars), font);
  if (font < 1) font = 1;
  if (Symbol_File_Table.count > before) { Select_Symbol_File(font); }
  return font;
}

}  // namespace

int Dxf_Symbol_File(int mode, int& fontNumber) {
  Dxf_Symbol_File_State_Record& s = Dxf_Symbol_File_State;
  std::string field(kNameChars, ' ');
  int number = 0;
  Get_Dwg_Symbol_File(field, number);
  const std::string name = yv::usedText(field);
  const bool valid = number >= 1 && number <= yv::text_styles::kMaxSymbolFiles;
  if (valid && number > s.lastSeen && !name.empty()) {
    if (number != s.lastSeen + 1) Trace_Text(kOutOfOrder, static_cast<int>(sizeof kOutOfOrder) - 1);
    s.lastSeen = number;
    s.font[number] = enterName(name);
  } else if (!valid || (!name.empty() && number <= s.lastSeen)) {
    Trace_Text(kOutOfOrder, static_cast<int>(sizeof kOutOfOrder) - 1);
  }
  fontNumber = valid && s.font[number] > 0 ? s.font[number] : 1;
  Text_Settings.wanted.font = fontNumber;
  if (mode == -1) {
    std::string file(kNameChars, ' ');
    Get_Symbol_File_Name(fontNumber, file);
    int status = 0, loaded = 0;
    Load_Symbol_File(file, -1, status, loaded);
    if (status == 0) Text_Settings.fontNumber = fontNumber;
  }
  return fontNumber;
}
