// Rearranging a plain album page: compaction's two options, the grid put
// back by a second compaction, the pages refused, exchanges with a picture
// and with an empty cell, a picture copied into a placeholder; each command
// one undo step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/symbol_text.h"
#include "links/album_page.h"
#include "links/album_rearrangement.h"
#include "links/tests/placed_album_fixture.h"

namespace {

using albumtest::Picture;
using albumtest::PlacedAlbum;
using albumtest::Spot;
using yv::test::clickStep;

constexpr int kTooManySymbols = 4380, kNoAlbum = 3748, kFramedPage = 3749;

// Three rows: the top one full, the middle one with a hole in its middle
// column, the bottom one a single picture; every picture 150 by 100 with
// its name label 8 below it.
class ThreeRowPage : public PlacedAlbum {
 protected:
  void SetUp() override {
    PlacedAlbum::SetUp();
    a_ = place({"A", 1, 3});
    b_ = place({"B", 2, 3});
    c_ = place({"C", 3, 3});
    d_ = place({"D", 1, 2});
    e_ = place({"E", 3, 2});
    f_ = place({"F", 2, 1});
    title_ = title(235, 525);
    grid_ = spots();
    Journal_Step(0);
  }
  int a_ = 0, b_ = 0, c_ = 0, d_ = 0, e_ = 0, f_ = 0, title_ = 0;
  std::vector<Spot> grid_;
};

TEST(AlbumCellFit, APictureIsFittedIntoThe150SquareKeepingItsShape) {
  const struct {
    double w, h;
    double px, py, width, height;
  } cases[] = {
      {300, 200, 10, 45, 150, 100},   // landscape: full width, centred up and down
      {200, 400, 47.5, 20, 75, 150},  // portrait: full height, centred across
      {100, 100, 10, 20, 150, 150},   // square
      {0, 0, 10, 20, 150, 150},       // no size known: the whole cell
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    double px = 0, py = 0, width = 0, height = 0;
    Fit_Picture_In_Cell(10, 20, c.w, c.h, px, py, width, height);
    EXPECT_DOUBLE_EQ(px, c.px);
    EXPECT_DOUBLE_EQ(py, c.py);
    EXPECT_DOUBLE_EQ(width, c.width);
    EXPECT_DOUBLE_EQ(height, c.height);
  }
}

TEST_F(PlacedAlbum, AGroupIsThePictureWithItsOwnLabelsAndLinksOnly) {
  const int one = place({"IMG1", 1, 1, 300, 200, true, true, "IMG1.TXT"});
  const int ten = place({"IMG10", 2, 1, 300, 200, true, true});
  const std::vector<Spot> before = spots();
  double bottom = 0;
  Album_Group_Bottom(one, "IMG1##", 4, bottom);
  EXPECT_DOUBLE_EQ(bottom, 55 - 16) << "its time label, not another picture's";
  Album_Group_Bottom(one, "NONE##", 4, bottom);
  EXPECT_DOUBLE_EQ(bottom, 9999);
  Move_Album_Group(one, "IMG1##", 4, 5, -7);
  const std::vector<Spot> after = spots();
  for (int n = 1; n <= static_cast<int>(after.size()); ++n) {
    const bool moved = n < ten;  // IMG1, its two labels and its document link
    EXPECT_DOUBLE_EQ(after[n - 1].x, before[n - 1].x + (moved ? 5 : 0)) << n;
    EXPECT_DOUBLE_EQ(after[n - 1].y, before[n - 1].y + (moved ? -7 : 0)) << n;
  }
}

TEST_F(PlacedAlbum, TheStateOfTheDrawingComesFromTheFirstShownTaggedPicture) {
  const struct {
    const char* what;
    std::vector<std::string> tags;  // of the pictures, in order
    int hiddenFirst;                // the first picture's layer hidden
    int state, a4, frames;
    double cellHeight;
  } cases[] = {
      {"no picture", {}, 0, yv::album_state::kNoAlbum, 0, 0, 150},
      {"a plain page", {"P1##", "P2##"}, 0, yv::album_state::kNoAlbum, 0, 0, 150},
      {"a compacted page", {"P1##", "P2#C"}, 0, yv::album_state::kCompacted, 0, 0, 150},
      {"a framed page of three", {"P1#T"}, 0, yv::album_state::kFramed, 0, 1, 40},
      {"a framed A4 page", {"P1#P"}, 0, yv::album_state::kFramed, 1, 1, 34},
      {"a hidden framed picture", {"P1#T", "P2#C"}, 1, yv::album_state::kCompacted, 0, 0, 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearPickDrawing();
    yv::resetLayerTable();
    Set_Layer_State_Word(1, 1);
    Album_Page_Options.flags[yv::album::kA4] = 1;
    Album_Page_Options.frames = 1;
    int column = 0;
    for (const std::string& tag : c.tags) {
      const int n = place({tag.substr(0, 2), ++column, 1}, 3);
      attribute(n, 1, tag);
      if (column == 1 && c.hiddenFirst != 0) {
        Load_Symbol(n);
        Current.symbol.rec.w[yv::symbol::kCode] = -Current.symbol.rec.w[yv::symbol::kCode];
        Put_Symbol(n);
      }
    }
    EXPECT_EQ(Album_State_Of_Drawing(), c.state);
    EXPECT_EQ(Album_Page_Options.flags[yv::album::kA4], c.a4);
    EXPECT_EQ(Album_Page_Options.frames, c.frames);
    EXPECT_DOUBLE_EQ(Album_Layout.cellHeight, c.cellHeight);
  }
}

// Rows 2 and 3 come down 62 and 124 so that 10 units separate each row
// from the row below; spread rows share their free width evenly, a full
// row is centred 10 apart.
TEST_F(ThreeRowPage, CompactionMovesRowsTogetherAndSpreadsOrCentresThem) {
  const double third = 170.0 / 3.0;
  const struct {
    const char* what;
    std::vector<int> toggled;  // check boxes clicked (both start ticked)
    Spot a, d, e, f, title;
  } cases[] = {
      {"rows together", {2}, {0, 291}, {0, 173}, {320, 173}, {160, 55}, {235, 401}},
      {"spread rows", {1}, {0, 415}, {third, 235}, {150 + 2 * third, 235}, {155, 55}, {235, 525}},
      {"both", {}, {0, 291}, {third, 173}, {150 + 2 * third, 173}, {155, 55}, {235, 401}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Album_Compaction_Options = Album_Compaction_Options_Record{};
    Album_Run_State.compacted = 0;
    answerOptions(c.toggled);
    Compact_Album_Command();
    const struct {
      int n;
      Spot expected;
    } checks[] = {{a_, c.a}, {d_, c.d}, {e_, c.e}, {f_, c.f}, {title_, c.title}};
    for (const auto& k : checks) {
      EXPECT_NEAR(spot(k.n).x, k.expected.x, 1e-9) << "symbol " << k.n;
      EXPECT_NEAR(spot(k.n).y, k.expected.y, 1e-9) << "symbol " << k.n;
    }
    // E's name label went with it.
    EXPECT_NEAR(spot(e_ + 1).x, spot(e_).x + 75, 1e-9);
    EXPECT_NEAR(spot(e_ + 1).y, spot(e_).y - 8, 1e-9);
    EXPECT_EQ(attributeOf(d_, 1), "D#C");
    EXPECT_EQ(Album_Run_State.compacted, 1);
    // One undo step takes the whole compaction back.
    Undo_Steps(1);
    expectSpots(grid_);
    EXPECT_EQ(attributeOf(d_, 1), "D##");
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
}

TEST_F(ThreeRowPage, TheLastAnswersOfTheOptionsAreAskedNextAndACancelChangesNothing) {
  answerOptions({1});
  Compact_Album_Command();
  EXPECT_EQ(Album_Compaction_Options.answers[0], 0);
  EXPECT_EQ(Album_Compaction_Options.answers[1], 1);
  Undo_Steps(1);
  Album_Run_State.compacted = 0;
  cancelOptions();
  Journal.sequence = 77;
  Compact_Album_Command();
  expectSpots(grid_);
  EXPECT_EQ(Album_Run_State.compacted, 0);
  EXPECT_EQ(Journal.sequence, 77) << "no undo step";
}

TEST_F(ThreeRowPage, ASecondCompactionAsksAndPutsThePicturesBackOnTheirGrid) {
  answerOptions({});
  Compact_Album_Command();
  const std::vector<Spot> compacted = spots();
  // No: the page stays compacted.
  answerNo();
  Compact_Album_Command();
  expectSpots(compacted);
  EXPECT_EQ(attributeOf(a_, 1), "A#C");
  // Yes: every group back in its cell, the title above the grid.
  answerYes();
  Compact_Album_Command();
  expectSpots(grid_);
  EXPECT_EQ(attributeOf(a_, 1), "A##");
  EXPECT_EQ(Album_Run_State.compacted, 0);
  EXPECT_EQ(Album_State_Of_Drawing(), yv::album_state::kNoAlbum);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // The restoration is one undo step of its own.
  Undo_Steps(1);
  expectSpots(compacted);
}

// Refused: nothing moves, the page is not marked compacted and no undo
// step is opened.
TEST_F(PlacedAlbum, CompactionRefusesWithoutAnAlbumOnAFramedPageAndOnABigDrawing) {
  const struct {
    const char* what;
    int albumMade;
    const char* tag;
    int extraSymbols;
    bool asked;
    int message;
  } cases[] = {
      {"no album made", 0, "A##", 0, false, kNoAlbum},
      {"a framed page", 1, "A#T", 0, false, kFramedPage},
      {"more than 400 symbols", 1, "A##", 400, true, kTooManySymbols},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearPickDrawing();
    yv::clearTextWindowLines();
    Album_Run_State = Album_Run_State_Record{};
    Album_Run_State.albumMade = c.albumMade;
    const int a = place({"A", 1, 2}, 2);
    place({"B", 2, 1}, 2);
    attribute(a, 1, c.tag);
    for (int i = 0; i < c.extraSymbols; ++i) text("X", 900, 700, a);
    const std::vector<Spot> before = spots();
    if (c.asked) answerOptions({});
    Journal.sequence = 77;
    Compact_Album_Command();
    expectSpots(before);
    EXPECT_EQ(Album_Run_State.compacted, 0);
    EXPECT_EQ(Journal.sequence, 77) << "no undo step";
    EXPECT_EQ(timesShown(c.message), 1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
}

TEST_F(ThreeRowPage, AnExchangeSwapsTwoPicturesOrMovesOneIntoAnEmptyCell) {
  const struct {
    const char* what;
    Spot pick, target;
    int moved, other;  // the picked picture and the one it meets (0 none)
    Spot movedTo, otherTo;
    int movedCell, otherCell;
    int changed;  // symbols that moved: the pictures with their labels
  } cases[] = {
      {"with a picture",
       {75, 465},
       {395, 465},
       a_,
       c_,
       {320, 415},
       {0, 415},
       10031003,
       10031001,
       4},
      {"with an empty cell", {235, 465}, {75, 100}, b_, 0, {0, 55}, {}, 10011001, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clicks({clickStep(c.pick.x, c.pick.y), clickStep(c.target.x, c.target.y)});
    Swap_Album_Pictures_Command();
    EXPECT_EQ(yv::test::Pick_Script::stepsLeft(), 0);
    EXPECT_DOUBLE_EQ(spot(c.moved).x, c.movedTo.x);
    EXPECT_DOUBLE_EQ(spot(c.moved).y, c.movedTo.y);
    EXPECT_DOUBLE_EQ(spot(c.moved + 1).x, c.movedTo.x + 75) << "its label goes with it";
    EXPECT_EQ(attributeOf(c.moved, 2), std::to_string(c.movedCell));
    if (c.other != 0) {
      EXPECT_DOUBLE_EQ(spot(c.other).x, c.otherTo.x);
      EXPECT_DOUBLE_EQ(spot(c.other).y, c.otherTo.y);
      EXPECT_EQ(attributeOf(c.other, 2), std::to_string(c.otherCell));
    }
    const std::vector<Spot> now = spots();
    int changed = 0;
    for (std::size_t i = 0; i < now.size(); ++i)
      changed += now[i].x != grid_[i].x || now[i].y != grid_[i].y;
    EXPECT_EQ(changed, c.changed) << "everything else stays";
    // One undo step puts the pair back.
    Undo_Steps(1);
    expectSpots(grid_);
    yv::test::Pick_Script::stop();
  }
}

TEST_F(ThreeRowPage, OnACompactedPageTheExchangeAsksFirst) {
  attribute(a_, 1, "A#C");
  answerNo();
  clicks({clickStep(75, 465), clickStep(395, 465)});
  Swap_Album_Pictures_Command();
  EXPECT_EQ(yv::test::Pick_Script::stepsLeft(), 2) << "no pick after the answer no";
  expectSpots(grid_);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

// On a compacted page the pictures stand where compaction put them: an
// exchange swaps their insertion points and needs a picture at the target.
TEST_F(ThreeRowPage, OnACompactedPageTwoPicturesSwapTheirPlaces) {
  for (int n : {a_, b_, c_, d_, e_, f_}) {
    const std::string tag = attributeOf(n, 1);
    attribute(n, 1, tag.substr(0, tag.size() - 1) + "C");
  }
  Move_Album_Group(c_, "C#C", 1, 5, -7);
  const std::vector<Spot> before = spots();
  yv::clearTextWindowLines();
  answerYes();
  clicks({clickStep(75, 465), clickStep(75, 100),     // no picture there: said so
          clickStep(75, 465), clickStep(400, 460)});  // C, where it now stands
  Swap_Album_Pictures_Command();
  EXPECT_EQ(yv::test::Pick_Script::stepsLeft(), 0);
  EXPECT_EQ(timesShown(3747), 1);
  EXPECT_DOUBLE_EQ(spot(a_).x, 325);
  EXPECT_DOUBLE_EQ(spot(a_).y, 408);
  EXPECT_DOUBLE_EQ(spot(c_).x, 0);
  EXPECT_DOUBLE_EQ(spot(c_).y, 415);
  EXPECT_DOUBLE_EQ(spot(c_ + 1).x, 75) << "its label goes with it";
  EXPECT_EQ(attributeOf(a_, 2), "10031003");
  EXPECT_EQ(attributeOf(c_, 2), "10031001");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  Undo_Steps(1);
  expectSpots(before);
}

// On a framed page the exchanges end with the offer to copy a picture into
// the page's placeholder.
TEST_F(PlacedAlbum, TheExchangesOfAFramedPageEndWithTheReplacementQuestion) {
  const int n = place({"A", 1, 1}, 3);
  attribute(n, 1, "A#T");
  std::string asked;
  yv::test::lookAtDialog([&](int row) {
    for (const std::string& t : yv::test::textsShown(row)) asked += t + "|";
  });
  answerNo();
  clicks({});  // the pick is ended at once
  Swap_Album_Pictures_Command();
  EXPECT_NE(asked.find(yv::messageUsed(3758)), std::string::npos) << asked;
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(yv::test::Pick_Script::unscriptedWaits(), 1) << "no pick after the answer no";
}

TEST_F(ThreeRowPage, APickedPictureIsCopiedIntoTheFirstPlaceholder) {
  const int plain = text("$$REPLACE$$", 800, 700, a_);
  const int holder = text("$$REPLACE$$OLD.JPG", 800, 650, a_);
  const int second = text("$$REPLACE$$SECOND.JPG", 800, 600, a_);
  const std::string file = yv::symbolText(c_);
  const struct {
    const char* what;
    int mode;
    bool yes;
    std::string expected;
  } cases[] = {
      {"asked first, answered no", 1, false, "$$REPLACE$$OLD.JPG"},
      {"asked first, answered yes", 1, true, "$$REPLACE$$" + file},
      {"not asked", 0, false, "$$REPLACE$$" + file},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.mode == 1) (c.yes ? answerYes() : answerNo());
    clicks({clickStep(395, 465)});
    Replace_Album_Picture(c.mode);
    EXPECT_EQ(yv::symbolText(holder), c.expected);
    EXPECT_EQ(yv::symbolText(plain), "$$REPLACE$$") << "no picture name: not a placeholder";
    EXPECT_EQ(yv::symbolText(second), "$$REPLACE$$SECOND.JPG") << "only the first";
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    if (c.expected != "$$REPLACE$$OLD.JPG") {
      Undo_Steps(1);
      EXPECT_EQ(yv::symbolText(holder), "$$REPLACE$$OLD.JPG");
    }
    yv::test::Pick_Script::stop();
  }
}

}  // namespace
