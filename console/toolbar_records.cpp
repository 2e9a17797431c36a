/*
 * Writes a picker choice as a macro key record, where the code tells pen from width and the tag
 * names the control.
 */
#include "console/toolbar_records.h"

#include <string_view>

#include "console/macro_state.h"

namespace {
constexpr int kKind = 0, kFlag = 0;

void recordCombo(int code, int entry, std::string_view tag) {
  Write_Mex_Key(code, entry, kKind, kFlag, tag, static_cast<int>(tag.size()));
}
}  // namespace

void Record_Pen_Combo(int entry) { recordCombo(kPenComboCode, entry, "Pen Combobox"); }
void Record_Width_Combo(int entry) { recordCombo(kWidthComboCode, entry, "Width Combobox"); }
