// Bitmap symbols placed from the picture name in text slot 1, the switch
// of their pictures' display, and the new symbol record they fill.
#include "links/bitmap_symbols.h"

#include <gtest/gtest.h>

#include <string>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/journal_fixture.h"
#include "database/new_symbol_record.h"
#include "geometry/drawing_scale.h"
#include "graphics/attribute_words.h"
#include "shell/text_slots.h"
#include "symbols/symbol_classes.h"

namespace {
namespace sym = yv::symbol;
namespace bs = yv::bitmap_symbols;

// Works through global records: New_Symbol_With_Attrs reserves an empty record and leaves it
// current, Place_Bitmap_Symbol fills that record from text slot 1 and the drawing scales, and
// Bitmap_Display_Mode_Word gives its number in lastCreated. The tests then read the stored words
// back or ask for a drawing. The scales and the display mode outlive a test, so SetUp clears the
// mode and TearDown both scales.
class BitmapSymbols : public yv::test::FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    Bitmap_Display_Mode_Word = Bitmap_Display_Mode_Record{};
  }
  void TearDown() override {
    Drawing_Scale_Common = Drawing_Scale_Common_Record{};
    FreshJournal::TearDown();
  }
  // Returns a copy, but makes symbol n the current one on the way, so a number wanted from Current
  // must be taken before the call.
  static Symbol_Record record(int n) {
    Load_Symbol(n);
    return Current.symbol.rec;
  }
};

TEST_F(BitmapSymbols, ANewRecordHoldsTheCurrentAttributesAndStaysLoaded) {
  const int before = Drawing_Counts.inUse(yv::kSymbolClass);
  New_Symbol_With_Attrs(-1, -1, -1, -1);
  const int n = Current.symbol.numberLoaded;
  ASSERT_GT(n, 0);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kSymbolClass), before + 1);
  int style = 0, layer = 0;
  Current_Attribute_Word(style, layer);
  const Symbol_Record r = record(n);
  EXPECT_EQ(r.w[sym::kStyle], style);
  EXPECT_EQ(Layer_Of_Word(r.w[sym::kLayer]), Current_Layer());
  EXPECT_EQ(r.w[sym::kCode], 0) << "empty until it is filled";
  EXPECT_EQ(r.w[sym::kText], 0);
}

TEST_F(BitmapSymbols, APlacedPictureBecomesABitmapSymbolOfItsSize) {
  // The stored size is the given 30 by 20 times baseScale / drawingScale unless kSizeAsGiven is
  // set: 1/2 gives 15 by 10, 4/2 gives 60 by 40. kNotDrawn leaves the size alone.
  const struct {
    int flags;
    double baseScale, drawingScale;
    double width, height;  // stored
  } cases[] = {
      {0, 1.0, 1.0, 30.0, 20.0},
      {0, 1.0, 2.0, 15.0, 10.0},  // scaled by base / drawing scale
      {bs::kSizeAsGiven, 1.0, 2.0, 30.0, 20.0},
      {bs::kNotDrawn, 4.0, 2.0, 60.0, 40.0},
      {bs::kSizeAsGiven | bs::kNotDrawn, 4.0, 2.0, 30.0, 20.0},
  };
  const std::string name = "/pictures/PLAN.BMP";
  double x = 5.0;  // each apart: an exact copy of a symbol would be dropped
  for (const auto& c : cases) {
    x += 100.0;
    Drawing_Scale_Common.baseScale = c.baseScale;
    Drawing_Scale_Common.drawingScale = c.drawingScale;
    Set_Text_Slot(1, name, static_cast<int>(name.size()));
    // Opened before the record is reserved, so that one undo takes back both the reservation and
    // the filling.
    Journal_Step(0);
    New_Symbol_With_Attrs(-1, -1, -1, -1);
    const int reserved = Current.symbol.numberLoaded;
    ASSERT_GT(reserved, 0);
    Place_Bitmap_Symbol(x, 7.0, 30.0, 20.0, 300, 200, 0, c.flags, 0, 0.0, 0);
    EXPECT_EQ(Bitmap_Display_Mode_Word.lastCreated, reserved) << c.flags;
    const Symbol_Record r = record(reserved);
    EXPECT_EQ(r.w[sym::kCode], sym::kBitmapCode);
    EXPECT_EQ(yv::symbolText(reserved), name);
    EXPECT_EQ(r.dbl(sym::kPosition), x);
    EXPECT_EQ(r.dbl(sym::kPosition + 2), 7.0);
    // For a bitmap symbol the width lies in the kHeight field and the height in kWidthRatio,
    // whatever the field names say.
    EXPECT_DOUBLE_EQ(r.dbl(sym::kHeight), c.width) << c.flags << " " << c.drawingScale;
    EXPECT_DOUBLE_EQ(r.dbl(sym::kWidthRatio), c.height) << c.flags << " " << c.drawingScale;
    // The 300 and 200 are stored as passed, untouched by the scales.
    EXPECT_EQ(r.dbl(44), 300.0);
    EXPECT_EQ(r.dbl(46), 200.0);
  }
  // Each placement is an undo step of its own.
  Undo_Steps(1);
  EXPECT_EQ(record(Bitmap_Display_Mode_Word.lastCreated).w[sym::kCode], 0);
}

TEST_F(BitmapSymbols, TheToggleSwitchesPicturesOnlyWhileTheDisplayIsOn) {
  // A toggle swaps 1 and 2 but leaves 0 at 0; a plain mode number is taken over as asked.
  const struct {
    int from, asked, to;
  } cases[] = {{0, bs::kToggle, 0}, {1, bs::kToggle, 2}, {2, bs::kToggle, 1},
               {2, 0, 0},           {0, 1, 1},           {1, 2, 2}};
  for (const auto& c : cases) {
    Bitmap_Display_Mode_Word.mode = c.from;
    Set_Bitmap_Display_Mode(c.asked);
    EXPECT_EQ(Bitmap_Display_Mode_Word.mode, c.to) << c.from << " " << c.asked;
  }
}

TEST_F(BitmapSymbols, TheLinkDisplayKeepsTheBaseScaleAndDrawsPictures) {
  Drawing_Scale_Common.baseScale = 50.0;
  Start_Bitmap_Link_Display();
  EXPECT_EQ(Bitmap_Display_Mode_Word.mode, bs::kPicturesDrawn);
  EXPECT_EQ(Bitmap_Display_Mode_Word.referenceScale, 50.0);
}

TEST_F(BitmapSymbols, NothingIsDrawnWhilePicturesAreOff) {
  const std::string name = "/pictures/PLAN.BMP";
  Set_Text_Slot(1, name, static_cast<int>(name.size()));
  New_Symbol_With_Attrs(-1, -1, -1, -1);
  Place_Bitmap_Symbol(0.0, 0.0, 10.0, 10.0, 10, 10, 0, bs::kNotDrawn, 0, 0.0, 0);
  // Set after the placement, so that the drawing call finds mode 1 whatever the placement left
  // there.
  Bitmap_Display_Mode_Word.mode = 1;
  EXPECT_FALSE(Draw_Link_Bitmap_Symbol(Bitmap_Display_Mode_Word.lastCreated));
}

}  // namespace
