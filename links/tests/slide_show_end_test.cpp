// What a slide show gives back at its end: the drawing that was open before
// it (or, with "STOP_ON_SUB=" 1, the one the show left), the link history
// as it was, and the screen layout, also after Escape or a read error.
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "files/drawing_chain.h"
#include "files/link_history.h"
#include "files/tests/cleared_drawing.h"
#include "files/tests/drawing_fixture.h"
#include "gui/main_layout.h"
#include "gui/toolbar.h"
#include "links/link_drawing_open.h"
#include "links/tests/slide_show_fixture.h"
#include "shell/engine_start.h"

namespace {

class SlideShowEnd : public slidetest::Slide_Show {
 protected:
  void SetUp() override {
    Slide_Show::SetUp();
    yv::store::resetStoreState();
    saveLinesAs("HOME", 2);
    saveLinesAs("OTHER", 3);
    yv::test::clearDrawingForFiles();
    int status = 1;
    Open_Link_Drawing(store("HOME") + "|GROUND", status, Link_Origin::user);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(lines(), 2);
    historyIndex_ = Link_History.index;
    historyCount_ = Link_History.count;
  }
  void TearDown() override {
    yv::store::resetStoreState();
    Misc_Options.NO_UPDATESCREEN = 0;
    Slide_Show::TearDown();
  }
  std::string store(const std::string& name) { return path("work") + "/" + name; }
  // A store holding n lines as its drawing GROUND.
  void saveLinesAs(const std::string& name, int n) {
    yv::test::clearDrawingForFiles();
    yv::test::drawing_fixture::linesOf(n);
    const std::string file = yv::fixedField(store(name) + ".DTA", 256);
    Init_New_Store(0);
    int st = 0;
    Open_Store(file, 2, st);
    ASSERT_EQ(st, 0);
    Close_Store(1);
    Store_File_State.writeIntent = 1;
    Open_Store(file, 1, st);
    ASSERT_EQ(st, 0);
    int first = 0;
    std::string entry = yv::fixedField("GROUND", 32);
    Store_Directory(first, 1, entry, 0);
    Set_Store_Word_Pos(0);
    int status = -1;
    Write_Drawing_U(status, 1);
    ASSERT_EQ(status, 0);
  }
  static int lines() { return Drawing_Counts.inUse(yv::kLineClass); }
  // A show of the other drawing, then a picture.
  std::string showOfOtherDrawing(const std::string& stopOnSub) {
    return script("YSH#SHOW.TXT",
                  {"~~TI=100", stopOnSub, store("OTHER") + "|GROUND", picture(1), picture(2)});
  }
  void expectHistoryAsBefore() const {
    EXPECT_EQ(Link_History.index, historyIndex_);
    EXPECT_EQ(Link_History.count, historyCount_);
  }
  int historyIndex_ = 0, historyCount_ = 0;
};

TEST_F(SlideShowEnd, TheDrawingBeforeTheShowComesBackUnlessStopOnSubIsSet) {
  const struct Case {
    const char* stopOnSub;
    int linesAfter;
    int historyStepsAfter;  // past the entry of the drawing before the show
  } cases[] = {{"~~STOP_ON_SUB=0", 2, 0}, {"~~STOP_ON_SUB=1", 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stopOnSub);
    play(showOfOtherDrawing(c.stopOnSub));
    EXPECT_EQ(entriesShown().size(), 3u);
    EXPECT_EQ(lines(), c.linesAfter);
    EXPECT_EQ(Slideshow_Player_Active(), 0);
    // Staying on the other drawing opens it after the history of before the
    // show: it follows the drawing the show started from.
    EXPECT_EQ(Link_History.index, historyIndex_ + c.historyStepsAfter);
    EXPECT_EQ(Link_History.count, historyCount_ + c.historyStepsAfter);
    const std::string& current = Link_History.entries[Link_History.index];
    EXPECT_NE(current.find(c.historyStepsAfter != 0 ? "OTHER|GROUND" : "HOME|GROUND"),
              std::string::npos);
    TearDown();
    SetUp();
  }
}

TEST_F(SlideShowEnd, EscapeAndAReadErrorEndTheShowWithTheDrawingAndHistoryBack) {
  const struct Case {
    const char* what;
    std::string lastLine;
    std::int64_t escapeMs;
  } cases[] = {
      {"escape on the other drawing", picture(1), 500},
      {"escape on a picture", picture(1), 1500},
      {"a line that cannot be read", std::string("BAD\0", 4), 60000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    escapeAt(c.escapeMs);
    play(script("YSH#SHOW.TXT",
                {"~~TI=100", store("OTHER") + "|GROUND", picture(1), c.lastLine, picture(2)}));
    EXPECT_EQ(lines(), 2);
    EXPECT_EQ(Slideshow_Player_Active(), 0);
    EXPECT_EQ(Slideshow_State.pictureListMode, 0);
    expectHistoryAsBefore();
    TearDown();
    SetUp();
  }
}

TEST_F(SlideShowEnd, TheShowIsFullScreenUnlessNoUpdateScreenKeepsTheLayout) {
  const struct Case {
    int noUpdateScreen;
    int modeDuring;
  } cases[] = {{0, 5}, {1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noUpdateScreen);
    Misc_Options.NO_UPDATESCREEN = c.noUpdateScreen;
    int seen = -1;
    at(500, [&seen](Slide_Show&) { seen = get_toolbar_mode(); });
    play(script("YSH#SHOW.TXT", {"~~TI=100", picture(1)}));
    EXPECT_EQ(seen, c.modeDuring);
    EXPECT_EQ(get_toolbar_mode(), 0);
    TearDown();
    SetUp();
  }
}

}  // namespace
