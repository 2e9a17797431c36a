#pragma once
// Six slots in which callers park the current drawing folder around loads
// and links. A code names the slot and the action: slot = code / 10 + 1,
// action = code mod 10 (1 save, 3 restore and keep the slot, any other
// restore and release it); -1 empties every slot.
namespace yv::slots {
inline constexpr int kSlotCount = 6;
inline constexpr int kEmptyAllSlots = -1;
}  // namespace yv::slots

void Keep_Drawing_Name(int code);

namespace yv {
// Whether slot n (1 to 6) holds a saved name.
bool drawingNameSlotFilled(int n);
}  // namespace yv
