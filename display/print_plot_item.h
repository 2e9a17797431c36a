#pragma once
// The View command's plot item (code 12) as far as printing goes: with the
// Windows printer preset (menu option 11) it sets the printer up and draws
// the whole drawing once into it through the Draw menu's output pass.
void Print_Plot_Item(int sub);
namespace yv::plot_item {
inline constexpr int kWindowsPrinter = 11;
}
