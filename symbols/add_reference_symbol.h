#pragma once
// Symbol > Add Reference Symbol and ... Composing: reference symbols of the
// sub-drawings of a drawing store, placed at points.

namespace yv::add_reference {
inline constexpr int kExtendedDialog = 2136, kComposingDialog = 2128;
inline constexpr int kComposing = 2;
inline constexpr int kDragMessage = 962, kScaleSetBack = 2489;
inline constexpr int kReferenceCode = 998;
// Labels of the dialogs' fields.
inline constexpr int kOverallLabel = 4965, kPenLabel = 4966, kColourLockLabel = 4967;
}  // namespace yv::add_reference

// kind 2 asks the options of dialog 2128, any other kind those of 2136.
void Add_Reference_Symbol(int kind);
