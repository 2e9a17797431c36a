/*
 * Routes a menu preset to one command: the group dispatcher takes the preset, opens the undo step
 * and passes item and sub-option to the item dispatcher, which looks the command up in a table.
 * Scallop and clip bypass the table, and other groups go on to their own dispatcher.
 */
#include "commands/construction_tools.h"

#include "console/point_prompts.h"
#include "database/journal.h"
#include "gui/command_path.h"
#include "shell/tools_dispatch.h"

using namespace yv::construction_tools;

namespace {

// The items whose command takes the sub-option; the rest take nothing.
struct Item_Command {
  int item;
  void (*run)(int sub);
};
constexpr Item_Command kItemCommands[] = {
    {kProjectItem, [](int) { Project_Points_Command(); }},
    {kFilletLinesItem, [](int) { Fillet_Two_Lines_Command(); }},
    {kCornerItem, [](int) { Chamfer_Command(); }},
    {kFilletCirclesItem, Fillet_Circle_Circle_Command},
    {kFilletCircleLineItem, Fillet_Circle_Line_Command},
    {kOffsetCircleItem, Offset_Circle_Command},
    {kOffsetCurveItem, Offset_Curve_Command},
    {kOffsetPlaneItem, Offset_Plane_Command},
    {kGridItem, [](int) { Grid_Four_Points_Command(); }},
};

}  // namespace

void Tools_Group_Dispatch(int group) {
  int item = kNoPresetItem, sub = kNoPresetSub;
  // Without a preset the item stays -1 and the sub-option 4. That is also the clip sub-option, but
  // clip needs item 3 as well, so group 1 falls through to the rectangle.
  yvTakeMenuOption(item, sub);
  Journal_Step(0);
  // Scallop and clip open their own steps, pick after pick.
  if (item == kCornerItem && sub == kScallopSub) {
    Scallop_Command();
  } else if (item == kCornerItem && sub == kClipSub) {
    Clip_Command();
  } else {
    Journal_Step(0);
    Tools_Item_Dispatch(item, group, sub);
  }
}

void Tools_Item_Dispatch(int item, int group, int sub) {
  if (group != kConstructionGroup) {
    Tools_Dispatch_Item(item, group, sub);
    return;
  }
  const bool prompted = item >= kFirstPromptedItem && item <= kLastPromptedItem;
  // Stays set until the command returns, because the command makes its picks while it runs.
  if (prompted) Set_Pick_Prompt(1);
  bool ran = false;
  for (const Item_Command& c : kItemCommands) {
    if (c.item != item) continue;
    c.run(sub);
    ran = true;
  }
  if (!ran) Rectangle_Four_Points_Command();
  if (prompted) Set_Pick_Prompt(0);
}
