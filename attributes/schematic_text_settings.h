#pragma once
// What the schematic tools change while they write their texts, kept so
// that it can be put back: the text settings stack of
// Enter_Schematic_Text_Settings and the state Schematic_Mode remembers.
#include <array>

namespace yv::schematic {
inline constexpr int kTextSettingsDepth = 8;
}  // namespace yv::schematic

// The settings one Enter_Schematic_Text_Settings found.
struct Schematic_Saved_Text_Settings {
  int wantedFont = 1, justification = 1, wantedJustification = 1;
  int flag1 = 0, flag2 = 0;
  int currentPen = 0, chosenPen = 0, lineStyleCode = 0, chosenStyleCode = 0;
  int layer = 0, layerInHand = 0;
  bool layerChanged = false;
};

struct Schematic_Text_State_Record {
  int depth = 0;  // entries in use; an Enter beyond the stack only counts
  int overflow = 0;
  std::array<Schematic_Saved_Text_Settings, yv::schematic::kTextSettingsDepth> saved{};
  // Schematic_Mode: the text-frame flag and the grid mode it found.
  int textFrameFlag = 0;
  int gridMode = -1;
};
extern Schematic_Text_State_Record Schematic_Text_State;
