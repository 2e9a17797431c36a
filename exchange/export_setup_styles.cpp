// The text styles of the export: STANDARD in slot 0 and one style per
// program font that the entities use.
#include "exchange/dwg_kit_frame.h"
#include "exchange/export_setup.h"
#include "exchange/export_setup_parts.h"
#include "base/tracing.h"

namespace {

constexpr int kStyleAppendCode = 103;
constexpr double kLastHeightUsed = 3.5;

}  // namespace

void wdwg_text_styles_init(int& status) {
  Text_Style_Slot& standard = Text_Style_Slots.slot[0];
  standard = {};
  standard.styleName = "STANDARD";
  standard.fontFile = "txt";
  standard.flag = 1;
  // Every program font has its slot, emptied for each export.
  for (int i = 1; i < kTextStyleSlots; ++i) Text_Style_Slots.slot[i] = {};
  Text_Style_Slots.count = 0;
  status = 0;
  wdwg_text_style(standard.styleName, standard.fontFile, 0);
}

void wdwg_text_style(const std::string& styleName, const std::string& fontFile, int slot) {
  if (slot < 0 || slot >= kTextStyleSlots) {
    ctracePrintf("OUT OF RANGE (should not happen) text style slot==%d\n", slot);
    return;
  }
  Text_Style_Slot& s = Text_Style_Slots.slot[slot];
  if (s.written != 0) return;
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  s.written = 1;
  s.styleName = styleName;
  s.fontFile = fontFile;
  // Fonts that map to one style name share its record.
  s.handle = adTstyleFindName(dwg, styleName);
  if (s.handle == 0) {
    adTstyle style;
    adTstyleInit(dwg, &style);
    style.name = styleName;
    style.primaryfontname = fontFile;
    style.height = 0.0;
    style.widthfactor = 1.0;
    style.groups.push_back(yv::export_setup::realGroup(42, kLastHeightUsed));
    dwg_new_handle(style.handle);
    if (adTstyleAppend(dwg, &style))
      s.handle = style.handle;
    else
      dwg_kit_error(kStyleAppendCode);
  }
  ++Text_Style_Slots.count;
}
