// The Inquire group's dispatch: each row of the Inquire menu to its
// enquiry with its item, the help contents without the end of the command, and the picker's enquiry
// flag that lets entities on locked layers be picked while an enquiry runs.
#include <gtest/gtest.h>

#include <string>

#include "attributes/inquire_command.h"
#include "console/dialog_forms.h"
#include "console/point_prompts.h"
#include "database/entity_picking.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"

namespace {

using namespace yv::test;

TEST(InquireDispatch, EachRowReachesItsEnquiry) {
  struct Case {
    int group, item;
    const char* enquiry;
    bool built;
  } cases[] = {
      {1, 1, "Point_Enquiry", true},
      {1, 2, "Point_Enquiry", true},
      {2, 1, "Point_Distance_Enquiry", true},
      {3, 1, "Point_Line_Enquiry", true},
      {4, 1, "Line_Enquiry", true},
      {4, 2, "Line_Enquiry", true},
      {5, 1, "Circle_Enquiry", true},
      {5, 2, "Circle_Enquiry", true},
      {6, 1, "Surface_Enquiry", true},
      {6, 2, "Volume_Enquiry", true},
      {6, 7, "Volume_Enquiry", true},
      {7, 1, "Symbol_Enquiry", true},
      {7, 4, "Symbol_Enquiry", true},
      {8, 2, "Curve_Enquiry", true},
      {9, 1, "Angle_Enquiry", true},
      {10, 1, "Dimension_Enquiry", true},
      {11, 1, "NGA_Report_Command", true},
      {12, 1, "List_Variables", true},
      {13, 1, "Version_And_Limits_Report", true},
      {13, 2, "Info_Entity_Command", true},
      {13, 3, "Directories_Report", true},
      {13, 9, "Version_And_Limits_Report", true},
      {99, 1, "Start_Help_Contents", true},
      // Groups outside the table run the point enquiry with the item.
      {0, 2, "Point_Enquiry", true},
      {14, 1, "Point_Enquiry", true},
      {50, 2, "Point_Enquiry", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.item));
    EXPECT_EQ(yv::inquireEnquiryName(c.group, c.item), c.enquiry);
    EXPECT_EQ(yv::inquireCommandBuilt(c.group, c.item), c.built);
  }
}

class InquireCommand : public ScriptedDialogPickTest {
 protected:
  void TearDown() override {
    Set_Pick_Prompt(0);
    ScriptedDialogPickTest::TearDown();
  }
};

// An enquiry left at its first question (the variable listing's file
// question cancelled) leaves the enquiry flag and the dialogs' bold font
// as every enquiry leaves them, and is never told as missing.
TEST_F(InquireCommand, AnEnquiryEndsWithTheFlagOffAndTheCommandEnded) {
  Set_Pick_Prompt(1);
  Message_Dialog_State.bold = 1;
  pressKeyInDialog(DialogKey::Escape);
  int group = 12, item = 1;
  Inquire_Command(group, item);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(Layer_Table.pickLayerMode, 0);
  EXPECT_EQ(Message_Dialog_State.bold, 0);
  for (const std::string& l : yv::textWindowLines())
    EXPECT_EQ(l.find("not available yet"), std::string::npos) << l;
}

TEST_F(InquireCommand, TheHelpContentsSkipTheEndOfTheCommand) {
  Set_Pick_Prompt(1);
  Message_Dialog_State.bold = 1;
  int group = 99, item = 1;
  Inquire_Command(group, item);
  EXPECT_EQ(Layer_Table.pickLayerMode, 1);
  EXPECT_EQ(Message_Dialog_State.bold, 1);
}

// The flag the dispatcher sets: a line on a locked layer is found by the
// picker only while it is on.
TEST_F(InquireCommand, TheEnquiryFlagLetsLockedEntitiesBePicked) {
  int held = 0;
  std::string name = yv::fixedField("HELD", 32);
  Define_Layer(held, name, -1, -1, -1, 1, 1);
  Set_Current_Layer(held);
  const int n = makeLine(makePoint(20, 20), makePoint(120, 20));
  ASSERT_GT(n, 0);
  for (int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    Set_Pick_Prompt(flag);
    script({clickStep(70, 20), clickStep(70, 20, kRight)});
    int found = 0, status = 0;
    Pick_Line(found, status);
    EXPECT_EQ(found, flag == 1 ? n : 0);
  }
  // The pick is kept for a move or copy from the report.
  EXPECT_NEAR(Current.pickX, 70, 1);
  EXPECT_NEAR(Current.pickY, 20, 1);
}

}  // namespace
