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
// The options of the symbol-string menu that place texts relative to
// something, and their questions.
inline constexpr int kRepeat = 1, kRelativeToLine = 2, kRelativeToCircle = 3, kRelativeToSymbol = 4,
                     kOffsetFromPoint = 5;
inline constexpr int kOffsetMessage = 479, kPlacementTitle = 2134, kNegateLabel = 1578;
}  // namespace yv::text_command

void Text_Command(int mode);
// Places one text of length characters: mode 0 asks the position (message
// 457); otherwise the text goes where the reference placement of that mode
// puts it (1 and 11 a line, 2 a circle, 3 a symbol, 4 a point, negated by
// the options) with the offsets along, across and up in reference[0..2],
// and takes its direction. Mode 11 centres the text on the position. The
// frame points are not used. status 0 placed, 1 cancelled.
void Place_Text_Interactive(const std::string& text, int length, int mode, double* reference,
                            double& x, double& y, double& z, double* framePoints, int& status);
// The placement options (dialog 2134 of 2 or 3 fields): the first negates
// the mode, the second is the value, the third makes mode 1 mode 11. A
// preset of 1 starts the first field ticked. cancelled 1 when cancelled.
// The symbol move asks them under a title of its own.
void Ask_Placement_Options(int fieldCount, int& mode, double& value, int preset, int& cancelled,
                           int title = yv::text_command::kPlacementTitle);
void Place_Text_At(const std::string& text, int length, double& x, double& y, double& z,
                   int& status);
// Whether the text command runs for this mode with the option the menu set.
bool Text_Command_Built(int mode, int option);
