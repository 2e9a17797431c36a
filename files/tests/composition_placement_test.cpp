// Placing sub-drawings on the sheet: a sub-drawing that cannot be read
// leaves the composition as it was and the placing goes on; the extent
// read for the placing is the sub-drawing's; the choices after a placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/messages.h"
#include "database/composition_command.h"
#include "database/entity_class.h"
#include "database/sub_drawing_table.h"
#include "files/drawing_chain.h"
#include "files/drawing_entities.h"
#include "files/sub_drawing_entry.h"
#include "files/tests/cleared_drawing.h"
#include "files/tests/composition_fixture.h"
#include "gui/dialog_script.h"
#include "shell/start_records.h"

namespace {

using namespace yv::composition;
using yv::test::placeSubDrawing;

constexpr const char* kStore = "PLANS.DTA";

// True when a text window line contains message n. The text is trimmed on the right and searched
// as a substring, so padding or words added around it do not matter.
bool shown(int n) {
  const std::string t(yv::trimmedRight(yv::messageText(n)));
  for (const std::string& line : yv::textWindowLines())
    if (line.find(t) != std::string::npos) return true;
  return false;
}

// Gives each test a sheet store and a second store holding one readable and one unreadable
// sub-drawing. The paper table is global, so it is swapped for a small known one and put back in
// TearDown.
class CompositionPlacement : public yv::test::CompositionStore {
 protected:
  void SetUp() override {
    startWithStore("SHEET.DTA");
    Sub_Drawing_Table.homeFolder = path("");
    savedPapers_ = Paper_Table;
    Paper_Table = Paper_Table_Record();
    // Entries are filled from index 1, so listLength 2 covers entries 1 and 2.
    Paper_Table.entry[1].name = yv::fixedField("A4", 8);
    Paper_Table.entry[1].first[0] = Paper_Table.entry[1].second[0] = 297.0;
    Paper_Table.entry[1].first[1] = Paper_Table.entry[1].second[1] = 210.0;
    Paper_Table.entry[2].name = yv::fixedField("OWN", 8);
    Paper_Table.listLength = 2;
    makeStore(path(kStore));
    // A box 60 by 40 from (10, 5) as BOX, and a chain that is no drawing.
    writeEntryWith(path(kStore), "BOX", [] {
      // The box is built in the global drawing itself, so that must be empty first or leftovers
      // would be saved with it.
      yv::test::clearDrawingForFiles();
      int st = 0;
      const double corners[4][2] = {{10, 5}, {70, 5}, {70, 45}, {10, 45}};
      int p[4];
      for (int i = 0; i < 4; ++i)
        p[i] = yv::drawing::newPointRecord(corners[i][0], corners[i][1], 0, st);
      // The remainder closes the outline: for i = 3 the line runs from p[3] back to p[0].
      for (int i = 0; i < 4; ++i) yv::drawing::newLineRecord(p[i], p[(i + 1) % 4], 3, 1, st);
      Write_Drawing_U(st, 1);
      EXPECT_EQ(st, 0);
    });
    // The entry exists under its name, so the failure comes from reading its contents and not from
    // looking it up.
    writeEntry(path(kStore), "BROKEN", {970, -5, 123456789, 7, 7, 7});
    // Empties the drawing of the box's points and lines, since the tests expect counts of zero.
    yv::test::clearDrawingForFiles();
  }
  void TearDown() override {
    Paper_Table = savedPapers_;
    yv::test::CompositionStore::TearDown();
  }
  Paper_Table_Record savedPapers_;
};

TEST_F(CompositionPlacement, TheExtentIsTheSubDrawingsAndTheDrawingStaysEmpty) {
  placeSubDrawing(1, kStore, "BOX", 0, 0.0, 0.0, 0.0);
  Sub_Drawing_Table.count = 1;
  yv::sub_drawing::Placement_Extent e;
  // Starts at a value that is not success, so a call that never sets it fails the test.
  int status = -1;
  yv::sub_drawing::readPlacementExtent(1, e, status);
  ASSERT_EQ(status, 0);
  // The order is largest x, smallest x, largest y, smallest y: 10 + 60 = 70 and 5 + 40 = 45.
  EXPECT_DOUBLE_EQ(e.extents[0], 70.0);
  EXPECT_DOUBLE_EQ(e.extents[1], 10.0);
  EXPECT_DOUBLE_EQ(e.extents[2], 45.0);
  EXPECT_DOUBLE_EQ(e.extents[3], 5.0);
  EXPECT_GT(e.ownScale, 0.0);
  // The box has four points and four lines; zero shows that none of them stayed in the drawing.
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), 0);
  EXPECT_EQ(Drawing_Counts.highest(yv::kLineClass), 0);
}

TEST_F(CompositionPlacement, ASubDrawingThatCannotBeReadLeavesTheCountAndGoesOn) {
  struct Case {
    const char* store;
    const char* name;
  } cases[] = {
      {kStore, "BROKEN"},   // a chain that is no drawing
      {kStore, "ATTIC"},    // no such sub-drawing
      {"NONE.DTA", "BOX"},  // no such store
  };
  for (const Case& c : cases) {
    // Must come before the paper code and the placement are set, as they are fields of the table
    // being reset.
    yv::composition::resetTable();
    yv::clearTextWindowLines();
    yv::test::clearDialogScript();
    Sub_Drawing_Table.paperCode = "A4  ";
    // The remembered store and name of the next placement.
    placeSubDrawing(1, path(c.store), c.name, 0, 0.0, 0.0, 0.0);
    Place_Sub_Drawings(-1);
    // Slot 1 was filled beforehand, but it counts as a placement only once count includes it.
    EXPECT_EQ(Sub_Drawing_Table.count, 0) << c.name;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.name;
  }
  // Placed directly, the unreadable one says so with its name and fails.
  yv::composition::resetTable();
  yv::clearTextWindowLines();
  placeSubDrawing(1, path(kStore), "BROKEN", 0, 0.0, 0.0, 0.0);
  // Place_Sub_Drawing is called directly here, so the test itself counts the placement.
  Sub_Drawing_Table.count = 1;
  double values[3] = {0.0, 0.0, 0.0};
  int status = 0, view = 0;
  const double sheet[4] = {}, factors[2] = {1.0, 1.0};
  Place_Sub_Drawing(sheet, factors, values, 1, 0, status, 1, view);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(shown(397));
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), 0);
}

TEST_F(CompositionPlacement, TheChoiceAfterAPlacementOffersAnotherOrARepositioning) {
  struct Case {
    int answer;  // the choice the user takes, 0 the list closed
    int choice;
  } cases[] = {{1, kPlaceAnother}, {2, kRepositionOne}, {0, 0}};
  for (const Case& c : cases) {
    yv::test::clearDialogScript();
    std::vector<std::string> texts;
    // Queued ahead of the choice so that the texts are copied while the list is still open. The
    // lambda holds a reference, so texts must outlive the placementChoice call.
    yv::test::lookAtDialog([&texts](int row) { texts = yv::test::textsShown(row); });
    yv::test::chooseInDialog(c.answer);
    EXPECT_EQ(placementChoice(), c.choice) << c.answer;
    // Both queued steps, the look and the choice, must have been used up.
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    const auto has = [&texts](const char* t) {
      for (const std::string& s : texts)
        if (s.find(t) != std::string::npos) return true;
      return false;
    };
    EXPECT_TRUE(has("Place another sub-drawing")) << c.answer;
    EXPECT_TRUE(has("Reposition a sub-drawing")) << c.answer;
  }
}

}  // namespace
