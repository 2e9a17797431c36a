#pragma once
// The print command that prints a page with the same set-up lives above the
// output folder (files/print_command.h), which includes none of it: the
// page set-up reaches it through this hook, which the program's start-up
// installs (yv::installPrinterSideHooks, shell/printer_side_install.h).
// Until then a page asked for is not printed and one trace line says so.

namespace yv {
// print_command (files/print_command.h) with the same set-up.
void setSameSetupPrint(void (*print)());
// The user's pick of two corners on the screen (display/window_select.h's
// Get_Two_Points with the prompt given), for the window print range.
using Two_Point_Pick = void (*)(double& x1, double& y1, double& x2, double& y2, int& status,
                                int prompt);
void setPrintWindowPick(Two_Point_Pick pick);
Two_Point_Pick printWindowPick();
}  // namespace yv
