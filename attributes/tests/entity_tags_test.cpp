// Tags are the entity flag of the layer word: set and cleared by class,
// shown or hidden by the display's filter, undone as a change of the layer
// word, and saved and loaded with the drawing.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "attributes/entity_tags.h"
#include "database/clear_drawing.h"
#include "database/entity_class.h"
#include "database/entity_refs.h"
#include "database/journal.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_fixture.h"
#include "database/visibility.h"
#include "shell/tests/store_round_trip.h"

namespace {

using namespace yv;
using namespace yv::test;

// Builds a small drawing with two lines and one each of circle, curve, symbol and dimension on
// three shared points, then sets, clears, filters, undoes and reloads tags on it. Most tests walk
// all(), which pairs each entity with its class, because the tag calls take a class and a number.
// The display mode is set back to ignored before the base tear-down, so a filter chosen in one
// test does not hide entities in the next.
class EntityTags : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    const int a = makePoint(10, 10), b = makePoint(60, 10), c = makePoint(30, 40);
    line_ = makeLine(a, b);
    otherLine_ = makeLine(b, c);
    circle_ = makeCircle(c, a);
    curve_ = makeCurve({a, b, c});
    symbol_ = makeSymbol(a);
    dimension_ = makeDimension(a, b);
  }
  void TearDown() override {
    Set_Tag_Display_Mode(tags::kIgnored);
    PickTest::TearDown();
  }
  // Two lines are listed so that clearing by class has to reach more than one entity of a class.
  std::vector<std::pair<int, int>> all() const {
    return {{kLineClass, line_},   {kLineClass, otherLine_}, {kCircleClass, circle_},
            {kCurveClass, curve_}, {kSymbolClass, symbol_},  {kDimensionClass, dimension_}};
  }
  void tagAll() const {
    for (const auto& [cls, n] : all()) Set_Entity_Tag(cls, n);
  }
  int line_ = 0, otherLine_ = 0, circle_ = 0, curve_ = 0, symbol_ = 0, dimension_ = 0;
};

TEST_F(EntityTags, ATagIsTheEntityFlag) {
  for (const auto& [cls, n] : all()) {
    SCOPED_TRACE(cls);
    // A newly made entity has no tag, so the value read after setting it really comes from the
    // call.
    EXPECT_EQ(Entity_Tagged(cls, n), 0);
    Set_Entity_Tag(cls, n);
    EXPECT_EQ(Entity_Tagged(cls, n), 1);
    EXPECT_EQ(Get_Entity_Flag_Of(cls, n), 1);
  }
  // A flag the database set reads as a tag.
  Set_Flag_Line(otherLine_, 0);
  EXPECT_EQ(Entity_Tagged(kLineClass, otherLine_), 0);
  Set_Flag_Line(otherLine_, 1);
  EXPECT_EQ(Entity_Tagged(kLineClass, otherLine_), 1);
}

TEST_F(EntityTags, ClearingTakesTheClassesOfTheMask) {
  // The mask has one bit per class, and bits combine: 2 clears both lines and nothing else, while
  // 32 | 64 clears symbols and dimensions in one call.
  struct Case {
    int mask;
    std::vector<int> clearedClasses;
  } cases[] = {
      {2, {kLineClass}},
      {4, {kCircleClass}},
      {8, {kCurveClass}},
      {32 | 64, {kSymbolClass, kDimensionClass}},
      {tags::kClearEveryClass,
       {kLineClass, kCircleClass, kCurveClass, kSymbolClass, kDimensionClass}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    // Tagging everything again undoes the clearing of the previous case, so each mask starts from
    // a fully tagged drawing.
    tagAll();
    Clear_All_Tags(c.mask);
    for (const auto& [cls, n] : all()) {
      const bool cleared = std::find(c.clearedClasses.begin(), c.clearedClasses.end(), cls) !=
                           c.clearedClasses.end();
      EXPECT_EQ(Entity_Tagged(cls, n), cleared ? 0 : 1) << cls << " " << n;
    }
  }
}

TEST_F(EntityTags, TheDisplayModeShowsOrHidesTaggedEntities) {
  Set_Entity_Tag(kLineClass, line_);
  // Only line_ is tagged. Showing only tagged entities hides otherLine_, suppressing tagged ones
  // hides line_, and ignoring tags hides neither.
  struct Case {
    int mode;
    bool taggedHidden, untaggedHidden;
  } cases[] = {{tags::kOnlyTagged, false, true},
               {tags::kSuppressed, true, false},
               {tags::kIgnored, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Set_Tag_Display_Mode(c.mode);
    EXPECT_EQ(Tag_Display_Mode(), c.mode);
    EXPECT_EQ(Is_Entity_Hidden(kLineClass, line_) != 0, c.taggedHidden);
    EXPECT_EQ(Is_Entity_Hidden(kLineClass, otherLine_) != 0, c.untaggedHidden);
  }
}

TEST_F(EntityTags, UndoTakesATagBackAndRedoSetsItAgain) {
  for (const auto& [cls, n] : all()) {
    SCOPED_TRACE(cls);
    // A new step is opened before the change so that undoing one step takes back this tag and not
    // an earlier entity's.
    Journal_Step(0);
    Set_Entity_Tag(cls, n);
    Undo_Steps(1);
    EXPECT_EQ(Entity_Tagged(cls, n), 0);
    Redo_Steps(1);
    EXPECT_EQ(Entity_Tagged(cls, n), 1);
  }
  // The redo in the loop has left every entity tagged. Clearing them all is one step, so a single
  // undo must bring all six tags back.
  Journal_Step(0);
  Clear_All_Tags(tags::kClearEveryClass);
  Undo_Steps(1);
  for (const auto& [cls, n] : all()) EXPECT_EQ(Entity_Tagged(cls, n), 1) << cls;
}

TEST_F(EntityTags, TagsAreSavedAndLoadedWithTheDrawing) {
  const std::filesystem::path before = std::filesystem::current_path();
  // The store is named without a path, so the working directory is moved to the test's own
  // directory for saving and reading.
  std::filesystem::current_path(dir_);
  Set_Entity_Tag(kLineClass, otherLine_);
  Set_Entity_Tag(kCurveClass, curve_);
  ASSERT_EQ(frametest::saveDrawingToNewStore("TAGS.DTA", "PICTURE"), 0);
  // The drawing is emptied in between, so the tags checked below can only have come from the
  // store, under the same entity numbers.
  Clear_Drawing(clear::kFull);
  ASSERT_GE(frametest::readDrawingFromStore("TAGS.DTA", "PICTURE"), 0);
  std::filesystem::current_path(before);
  EXPECT_EQ(Entity_Tagged(kLineClass, line_), 0);
  EXPECT_EQ(Entity_Tagged(kLineClass, otherLine_), 1);
  EXPECT_EQ(Entity_Tagged(kCurveClass, curve_), 1);
  EXPECT_EQ(Entity_Tagged(kDimensionClass, dimension_), 0);
}

}  // namespace
