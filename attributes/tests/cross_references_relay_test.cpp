// The relay item of the schematic command as the user runs it: a relay
// clicked, its name and description typed, its contacts clicked; the
// labels and the line list written; wrong kinds refused; no line numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/tests/cross_references_fixture.h"
#include "database/journal.h"

namespace x6xreftest {

using yv::test::answerInDialog;
using yv::test::clickStep;

class X6RelayCommand : public X6Schematic {};

TEST_F(X6RelayCommand, ARelayNamedWithItsContactsGetsLabelsAndAnUnderlinedLineList) {
  sheet();
  answerInDialog("1K1");
  answerInDialog("PUMP");
  // The closed contact is clicked twice: it is assigned once.
  script({on(20, 80), on(100, 0), on(60, 50), on(60, 50), endPicks(), endPicks()});
  Relay_Contacts_Command();
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  for (int n : {relay_, closed_, open_}) EXPECT_EQ(deviceOf(n), "1K1") << n;
  // Labels by line: line 7 (the closed contact) first.
  const std::vector<Written_Text> labels = withRole("REFERENCE");
  ASSERT_EQ(labels.size(), 2u);
  for (const Written_Text& t : labels) {
    if (t.text == "1K1-1") {
      EXPECT_DOUBLE_EQ(t.x, 65);
      EXPECT_DOUBLE_EQ(t.y, 55);
    } else {
      EXPECT_EQ(t.text, "1K1-2");
      EXPECT_DOUBLE_EQ(t.x, 105);
      EXPECT_DOUBLE_EQ(t.y, 2);
    }
  }
  EXPECT_EQ(lineList(), "[7,]12");
  const std::vector<Written_Text> list = withRole("REF_LINE");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_DOUBLE_EQ(std::min(list[0].x, list[1].x), 50);
  EXPECT_DOUBLE_EQ(list[0].y, 76);
  EXPECT_DOUBLE_EQ(list[1].y, 76);
  EXPECT_GT(std::max(list[0].x, list[1].x), 52);
  const std::vector<Written_Text> names = withRole("MAST_REF");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].text, "1K1");
  EXPECT_DOUBLE_EQ(names[0].x, 35);
  EXPECT_DOUBLE_EQ(names[0].y, 82);
  EXPECT_EQ(textsWithRole("DESCRIPTION"), std::vector<std::string>{"PUMP"});
  for (const Written_Text& t : written()) EXPECT_EQ(deviceOf(t.n), "1K1") << t.text;
}

TEST_F(X6RelayCommand, TheNextRelayIsOfferedTheNextNameAndTheDescription) {
  sheet();
  const int second = device("RELAY", 140, 80);
  Relay_Defaults.name = "1K9";
  answerInDialog("1K9");
  answerInDialog("FAN");
  // The second relay: the offered name and description are taken.
  std::vector<std::string> offered;
  auto note = [&offered](int row) {
    for (const std::string& t : yv::test::textsShown(row))
      if (t.rfind("Relay", 0) == 0) offered.push_back(t);
  };
  yv::test::lookAtDialog(note);
  answerInDialog("1K10");
  yv::test::lookAtDialog(note);
  answerInDialog("FAN");
  script({on(20, 80), endPicks(), on(140, 80), endPicks(), endPicks()});
  Relay_Contacts_Command();
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(deviceOf(relay_), "1K9");
  EXPECT_EQ(deviceOf(second), "1K10");
  EXPECT_EQ(Relay_Defaults.name, "1K11");
  EXPECT_EQ(offered, (std::vector<std::string>{"Relay name: [1K10]", "Relay description: [FAN]"}));
}

TEST_F(X6RelayCommand, WrongKindsPickedAreRefusedAndPickedAgain) {
  sheet();
  const int terminal = device("TERM", 140, 50);
  answerInDialog("1K1");
  answerInDialog("PUMP");
  // A contact where the relay is wanted, then a terminal where a contact
  // is: each refused with its message, and picked again.
  script({on(60, 50), on(20, 80), on(140, 50), on(100, 0), endPicks(), endPicks()});
  Relay_Contacts_Command();
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(timesShown(3717), 1);
  EXPECT_EQ(timesShown(3718), 1);
  EXPECT_EQ(deviceOf(relay_), "1K1");
  EXPECT_EQ(deviceOf(open_), "1K1");
  EXPECT_EQ(deviceOf(closed_), "");
  EXPECT_EQ(deviceOf(terminal), "");
  EXPECT_EQ(textsWithRole("REFERENCE"), std::vector<std::string>{"1K1-1"});
}

TEST_F(X6RelayCommand, WithoutLineNumberBlocksTheCommandEndsAndNothingChanges) {
  relay_ = device("RELAY", 20, 80, "1K1");
  open_ = device("OPEN", 100, 0, "1K1");
  script({on(20, 80), endPicks()});
  Relay_Contacts_Command();
  EXPECT_EQ(timesShown(3712), 1);
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // The update item and the symbol roles leave the relay alone too.
  EXPECT_EQ(Schematic_Settings.lineNumbersFlag, 0);
  Rebuild_Cross_References("1K1", 1);
  Delete_Cross_References("1K1", 1, -relay_, 1);
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(deviceOf(open_), "1K1");
}

TEST_F(X6RelayCommand, ANamedRelayIsUpdatedWithTheContactsPickedNow) {
  sheet();
  answerInDialog("1K1");
  answerInDialog("PUMP");
  yv::test::chooseInDialog(2);  // the update item
  script({on(20, 80), on(100, 0), endPicks(), on(20, 80), on(60, 50), endPicks(), endPicks()});
  Relay_Contacts_Command();
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(deviceOf(closed_), "1K1");
  EXPECT_EQ(lineList(), "[7,]12");
  EXPECT_EQ(textsWithRole("MAST_REF"), std::vector<std::string>{"1K1"});
  EXPECT_EQ(withRole("REFERENCE").size(), 2u);
}

TEST_F(X6RelayCommand, EachRelayIsOneUndoStep) {
  sheet();
  answerInDialog("1K1");
  answerInDialog("PUMP");
  script({on(20, 80), on(100, 0), endPicks(), endPicks()});
  Relay_Contacts_Command();
  ASSERT_FALSE(written().empty());
  Undo_Steps(0);
  EXPECT_TRUE(written().empty());
  EXPECT_EQ(deviceOf(relay_), "");
  EXPECT_EQ(deviceOf(open_), "");
}

}  // namespace x6xreftest
