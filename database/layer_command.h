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
// Mode 0 shows the layer dialog; mode 1 applies the current-layer area as if
// OK had been pressed at once.
void Layer_List_Dialog(int mode);
