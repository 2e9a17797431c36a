#pragma once
// Symbol > Add Reference Symbol and ... Composing: reference symbols of the
// sub-drawings of a drawing store, placed at points.
#include <string>

namespace yv::add_reference {
inline constexpr int kExtendedDialog = 2136, kComposingDialog = 2128;
inline constexpr int kComposing = 2;
inline constexpr int kDragMessage = 962, kScaleSetBack = 2489;
inline constexpr int kReferenceCode = 998;
// Labels of the dialogs' fields.
inline constexpr int kOverallLabel = 4965, kPenLabel = 4966, kColourLockLabel = 4967;
}  // namespace yv::add_reference

// Values a program gives the placement in place of its dialogs. While
// marked, neither the options dialog nor the store is asked: every symbol
// placed takes the text, the aux code (below 0: the current one) and the
// six reals as its record's width ratio, height, slant and three angles.
struct Reference_Symbol_Preset_Record {
  int marked = 0;
  int aux = -1;
  double widthRatio = 1.0, height = 1.0, slant = 0.0;
  double angles[3] = {0.0, 0.0, 0.0};
  std::string text;
};
extern Reference_Symbol_Preset_Record Reference_Symbol_Preset;

// kind 2 asks the options of dialog 2128, any other kind those of 2136.
void Add_Reference_Symbol(int kind);
