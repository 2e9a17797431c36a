#pragma once
// The program's own print options dialog ("Yorvane Print Options", dialog
// PRINTOPT): the 0.25 mm pen width, the minimum line width, the scaling
// factor, Colour, Print Canvas, construction lines, Fit to Page and the
// print range, on the print settings.
#include <cstdint>
#include <string>

// The dialog procedure, exported for the dialog: window, message, word
// parameter, long parameter; non-zero when the message was handled.
std::intptr_t PrnOptDlg(std::uint32_t window, std::uint32_t message, std::uintptr_t wparam,
                        std::intptr_t lparam);
// Shows the dialog over the main window: 1 OK, 2 Cancel.
int Show_Print_Options_Dialog();

namespace yv::print_options {
// The scaling factor as the dialog shows it: three decimals above 1, four
// above 0.1, five above 0.01, else six.
std::string scaleText(double scale);
inline constexpr int kPenWidthLimit = 100, kMinWidthLimit = 50;
inline constexpr double kSmallestScale = 0.000011;
}  // namespace yv::print_options
