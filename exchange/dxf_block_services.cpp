// Small services of the block converters: text slots for the engine and the
// flag that translated external references still wait for their passes.
#include <string>

#include "exchange/dxf_blocks.h"
#include "exchange/dxf_import_state.h"
#include "exchange/leader_arrow.h"
#include "shell/text_slots.h"

namespace {
constexpr int kFirstSlot = 1, kLastSlot = 10;
}  // namespace

void Dxf_Get_Text_Slot(int& slot, std::string& text, int& length) {
  const int n = slot >= kFirstSlot && slot <= kLastSlot ? slot : kFirstSlot;
  // The slot is copied into the field as wide as the field is: size it
  // first, or an empty caller's string would receive nothing.
  text.assign(yv::dxf_blocks::kNameChars, ' ');
  Get_Text_Slot(n, text, length);
}

void Dxf_Set_Xref_Pending(int& n) {
  Dxf_Import_State.xrefPending = n != 0 ? 1 : 0;
  if (n >= 0) Dxf_Import_State.xrefPendingCount = n;
}

std::string yv::partFileFolder() { return Dxf_Block_State.partFolder; }
