#pragma once
// What the readers and writers of the toolbox files share.
#include <string>

#include "shell/toolbox_model.h"

namespace yv {
// A stored place at or beyond the screen's right or bottom edge is brought
// back over the drawing window.
void fitToolboxToScreen(int& x, int& y);
// Reports a damaged toolbox file (box and trace); the caller then reads
// nothing of it.
void refuseToolboxFile(const std::string& path, const char* why);
// One toolbox as section "tb<n>" of the file at the place given; user buttons
// written are marked placed when asked.
void writeToolboxSection(const std::string& path, int n, const Toolbox& t, int x, int y,
                         bool markPlaced);
// The place stored for a toolbox.
void storedPosition(const Toolbox& t, int& x, int& y);
// True when a floating toolbox in use carries exactly the title.
bool toolboxTitleTaken(const std::string& title);
// "Toolbox <n>" with the first n from firstNumber up that no floating
// toolbox carries.
std::string freeToolboxTitle(int firstNumber);
// Asks (prompt message, a free title offered) until the answer is a title no
// floating toolbox carries: an empty answer shows message 2582, a taken one
// message 2371. False when cancelled.
bool askToolboxTitle(int promptMessage, int firstNumber, std::string& title);
}  // namespace yv
