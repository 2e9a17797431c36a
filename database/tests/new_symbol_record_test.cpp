// The new, empty symbol record that pictures and images fill: it takes the
// current attributes, and the attributes given in place of them.
#include "database/new_symbol_record.h"

#include <gtest/gtest.h>

#include "database/entities.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/journal_fixture.h"
#include "exchange/dxf_converters.h"
#include "graphics/pen_state.h"

namespace {
namespace sym = yv::symbol;

// New_Symbol_With_Attrs changes the current attributes as well as the record, so the whole
// Pen_State is saved before each test and put back afterwards. Pen 2 and colour 1 are the starting
// values that a -1 must leave in force.
class NewSymbolWithAttrs : public yv::test::FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    saved_ = Pen_State;
    Pen_State.currentPen = 2;
    Pen_State.colourCode = 1;
    Pen_State.lineStyleCode = 0;
  }
  void TearDown() override {
    Pen_State = saved_;
    FreshJournal::TearDown();
  }
  static Symbol_Record record(int n) {
    Load_Symbol(n);
    return Current.symbol.rec;
  }
  Pen_State_Record saved_;
};

TEST_F(NewSymbolWithAttrs, GivenAttributesBecomeCurrentAndGoIntoTheRecord) {
  // The rows run in order on one drawing state: the pen 2 and colour 1 wanted by the second row
  // hold only because no earlier row gave others.
  struct Case {
    int layer, pen, colour;
    int wantLayer, wantPen, wantColour;
  } cases[] = {
      {-1, -1, -1, 0, 2, 1},  // all current
      {4, -1, -1, 4, 2, 1},   // a layer
      {-1, 7, 3, 0, 7, 3},    // pen and colour
      {5, 9, 2, 5, 9, 2},     // all three
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layer << " " << c.pen << " " << c.colour);
    const int before = Current_Layer();
    New_Symbol_With_Attrs(c.layer, c.pen, c.colour, -1);
    const int n = Current.symbol.numberLoaded;
    ASSERT_GT(n, 0);
    EXPECT_EQ(Pen_State.currentPen, c.wantPen);
    EXPECT_EQ(Pen_State.colourCode, c.wantColour);
    // A layer given by one row stays current for the next. The third row gives -1 after layer 4
    // was set, so it expects 4, and its wantLayer of 0 is not used.
    const int layer = c.layer == -1 ? before : c.wantLayer;
    EXPECT_EQ(Current_Layer(), layer);
    const Symbol_Record r = record(n);
    EXPECT_EQ(r.w[sym::kLayer], Dxf_Layer_Word(layer, c.wantColour));
    EXPECT_EQ(r.w[sym::kStyle], Dxf_Style_Word());
    EXPECT_EQ(r.w[sym::kCode], 0);
  }
}

}  // namespace
