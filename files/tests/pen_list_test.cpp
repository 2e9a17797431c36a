// The 64-pen panel: choosing one pen, toggling pens, mapping pens to other
// pens and recolouring them, and the key for every pen at once. The panel
// is answered as a replay answers it: the playing macro gives the picks and
// the typed answers, the colour chooser is answered on screen.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/tests/console_fixture.h"
#include "files/pen_colour_table.h"
#include "gui/colour_chooser_test_input.h"
#include "gui/message_boxes.h"
#include "files/pen_list.h"

namespace {

using namespace yv::pen_list;

constexpr int kPick = 1, kAllKey = 2, kCancel = 4;  // kinds of a panel answer

struct Answer {
  int pen;  // the pick's row (pen number + 1), or the chosen list item
  int kind;
};

class PenList : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    table_.fill(0);
  }
  // The picks of the panel (and of the "all" list), then typed lines.
  static void play(const std::vector<Answer>& answers, std::vector<std::string> lines = {}) {
    yv::startPlayback(std::move(lines));
    for (const Answer& a : answers) yv::queueMacroKey({a.pen, 0, a.kind, 0});
  }
  int run(int mode) {
    int changed = -1;
    Select_Pens(mode, table_.data(), changed);
    return changed;
  }
  std::array<int, kPens> table_{};
};

TEST_F(PenList, ChoosingAPenGivesItsRowAndCancellingGivesNothing) {
  const struct {
    const char* what;
    std::vector<Answer> answers;
    int row;
  } cases[] = {
      {"pen 4 picked", {{5, kPick}}, 5},
      {"the last pen", {{kPens, kPick}}, kPens},
      {"cancelled", {{0, kCancel}}, 0},
      {"nothing answers", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    table_.fill(7);
    play(c.answers);
    // With no pick left in the macro the panel waits for a user nobody plays.
    std::optional<yv::test::Unanswered_Questions> nobody;
    if (c.answers.empty()) nobody.emplace();
    EXPECT_EQ(run(kChoosePen), 0);
    if (nobody) { EXPECT_EQ(nobody->count(), 1); }
    EXPECT_EQ(table_[0], c.row);
    EXPECT_EQ(table_[1], 7) << "only the first word answers";
  }
}

TEST_F(PenList, ToggleModesSwitchEachPickedPenAndMarkIt) {
  table_[9] = 1;
  play({{3, kPick}, {10, kPick}, {12, kPick}, {12, kPick}, {0, kCancel}});
  EXPECT_EQ(run(kTogglePens), 1);
  EXPECT_EQ(table_[2], 1);
  EXPECT_EQ(table_[9], 0);
  EXPECT_EQ(table_[11], 0) << "picked twice: as it was";
  // The last panel shown: pen 2 (entry 1) marked " -", pen 9 (entry 0) " +".
  const std::string& items = yv::screenMenuItems();
  ASSERT_EQ(items.size(), static_cast<std::size_t>(kPens * kItemWidth));
  EXPECT_EQ(items.substr(2 * kItemWidth, kItemWidth), " 2 -");
  EXPECT_EQ(items.substr(9 * kItemWidth, kItemWidth), " 9 +");
  EXPECT_EQ(items.substr(63 * kItemWidth, kItemWidth), "63 +");
}

TEST_F(PenList, TheKeyForAllPensSetsEveryEntryInToggleModesAndEndsTheOthers) {
  const struct {
    const char* what;
    int mode;
    std::vector<Answer> answers;
    int every;    // the value of every entry afterwards
    int changed;  // what the panel reports
  } cases[] = {
      {"all on", kTogglePens, {{0, kAllKey}, {1, kPick}, {0, kCancel}}, 1, 1},
      {"all off", kTogglePens, {{0, kAllKey}, {2, kPick}, {0, kCancel}}, 0, 1},
      {"mode 0 ends", 0, {{0, kAllKey}}, 5, 0},
      {"recolouring ends", kRecolour, {{0, kAllKey}}, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    table_.fill(5);
    play(c.answers);
    EXPECT_EQ(run(c.mode), c.changed);
    for (int e : table_) ASSERT_EQ(e, c.every);
  }
}

TEST_F(PenList, MappingAsksThePenAPenMapsToWithThePreviousAnswerOffered) {
  for (int p = 1; p <= kPens; ++p) table_[p - 1] = p - 1;
  // Pen 3 to 7; pen 5 takes the offered 7; pen 6 to itself, which clears
  // the offer, so pen 8 is offered itself; "!" cancels and ends.
  play({{4, kPick}, {6, kPick}, {7, kPick}, {9, kPick}, {10, kPick}}, {"7", "", "6", "", "!"});
  run(kMapPens);
  EXPECT_EQ(table_[3], 7);
  EXPECT_EQ(table_[5], 7);
  EXPECT_EQ(table_[6], 6);
  EXPECT_EQ(table_[8], 8);
  EXPECT_EQ(table_[9], 9) << "the cancelled question leaves the entry";
  EXPECT_EQ(yv::screenMenuItems().substr(3 * kItemWidth, kItemWidth), " 3 7");
}

TEST_F(PenList, MappingAllPensGivesEveryEntryOneAnswer) {
  play({{0, kAllKey}, {0, kCancel}}, {"-1"});
  EXPECT_EQ(run(kMapPens), 1);
  for (int e : table_) ASSERT_EQ(e, -1);
}

TEST_F(PenList, RecolouringTakesTheChosenColourAndACancelKeepsIt) {
  const struct {
    const char* what;
    bool accept;
    int colour;  // the pen's entry afterwards
    int changed;
  } cases[] = {
      {"a new colour", true, 990000, 1},
      {"cancelled", false, 505050, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    table_.fill(505050);
    if (c.accept) {
      yv::test::answerColourChooser(255, 0, 0);
    } else {
      yv::test::cancelColourChooser();
    }
    play({{3, kPick}, {0, kCancel}});
    EXPECT_EQ(run(kRecolour), c.changed);
    EXPECT_EQ(table_[2], c.colour);
    EXPECT_EQ(table_[1], 505050);
  }
}

}  // namespace
