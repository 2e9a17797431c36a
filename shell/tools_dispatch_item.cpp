// The tools and settings items of every group but the construction tools:
// the menu's sub-option picks the command, the variant its form; the hot-link
// items of File > Options share sub-option 14 and differ by variant.
#include "attributes/attribute_display.h"
#include "commands/options_menu_commands.h"
#include "display/menu_view_commands.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"
#include "graphics/clipboard_command.h"
#include "graphics/pen_state.h"
#include "links/drawing_name_slots.h"
#include "files/raster_picture.h"
#include "shell/cut_command.h"
#include "shell/environment_command.h"
#include "shell/function_keys_command.h"
#include "shell/home_page.h"
#include "shell/presentation_settings.h"
#include "shell/scale_entities.h"
#include "shell/system_colours.h"
#include "shell/terminator_thickness_command.h"
#include "shell/tools_dispatch.h"
#include "solids/animation_commands.h"
#include "solids/orientation_angles.h"
#include "symbols/link_text_editing.h"

namespace {

struct Tools_Row {
  int key;  // the sub-option, or the variant in the hot-link table
  void (*run)(int variant);
};

void scale(int mode) { Scale_Entities_Command(mode); }
template <int Mode>
void presentation(void (*command)(int&)) {
  int mode = Mode;
  command(mode);
}

// Hot Link Set: the link attributes attached to an entity, the current
// drawing's name kept in slot 3 meanwhile and put back afterwards.
constexpr int kKeepName = 21, kRestoreName = 22;
constexpr int kDefineLinkSymbol = -99, kLinkAttributes = 1;
void hotLinkSet() {
  Keep_Drawing_Name(kKeepName);
  int flag = kLinkAttributes;
  Attach_NGA_Command(kDefineLinkSymbol, flag);
  Keep_Drawing_Name(kRestoreName);
}

// File > Options and its pop-up Hot Link Options, by variant; any variant
// not listed is Hot Link Set.
constexpr Tools_Row kHotLinkRows[] = {
    {2, [](int) { Edit_Link_Texts(yv::link_texts::kEditMode); }},
    {3, [](int) { Edit_Link_Texts(yv::link_texts::kReplaceMode); }},
    {4, [](int) { Edit_Link_Texts(yv::link_texts::kClearMode); }},
    {39, [](int) { Toggle_Link_Sound(); }},
    {29, [](int) { Toggle_Transition_Display(); }},
    {6, [](int) { presentation<1>(Arrow_Symbol_Command); }},
    {7, [](int) { presentation<0>(Arrow_Symbol_Command); }},
    {20, [](int) { Set_Canvas_Command(); }},
    {17, [](int) { presentation<1>(Header_Page_Command); }},
    {18, [](int) { presentation<0>(Header_Page_Command); }},
    {19, [](int) { presentation<'N'>(Next_Header_Page); }},
    {14, [](int) { presentation<0>(Home_Page_Command); }},
    {16, [](int) { presentation<1>(Home_Page_Command); }},
    {15, [](int) { Go_To_Home_Page(1, 0); }},
};

void hotLinkItem(int variant) {
  for (const Tools_Row& row : kHotLinkRows) {
    if (row.key != variant) continue;
    row.run(variant);
    return;
  }
  hotLinkSet();
}

// With two or more viewports the user picks the one to work in and the
// others stay off for the command; false when the pick was cancelled.
constexpr int kLastGoOnStatus = 2;
bool workInChosenViewport() {
  if (Viewport_Layout.count < 2) return true;
  int status = 0;
  Pick_Viewport(status);
  if (status > kLastGoOnStatus) return false;
  Limit_To_Current_Viewport(0);
  return true;
}

constexpr int kFlyover = 1;

// Sub-options 7, 15, 17, 18 and any not listed do nothing.
constexpr Tools_Row kToolsRows[] = {
    {1, [](int) { Cut_Command(); }},
    {2, [](int) { scale(1); }},
    {3, [](int) { scale(2); }},
    {4, [](int) { scale(3); }},
    {5, [](int variant) { Clipboard_Bitmap_Command(variant); }},
    {6, [](int variant) { Raster_Picture_Command(variant); }},
    {8, [](int) { scale(0); }},
    {9, [](int) { Text_File_To_Symbol_Strings(); }},
    {10, [](int) { Symbol_Strings_To_Text_File(); }},
    {11, [](int) { Reflow_Text_Paragraph(); }},
    {12, [](int) { Bill_Of_Materials_Command(); }},
    {13, [](int) { Table_From_Table_File(); }},
    {14, hotLinkItem},
    {16, [](int) { Write_Macro_Symbol_File(); }},
    {19,
     [](int) {
       if (workInChosenViewport()) Animation_Command();
     }},
    {20, [](int) { Function_Keys_Command(); }},
    {21, [](int) { Terminator_Thickness_Command(); }},
    {22,
     [](int variant) {
       if (!workInChosenViewport()) return;
       if (variant == kFlyover)
         Fly_Over();
       else
         Walk_Through();
     }},
    {23,
     [](int variant) {
       int v = variant;
       System_Colour_Command(v);
     }},
    {24, [](int) { Environment_Command(); }},
    {25, [](int) { Set_Orientation_Of_Selection(); }},
};

}  // namespace

// Whatever the item did, every viewport is on again afterwards and the
// device has the current drawing attributes back.
void Tools_Dispatch_Item(int& option, [[maybe_unused]] int& group, int& variant) {
  for (const Tools_Row& row : kToolsRows) {
    if (row.key != option) continue;
    row.run(variant);
    break;
  }
  Enable_All_Viewports();
  Restore_Attributes();
}
