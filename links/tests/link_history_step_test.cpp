// Stepping through the drawings visited: back and forward open the entries
// again without recording them anew, a backup entry and either end of the
// history only say so, and the 241st drawing recorded drops the oldest.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/store_file.h"
#include "files/drawing_names.h"
#include "files/link_history.h"
#include "files/tests/drawing_fixture.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "links/current_drawing.h"
#include "links/hot_link_state.h"
#include "links/link_drawing_open.h"
#include "links/link_history.h"

namespace {

using namespace yv::test::drawing_fixture;

// The two stores hold different numbers of lines, 2 in A and 3 in B, so the line count alone tells
// which drawing is open.
class LinkHistoryStep : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    yv::resetMessageCatalogue();
    // The message texts come from this file. The tests look for their wording, so they cannot go
    // on without it.
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    saveLines(path("A.DTA"), 2);
    saveLines(path("B.DTA"), 3);
    // The tests start from an empty drawing; ABackupEntryOpensNothing counts on lines() being 0.
    freshDrawing();
    // Old lines are cleared so that said() cannot find a message from before the test.
    yv::clearTextWindowLines();
    yv::resetPromptLine();
  }
  void TearDown() override {
    yv::resetMessageCatalogue();
    DrawingChain::TearDown();
  }
  // The history as the file commands leave it after A, then B.
  void visitedAThenB() {
    // Entries are numbered from 1. The index is the drawing now open, here B, and the count is the
    // last entry in use. The names lack .DTA, which the open has to supply.
    auto& h = Link_History;
    h.entries[1] = path("A") + "|GROUND";
    h.entries[2] = path("B") + "|GROUND";
    h.index = h.count = 2;
  }
  static int lines() { return Drawing_Counts.inUse(yv::kLineClass); }
  // A message may stand in the text window or among the message lines, so both are searched for a
  // part of it.
  static bool said(const std::string& part) {
    const auto holds = [&](const auto& lines) {
      for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
      return false;
    };
    return holds(yv::textWindowLines()) || holds(yv::shownMessageLines());
  }
};

TEST_F(LinkHistoryStep, BackAndForwardOpenTheEntriesAndTheIndexFollows) {
  visitedAThenB();
  // The step goes back from entry 2 to entry 1.
  Link_History_Step(1);
  EXPECT_EQ(lines(), 2) << "A is open";
  EXPECT_EQ(Link_History.index, 1);
  EXPECT_EQ(Link_History.count, 2) << "stepping records nothing";
  // The word must be off again after a step: left at kStepping, it would keep
  // Record_Visited_Drawing from recording later drawings.
  EXPECT_EQ(Hot_Link_State.word, yv::hot_link::kOff);
  Link_History_Step(yv::link_history::kForward);
  EXPECT_EQ(lines(), 3) << "B is open";
  EXPECT_EQ(Link_History.index, 2);
  EXPECT_EQ(Link_History.count, 2);
  // B is already the last entry, so this step changes nothing and only gives the message.
  Link_History_Step(yv::link_history::kForward);
  EXPECT_EQ(Link_History.index, 2);
  EXPECT_TRUE(said("End of the link history"));
}

TEST_F(LinkHistoryStep, StepsFromHotLinkModeKeepItsWord) {
  visitedAThenB();
  Hot_Link_State.word = yv::hot_link::kFollowing;
  // This way back leaves the word at kFollowing, where the plain step ends with it off. The
  // historyStepping flag must still be down at the end.
  Link_History_Step(yv::link_history::kBackKeepingWord);
  EXPECT_EQ(lines(), 2);
  EXPECT_EQ(Hot_Link_State.word, yv::hot_link::kFollowing);
  EXPECT_EQ(Link_Display_Words.historyStepping, 0);
}

TEST_F(LinkHistoryStep, AnEntryThatDoesNotOpenLeavesTheIndexWhereItWas) {
  visitedAThenB();
  // No store of this name exists, so the open fails and the index has to stay at 2, the entry for
  // B.
  Link_History.entries[1] = path("GONE") + "|GROUND";
  Link_History_Step(1);
  EXPECT_EQ(Link_History.index, 2);
}

TEST_F(LinkHistoryStep, ABackupEntryOpensNothing) {
  visitedAThenB();
  // A backup entry is the marker with nothing after the bar, so it names no drawing that could be
  // opened.
  Link_History.entries[1] = std::string(yv::link_history::kBackupMarker) + "|";
  Link_History_Step(1);
  EXPECT_EQ(lines(), 0);
  EXPECT_TRUE(said("This entry is a backup file"));
}

TEST_F(LinkHistoryStep, RecordingIsOffWhileTheHistoryIsStepped) {
  Hot_Link_State.word = yv::hot_link::kStepping;
  // The same file is recorded twice and only the word differs: the first call leaves the count at
  // 0, the second makes it 1.
  Record_Visited_Drawing(path("A.DTA"));
  EXPECT_EQ(Link_History.count, 0);
  Hot_Link_State.word = yv::hot_link::kOff;
  Record_Visited_Drawing(path("A.DTA"));
  EXPECT_EQ(Link_History.count, 1);
}

// The kinds of drawing target the open takes besides "store|drawing".
using LinkDrawingKinds = LinkHistoryStep;

TEST_F(LinkDrawingKinds, AMissingPictureIsNamedAndNotOpened) {
  // Starting from 0, the status has to be changed by the call for the test to pass.
  int status = 0;
  Open_Link_Drawing(path("GONE.JPG"), status, Link_Origin::user);
  EXPECT_EQ(status, 1) << "a picture that is not there is no success";
  EXPECT_TRUE(said("Picture file not found")) << "message 1379";
  EXPECT_TRUE(said("GONE.JPG"));
}

// "$ANY" is the drawing the user picks from the store's list.
TEST_F(LinkDrawingKinds, AnyDrawingOfTheStoreOpensTheOnePicked) {
  // The choice is laid ready first, because the open waits for the list to be answered before it
  // returns.
  yv::test::chooseInDialog(1);
  int status = -1;
  Open_Link_Drawing(path("B") + "|$ANY", status, Link_Origin::user);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(lines(), 3);
  // No step left over means that the list was really shown and the choice used.
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(LinkDrawingKinds, APartFileThatDoesNotOpenLeavesTheDrawing) {
  linesOf(1);
  int status = 0;
  // Nothing follows the bar here, which marks a part file instead of a drawing in a store. When it
  // fails to open, the one line drawn before is still there.
  Open_Link_Drawing(path("NOPART") + "|", status, Link_Origin::user);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(lines(), 1);
}

TEST(LinkHistoryRecord, The241stEntryDropsTheOldest) {
  // This test has no fixture, so it empties the shared history itself, before and after.
  Link_History = Link_History_Record{};
  // One push more than the record holds: D1 to D240 fill it, then D241 moves all down by one, so
  // D1 is lost, D2 stands at entry 1 and D241 at entry 240.
  for (int i = 1; i <= yv::history::kEntries + 1; ++i)
    Push_Link_History(1, "D" + std::to_string(i) + "|GROUND");
  // Index and count stop at the limit together, so neither points past the last entry.
  EXPECT_EQ(Link_History.index, yv::history::kEntries);
  EXPECT_EQ(Link_History.count, yv::history::kEntries);
  EXPECT_EQ(Link_History.entries[1], "D2|GROUND");
  EXPECT_EQ(Link_History.entries[yv::history::kEntries], "D241|GROUND");
  Link_History = Link_History_Record{};
}

}  // namespace
