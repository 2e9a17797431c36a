#pragma once
// The user's layer operations, chosen by an operation code: switching layers
// on and off, background flags, showing a single layer, picking layer names.
#include <string>

namespace yv::layer_command {
inline constexpr int kSwitchList = 3;  // the multiple-choice list of on bits
}

// name: a 32-character layer name for the codes that name a layer; receives
// the chosen name for codes 16 and 46.
void Layer_Command(int code, std::string& name);
// The multiple-choice list of on bits without a redraw: false when the user
// cancelled it (the layers switched until then stay switched).
bool Switch_Layers_In_List();
// Mode 0 shows the layer dialog; mode 1 applies the current-layer area as if
// OK had been pressed at once.
void Layer_List_Dialog(int mode);
// Mode not 0: the layer command with the first 32 characters of the text.
// Mode 0: the command for each of the names after ":-", separated by ";".
void Layer_Command_For_Names(int mode, int code, const std::string& text);
// The next appearance layer ("APPEAR" + two digits, at most 99) becomes
// current, created switched off when new, and its appearance is applied.
void Next_Appearance();
// Layers "APPEAR_ONaa_OFFbb" go off when bb is n, else on when aa is n.
void Apply_Appearance(int n);
