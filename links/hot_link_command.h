#pragma once
// Hot-link mode: the drawing as a clickable presentation. Each click on a
// link symbol is decoded and its action carried out until the user leaves.

namespace yv::hot_link_mode {
inline constexpr int kLinkActions = 1;  // any other mode: reference symbols only
}

// Runs the mode until the user leaves it (mode 1: link actions; any other
// value: reference symbols, whose texts name the drawings they open).
void Hot_Link_Mode(int mode);
