// A relay's cross-references follow what the user does to the schematic:
// renaming the relay within a selection, deleting a contact or the relay
// (Symbol > Delete, Edit > Delete), moving them, and the update item.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "attributes/tests/cross_references_fixture.h"
#include "database/entity_operations.h"
#include "database/filtered_deletion.h"
#include "database/journal.h"
#include "database/pick_deletion.h"
#include "gui/command_path.h"
#include "gui/dlg_table.h"
#include "symbols/symbol_move.h"

namespace x6xreftest {

using yv::test::answerInDialog;
using yv::test::chooseInDialog;
using yv::test::clickStep;
using yv::test::Pick_Step;

constexpr int kRenameItem = 3, kSymbolsAndTexts = 3;

class X6Changes : public X6Schematic {
 protected:
  void scriptOf(std::initializer_list<std::vector<Pick_Step>> parts) {
    std::deque<Pick_Step> steps;
    for (const auto& p : parts) steps.insert(steps.end(), p.begin(), p.end());
    script(std::move(steps));
  }
  static Written_Text labelOn(int contact) {
    double x = 0, y = 0, z = 0;
    Get_Symbol_Position(contact, x, y, z);
    for (const Written_Text& t : withRole("REFERENCE"))
      if (t.x == x + 5 && (t.y == y + 2 || t.y == y + 5)) return t;
    return {};
  }
};

TEST_F(X6Changes, RenamingARelayChangesItsTextsAndNamesWithinTheSelection) {
  assignedSheet();
  chooseInDialog(kRenameItem);
  answerInDialog("2K3");
  answerWindowSelection();
  // The window holds the relay, its texts and the closed contact; the
  // open contact and its label lie below it.
  scriptOf({{on(20, 80)}, boxClicks(0, 20, 188, 105)});
  Relay_Contacts_Command();
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(deviceOf(relay_), "2K3");
  EXPECT_EQ(deviceOf(closed_), "2K3");
  EXPECT_EQ(deviceOf(open_), "1K1");
  EXPECT_EQ(textsWithRole("MAST_REF"), std::vector<std::string>{"2K3"});
  EXPECT_EQ(labelOn(closed_).text, "2K3-1");
  EXPECT_EQ(labelOn(open_).text, "1K1-2");
  EXPECT_EQ(deviceOf(labelOn(closed_).n), "2K3");
  // The list keeps its numbers and takes the new name.
  EXPECT_EQ(lineList(), "[7,]12");
  for (const Written_Text& t : withRole("REF_LINE")) EXPECT_EQ(deviceOf(t.n), "2K3");
  // The rename is one undo step.
  Undo_Steps(0);
  EXPECT_EQ(deviceOf(relay_), "1K1");
  EXPECT_EQ(labelOn(closed_).text, "1K1-1");
}

TEST_F(X6Changes, AContactDeletedBySymbolDeleteLeavesItsRelayListedWithTheOthers) {
  assignedSheet();
  script({on(60, 50), endPicks()});
  Delete_Symbols_By_Picking(1, kSymbolsAndTexts);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_FALSE(alive(closed_));
  EXPECT_EQ(lineList(), "12");
  EXPECT_EQ(textsWithRole("REFERENCE"), std::vector<std::string>{"1K1-1"});
  EXPECT_EQ(labelOn(open_).text, "1K1-1");
  EXPECT_EQ(textsWithRole("MAST_REF"), std::vector<std::string>{"1K1"});
  EXPECT_EQ(textsWithRole("DESCRIPTION"), std::vector<std::string>{"PUMP"});
}

TEST_F(X6Changes, ARelayDeletedByEditDeleteTakesItsTextsAndReleasesItsContacts) {
  assignedSheet();
  answerWindowSelection();
  yv::test::clickInDialog(kDlgOkId);  // the kinds, every one as preset
  scriptOf({boxClicks(10, 70, 30, 90)});
  yvSetMenuOption(1, 1);
  Delete_Filtered_Entities(1);
  EXPECT_FALSE(alive(relay_));
  EXPECT_TRUE(alive(closed_));
  EXPECT_TRUE(alive(open_));
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(deviceOf(closed_), "");
  EXPECT_EQ(deviceOf(open_), "");
  // One undo step brings the relay, its texts and its contacts back.
  Undo_Steps(0);
  EXPECT_TRUE(alive(relay_));
  EXPECT_EQ(deviceOf(open_), "1K1");
  EXPECT_EQ(lineList(), "[7,]12");
  EXPECT_EQ(textsWithRole("MAST_REF"), std::vector<std::string>{"1K1"});
}

TEST_F(X6Changes, AMovedContactGetsItsLabelAndLineAtItsNewPlace) {
  assignedSheet();
  // The open contact from line 12 to line 9.
  script({on(100, 0), clickStep(140, 30)});
  Move_Symbols_Command(yv::symbol_move::kOneSymbol, yv::symbol_move::kOrdinaryKind);
  EXPECT_TRUE(scriptUsedUp());
  double x = 0, y = 0, z = 0;
  Get_Symbol_Position(open_, x, y, z);
  ASSERT_NE(x, 100.0);
  int line = 0;
  Symbol_Line_Number(open_, line);
  EXPECT_EQ(lineList(), "[7,]" + std::to_string(line));
  EXPECT_EQ(labelOn(open_).text, "1K1-2");
  EXPECT_EQ(withRole("REFERENCE").size(), 2u);
  EXPECT_EQ(withRole("MAST_REF").size(), 1u);
}

// A program's move of one given symbol (the user places it) renews the
// relay's texts as the menu's move does.
TEST_F(X6Changes, AContactMovedForAProgramGetsItsLineAtItsNewPlace) {
  assignedSheet();
  script({clickStep(140, 30)});
  Move_Symbol_Command(open_, yv::symbol_move::kOneSymbol, 7);
  double x = 0, y = 0, z = 0;
  Get_Symbol_Position(open_, x, y, z);
  ASSERT_NE(x, 100.0);
  int line = 0;
  Symbol_Line_Number(open_, line);
  EXPECT_EQ(lineList(), "[7,]" + std::to_string(line));
  EXPECT_EQ(labelOn(open_).text, "1K1-2");
  EXPECT_EQ(withRole("REFERENCE").size(), 2u);
}

TEST_F(X6Changes, AMovedRelayTakesItsNameDescriptionAndListAlong) {
  assignedSheet();
  script({on(20, 80), clickStep(20, 60)});
  Move_Symbols_Command(yv::symbol_move::kOneSymbol, yv::symbol_move::kOrdinaryKind);
  EXPECT_TRUE(scriptUsedUp());
  double x = 0, y = 0, z = 0;
  Get_Symbol_Position(relay_, x, y, z);
  ASSERT_NE(y, 80.0);
  const std::vector<Written_Text> names = withRole("MAST_REF"), about = withRole("DESCRIPTION");
  ASSERT_EQ(names.size(), 1u);
  ASSERT_EQ(about.size(), 1u);
  EXPECT_EQ(names[0].text, "1K1");
  EXPECT_DOUBLE_EQ(names[0].x, x + 15);
  EXPECT_DOUBLE_EQ(names[0].y, y + 2);
  EXPECT_EQ(about[0].text, "PUMP");
  EXPECT_DOUBLE_EQ(about[0].y, y + 1);
  EXPECT_EQ(lineList(), "[7,]12");
  for (const Written_Text& t : withRole("REF_LINE")) EXPECT_DOUBLE_EQ(t.y, y - 4);
}

TEST_F(X6Changes, TheUpdateItemRewritesTheListsOfTheSelectedRelaysInOneStep) {
  assignedSheet();
  // The open contact put on line 9 without the move command.
  Load_Symbol(open_);
  Current.symbol.rec.setDbl(yv::symbol::kPosition + 2, 30.0);
  Put_Symbol(open_);
  chooseInDialog(kWholeDrawingSelection);
  Update_Cross_References();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(lineList(), "[7,]9");
  EXPECT_EQ(labelOn(open_).text, "1K1-2");
  EXPECT_EQ(withRole("REFERENCE").size(), 2u);
  Undo_Steps(0);
  EXPECT_EQ(lineList(), "[7,]12");
}

// A relay whose name text was deleted by hand: its list goes to its own
// anchor, not to where another relay's list is.
TEST_F(X6Changes, ARelayWithoutItsNameTextGetsItsListAtItsOwnAnchor) {
  assignedSheet();
  const int other = device("RELAY", 140, 80, "2K1");
  const int contact = device("OPEN", 140, 50, "2K1");
  Enter_Schematic_Text_Settings(true);
  Write_Schematic_Text("2K1", 155, 82, 2, "MAST_REF", "2K1");
  Leave_Schematic_Text_Settings();
  for (const Written_Text& t : withRole("MAST_REF"))
    if (t.text == "1K1") Symbol_Operation(t.n, yv::entity_mode::kDeleteJournalled);
  Delete_Cross_References("1K1", 0, 1, 1);
  Rebuild_Cross_References("2K1", 1);
  Rebuild_Cross_References("1K1", 1);
  double leftmost = 1e9;
  for (const Written_Text& t : withRole("REF_LINE")) {
    const std::string name = deviceOf(t.n);
    EXPECT_DOUBLE_EQ(t.y, 76) << name;
    if (name == "1K1") {
      leftmost = std::min(leftmost, t.x);
      EXPECT_LT(t.x, 140) << t.text;
    } else {
      EXPECT_EQ(name, "2K1");
      EXPECT_DOUBLE_EQ(t.x, 170) << t.text;
    }
  }
  EXPECT_DOUBLE_EQ(leftmost, 50);  // the relay at (20, 80): x + 30
  EXPECT_EQ(withRole("REF_LINE").size(), 3u);
  EXPECT_EQ(deviceOf(other), "2K1");
  EXPECT_EQ(deviceOf(contact), "2K1");
}

// More contacts than the table holds: a message, and nothing of the relay
// is written rather than a list cut short.
TEST_F(X6Changes, AFullContactTableWritesNothingAndSaysSo) {
  sheet();
  Put_NGA(yv::kSymbolClass, relay_, yv::schematic::kDeviceAttribute, "1K1", 3);
  for (int i = 0; i <= yv::schematic::kContactCapacity; ++i)
    device("OPEN", 60 + (i % 20), 40 - (i / 20), "1K1");
  Rebuild_Cross_References("1K1", 1);
  EXPECT_EQ(timesShown(4450), 1);
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(Contact_Table.count, 0);
}

}  // namespace x6xreftest
