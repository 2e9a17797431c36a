// Which items of the display and settings menus reach a built command: every
// catalogue item that calls the display dispatcher is listed with whether its
// code and sub-code are built, so a newly built group shows up here.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "display/view_command.h"
#include "gui/command_path.h"
#include "shell/menu_catalogue.h"

namespace {

// Catalogue command identifier -> built.
const std::map<int, bool> kItems = {
    {100, true},  // File > New: clear the sub-drawing
    {181, true},  // plotter set-up
    {182, true},  // plot
    {541, true},  // View > Clear Page
    {545, true},  // View > Define Page Clipping Area
    {548, true},  // colour table: change
    {549, true},  // store
    {550, true},  // retrieve
    {551, true},  // reset to default
    {555, true},  // Define Variables
    {589, true},  // Set > Layer > Layer Define
    {590, true},  // toggle on/off
    {591, true},  // toggle lock
    {592, true},  // all layers and pens on
    {593, true},  // layer off by entity
    {594, true},  // other layers off by entity
    {595, true},  // uncover layer
    {596, true},  // clear the sub-drawing
    {597, true},  // Set > Page (Clean Canvas)
    {598, true},  // local axes by three points
    {599, true},  // local axes by origin and angles
    {600, true},  // retrieve local axes
    {601, true},  // store local axes
    {602, true},  // delete local axes
    {603, true},  // permanent local axes
    {620, true},  // Select Scale
    {621, true},  // Select Unit
    {622, true},  // Set Tolerance
    {623, true},  // Set Resolution
    {624, true},  // Hatching Parameters
    {625, true},  // Define X and Y Offsets
    {626, true},  // Define Reference Points
    {627, true},  // Define Range
    {628, true},  // Define Rotation Inc Angle
    {629, true},  // Define Inline Magnification Factor
    {630, true},  // Define Zoom Factor
    {631, true},  // Define Pan Factor
    {632, true},  // panning with one point
    {633, true},  // panning with two points
    {634, true},  // Setting Angle Constraint Mode
    {635, true},  // Define LineType Scaling Factor
    {636, true},  // Define Multiple Print on Page
    {642, true},  // digitising scale
};

TEST(ViewCommandGroups, EachMenuItemOfTheDispatcherIsBuiltOrSaysItIsNot) {
  int seen = 0;
  for (int id = yv::kFirstMenuCommand; id <= yv::kLastMenuCommand; ++id) {
    const yv::Menu_Node* item = yv::menuItemOfCommand(id);
    if (item == nullptr) continue;
    for (const yv::Menu_Call& call : item->calls) {
      if (call.routine == "preset") yvSetMenuOption(call.args.at(0), call.args.at(1));
      if (call.routine != "View_Command") continue;
      const int code = call.args.at(0), sub = call.args.at(1);
      const auto wanted = kItems.find(id);
      if (wanted == kItems.end()) continue;
      ++seen;
      EXPECT_EQ(View_Command_Built(code, sub), wanted->second)
          << id << " " << item->label << " (" << code << "," << sub << ")";
    }
    int taken = 0, variant = 0;
    yvTakeMenuOption(taken, variant);
  }
  EXPECT_EQ(seen, static_cast<int>(kItems.size()));
}

struct Code_Case {
  int code, sub;
  bool built;
};

TEST(ViewCommandGroups, BuiltCodesAndSubCodes) {
  const Code_Case cases[] = {
      {1, 1, true},
      {1, 2, true},
      {2, 1, true},
      {3, 1, false},
      {4, 1, true},
      {5, 1, false},
      {6, 1, true},
      {6, 3, true},
      {6, 7, true},
      {6, 8, true},
      {7, 1, true},
      {8, 1, true},
      {9, 1, true},
      {10, 1, true},
      {10, 8, true},
      {11, 1, true},
      {12, 1, true},
      {12, 2, true},
      {13, 1, true},
      // Any code outside 1 to 13 runs code 1.
      {0, 1, true},
      {14, 2, true},
      {-3, 1, true},
  };
  for (const Code_Case& c : cases)
    EXPECT_EQ(View_Command_Built(c.code, c.sub), c.built) << c.code << "," << c.sub;
}

// The print presets print at once, any other chooses the print method.
TEST(ViewCommandGroups, ThePlotItemIsBuiltForEveryPresetAndLeavesThePreset) {
  int printer = 11, variant = 0;
  yvPutMenuOption(printer, variant);
  EXPECT_TRUE(View_Command_Built(12, 1));
  EXPECT_TRUE(View_Command_Built(12, 1)) << "the preset stays for the command";
  int taken = 0;
  yvTakeMenuOption(taken, variant);
  EXPECT_EQ(taken, 11);
  EXPECT_TRUE(View_Command_Built(12, 1)) << "the method list";
}

}  // namespace
