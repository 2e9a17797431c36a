// The LTYPE record of one program line style.
#include "base/fixed_text.h"
#include "database/file_name_forms.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/export_kit_release.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "exchange/export_setup_parts.h"

namespace yv::export_setup {

namespace {

constexpr int kLtypeAppendCode = 100;
constexpr int kTextElement = 2;

// The text style of a symbol's font: its [MapSymbolsOut] style, or the
// font's own name when it has no entry; STANDARD for a font the program
// does not know.
adHandle symbolStyle(int font) {
  if (font < 1 || font >= kTextStyleSlots) return Text_Style_Slots.slot[0].handle;
  std::string name(256, ' ');
  Get_Symbol_File_Name(font, name);
  int found = 0;
  wdwg_map_symbol_out(font, std::string(yv::trimmedRight(name)), -1, found);
  const adHandle h = Text_Style_Slots.slot[font].handle;
  return found != 0 && h != 0 ? h : Text_Style_Slots.slot[0].handle;
}

// The groups of a text element after its dash length.
void addSymbol(std::vector<adGroup>& groups, const Ltype_Symbol& s) {
  groups.push_back(intGroup(74, kTextElement));
  groups.push_back(intGroup(75, 0));
  groups.push_back(textGroup(340, adHandleToHex(symbolStyle(s.font))));
  groups.push_back(realGroup(46, s.scale));
  groups.push_back(realGroup(50, 0.0));
  groups.push_back(realGroup(44, s.xOffset));
  groups.push_back(realGroup(45, s.yOffset));
  groups.push_back(textGroup(9, s.text));
}

}  // namespace

adHandle wdwg_user_ltype(const std::string& name, const Ltype_Pattern& pattern) {
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  adLtype ltype;  // its symbols may write text styles meanwhile
  adLtypeInit(dwg, &ltype);
  ltype.name = name;
  ltype.description = " ";
  ltype.alignment = 'A';
  const bool plain = pattern.continuous || pattern.dash.empty() ||
                     (pattern.dash.size() == 1 && pattern.symbol.empty());
  if (!plain) {
    ltype.patternlength = pattern.patternLength;
    ltype.dashlength = pattern.dash;
    ltype.numdashes = static_cast<int>(pattern.dash.size());
    // R12 has no texts along a line type: its elements are the dashes alone.
    const bool texts = yv::export_kit::drawingRelease() > yv::export_kit::kFirstRelease;
    for (std::size_t k = 0; k < pattern.dash.size(); ++k) {
      ltype.groups.push_back(realGroup(49, pattern.dash[k]));
      if (!texts) continue;
      for (const Ltype_Symbol& s : pattern.symbol)
        if (s.entry == static_cast<int>(k)) addSymbol(ltype.groups, s);
    }
  }
  dwg_new_handle(ltype.handle);
  if (!adLtypeAppend(dwg, &ltype)) {
    dwg_kit_error(kLtypeAppendCode);
    return 0;
  }
  return ltype.handle;
}

}  // namespace yv::export_setup
