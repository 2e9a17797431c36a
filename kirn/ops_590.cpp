// Opcodes 590-599: the command groups of the menus, the point plane, the
// text block, symbol files and the print settings with their one-print
// overrides.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "attributes/inquire_command.h"
#include "attributes/tools_command.h"
#include "base/fixed_text.h"
#include "commands/circle_commands.h"
#include "commands/circle_storing.h"
#include "commands/curve_commands.h"
#include "commands/line_commands.h"
#include "commands/point_commands.h"
#include "display/view_command.h"
#include "files/display_commands.h"
#include "files/file_commands.h"
#include "gui/command_path.h"
#include "kirn/cells.h"
#include "kirn/kirn_point_plane.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "output/paper_choice.h"
#include "output/printer_settings.h"
#include "shell/menu_routing.h"
#include "solids/surface_commands.h"
#include "symbols/dimension_commands.h"
#include "symbols/symbol_commands.h"
#include "symbols/symbol_files.h"
#include "symbols/text_block_placement.h"

using namespace yv::kirn;

namespace {

constexpr int kFieldChars = 256;

// 590: the command groups by number; any number not listed is the point
// group. Each takes the item and the value.
using Group_Run = void (*)(int& item, int& value);
struct Command_Group {
  int group;
  Group_Run run;
};
// The lambdas capture nothing, so they convert to the plain function pointer that Group_Run asks
// for. Group 11 needs one for the fixed first argument 1. In group 8 the program's item is passed
// as the menu group and its value as the item within that group.
constexpr Command_Group kCommandGroups[] = {
    {2, Line_Command_Group},
    {3, Curve_Command_Group},
    {4, Circle_Command_Group},
    {5, Surface_Command},
    {6, Symbol_Command},
    {7, Dimension_Command},
    {8, [](int& item, int& value) { Dispatch_Menu_Group(item, value); }},
    {9, Tools_Command},
    {10, View_Command},
    {11, [](int& item, int& value) { File_Command_Group(1, item, value); }},
    {12, Display_Command_Group},
    {13, Inquire_Command},
};

// The program pushes group, item, value, option number and option setting, so they come off in
// reverse. Nothing is pushed back: whatever a group writes into i or d through its references is
// dropped with these locals.
void commandGroup() {
  int w = popInt();
  int k = popInt();
  int d = popInt();
  int i = popInt();
  const int g = popInt();
  // Set before the dispatch, so the option is already in place while the chosen group runs.
  yvSetMenuOption(k, w);
  const auto found = std::find_if(std::begin(kCommandGroups), std::end(kCommandGroups),
                                  [g](const Command_Group& c) { return c.group == g; });
  if (found != std::end(kCommandGroups)) {
    found->run(i, d);
    return;
  }
  Point_Command_Group(i, d);
}

// The address a is pushed last and comes off first. The plane starts at 0, so the variable gets 0
// if the call does not set it.
void pointPlane() {
  const int a = popInt();
  const double d = popReal();
  const int e = popInt();
  int plane = 0;
  Kirn_Attach_Point_Plane(e, d, plane);
  putInt(a, plane);
}

// 592: "@@" in the caption is a line break; the text is upper-cased when
// w1 is 0.
void textBlock() {
  const int w4 = popInt();
  const int w3 = popInt();
  const int w2 = popInt();
  const int w1 = popInt();
  // The caption was pushed after the text and so is popped before it. Both are brought to field
  // width first, because the collapse below edits kFieldChars characters in place through data().
  std::string caption = yv::fixedField(poolText(popInt()), kFieldChars);
  std::string text = yv::fixedField(poolText(popInt()), kFieldChars);
  int length = kFieldChars;
  Collapse_Doubled_At(caption.data(), kFieldChars, length);
  // Only the text is upper-cased, never the caption. The lambda takes unsigned char because
  // toupper is undefined for negative values, which accented letters can have in a signed char.
  if (w1 == 0)
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  Place_Text_Block(101, 1, 4, w1, w2, w3, w4, text, caption);
}

// The name's pool number is read without a pop and nothing is written over it, so this handler
// leaves the stack as it found it.
void symbolFile() {
  int status = 0, number = 0;
  Load_Symbol_File(yv::fixedField(poolText(getInt(Kirn_Machine.sp)), kFieldChars), 0, status,
                   number);
}

// 594, 595: the settings into the six variables (a1 pushed first).
void takeVariables(int (&a)[6]) {
  // Filled from the last index down, since the variable pushed last is on top: a[5] is the top
  // cell and a[0] the sixth one down.
  for (int k = 5; k >= 0; --k) a[k] = popInt();
}

void readPrintSettings() {
  int a[6];
  takeVariables(a);
  int fit = 0, colour = 0, darker = 0, orientation = 0, paper = 0, fillSolid = 0;
  double scale = 0;
  Get_Print_Settings(fit, colour, darker, orientation, paper, scale, fillSolid);
  // These five are integers and can share one loop. The scale is a real and needs putReal below,
  // and fillSolid has no variable among the six.
  for (const auto& [cell, value] :
       {std::pair{a[0], fit}, std::pair{a[1], colour}, std::pair{a[2], darker},
        std::pair{a[3], orientation}, std::pair{a[4], paper}})
    putInt(cell, value);
  putReal(a[5], scale);
}

void readPrintSettings2() {
  int a[6];
  takeVariables(a);
  int v[6] = {};
  Get_Print_Settings_2(v[0], v[1], v[2], v[3], v[4], v[5]);
  for (int k = 0; k < 6; ++k) putInt(a[k], v[k]);
}

void setPrintSettings() {
  // The real is on top, above five integers. The program passes no seventh value, so kKeep fills
  // the last argument.
  const double scale = popReal();
  int v[5];
  for (int k = 4; k >= 0; --k) v[k] = popInt();
  Set_Print_Settings(v[0], v[1], v[2], v[3], v[4], scale, yv::printer_settings::kKeep);
}

void setPrintSettings2() {
  int v[6];
  for (int k = 5; k >= 0; --k) v[k] = popInt();
  Set_Print_Settings_2(v[0], v[1], v[2], v[3], v[4], v[5]);
}

}  // namespace

// Results of 591, 594 and 595 go into variables whose addresses are on the stack, not onto the
// stack. Apart from 593, each opcode here pops all its operands.
void Kirn_Ops_590() {
  switch (Kirn_Machine.opcode) {
    case 590: commandGroup(); break;
    case 591: pointPlane(); break;
    case 592: textBlock(); break;
    case 593: symbolFile(); break;
    case 594: readPrintSettings(); break;
    case 595: readPrintSettings2(); break;
    case 596: setPrintSettings(); break;
    case 597: setPrintSettings2(); break;
    case 598: set_next_paper_size(popInt()); break;
    case 599: set_next_orientation(popInt()); break;
    default: break;
  }
}
