#pragma once
// The text command: symbol strings composed from the palette (mode 1) or
// typed at the keyboard (option 8) and placed at a point, each placement
// an undo step of its own.
#include <string>

namespace yv::text_command {
inline constexpr int kPalette = 1;
inline constexpr int kFromMenu = 2;  // the option comes with the menu entry
inline constexpr int kKeyboardAdd = 8;
inline constexpr int kComposeMessage = 278, kScaledMessage = 864, kPositionMessage = 457;
}  // namespace yv::text_command

void Text_Command(int mode);
// Places one text of length characters: the position is asked (message 457;
// the reference values and frame points of the relative placements are not
// used yet). status 0 placed, 1 cancelled.
void Place_Text_Interactive(const std::string& text, int length, int mode, double* reference,
                            double& x, double& y, double& z, double* framePoints, int& status);
void Place_Text_At(const std::string& text, int length, double& x, double& y, double& z,
                   int& status);
// Whether the text command runs for this mode with the option the menu set.
bool Text_Command_Built(int mode, int option);
