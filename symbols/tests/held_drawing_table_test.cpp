// The held-drawing table: keys (upper case, held apart by a viewport clip,
// compared whole), the states a lookup sets, the display list joined to the
// entry, and the entry written back at the end of an instance.
#include <gtest/gtest.h>

#include <string>

#include "database/held_drawings.h"
#include "display/appear_symbols.h"
#include "display/display_state.h"
#include "symbols/held_drawing_table.h"
#include "symbols/symbol_instances.h"
#include "symbols/symbol_services.h"
#include "symbols/viewport_clip.h"

namespace {

namespace hs = yv::held_state;

class HeldDrawingTable : public ::testing::Test {
 protected:
  void SetUp() override { Release_Held_Drawing(0); }
  void TearDown() override {
    Viewport_Clip_State = Viewport_Clip_State_Record{};
    Display_State.symbolDrawMode = 0;
    Appear_State.styleWord = yv::appear::kNoStyle;
    Reference_Symbol_State.level = 0;
    Instance_Draw_State.nested = 0;
    Display_List_State.items = nullptr;
    Display_List_State.count = 0;
    Release_Held_Drawing(0);
  }
  // The state and index of a lookup with use 1; the instance ends at once.
  static std::pair<int, int> draw(const std::string& key) {
    int index = -5;
    Find_Held_Drawing(key, index, 1);
    const std::pair<int, int> seen{Held_Drawing_Current.state, index};
    Store_Held_Drawing_Entry();
    Held_Drawing_Current.state = hs::kNone;
    return seen;
  }
  static int entryOf(const std::string& key) {
    int index = -5;
    Find_Held_Drawing(key, index, 0);
    return index;
  }
};

TEST_F(HeldDrawingTable, KeysGiveOneEntryPerReference) {
  const std::string longKey(250, 'P');
  struct Case {
    const char* what;
    std::string first, second;
    int clipSecond;  // the viewport symbol clipping the second draw, 0 none
    bool shared;
  } cases[] = {
      {"the same reference", "D.DTA|PLAN", "D.DTA|PLAN", 0, true},
      {"upper and lower case", "d.dta|plan", "D.DTA|PLAN", 0, true},
      {"trailing blanks", "D.DTA|PLAN", "D.DTA|PLAN     ", 0, true},
      {"another entry", "D.DTA|PLAN", "D.DTA|ELEVATION", 0, false},
      {"shown in viewport 12", "D.DTA|PLAN", "D.DTA|PLAN", 12, false},
      // Characters beyond the 240th take part in the comparison.
      {"differing only at character 246", longKey.substr(0, 245) + "A",
       longKey.substr(0, 245) + "B", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Release_Held_Drawing(0);
    EXPECT_EQ(draw(c.first), std::make_pair(hs::kNew, 0));
    Viewport_Clip_State.clipDepth = c.clipSecond != 0 ? 1 : 0;
    Viewport_Clip_State.clipSymbolNumber = c.clipSecond;
    const std::pair<int, int> second = draw(c.second);
    Viewport_Clip_State = Viewport_Clip_State_Record{};
    EXPECT_EQ(second,
              c.shared ? std::make_pair(hs::kFoundWithList, 1) : std::make_pair(hs::kNew, 0));
    EXPECT_EQ(Held_Drawings.count, c.shared ? 1 : 2);
  }
}

TEST_F(HeldDrawingTable, AClippedDrawingIsHeldUnderTheKeyWithTheClippingSymbol) {
  Viewport_Clip_State.clipDepth = 1;
  Viewport_Clip_State.clipSymbolNumber = 12;
  draw("d.dta|plan   ");
  Viewport_Clip_State = Viewport_Clip_State_Record{};
  EXPECT_EQ(entryOf("D.DTA|PLAN_12"), 1);
  EXPECT_EQ(entryOf("D.DTA|PLAN"), 0);
  EXPECT_EQ(std::string(yv::trimmedRight(Held_Drawing_Current.lastKey.view())), "D.DTA|PLAN_12");
}

TEST_F(HeldDrawingTable, ALookupForASaveNeitherCreatesNorChangesTheState) {
  EXPECT_EQ(entryOf("D.DTA|PLAN"), 0);
  EXPECT_EQ(Held_Drawings.count, 0);
  draw("D.DTA|PLAN");
  draw("D.DTA|OTHER");
  Held_Drawing_Current.state = hs::kNone;
  EXPECT_EQ(entryOf("d.dta|other"), 2);
  EXPECT_EQ(Held_Drawing_Current.state, hs::kNone);
}

TEST_F(HeldDrawingTable, NothingIsHeldWhileUnpackingAnAppearingOrANestedInstance) {
  struct Case {
    const char* what;
    int drawMode, appearStyle, level, nested;
  } cases[] = {
      {"unpacking", 1, yv::appear::kNoStyle, 0, 0},
      {"an appear attribute in force", 0, 4, 0, 0},
      {"nested in a recorded instance", 0, yv::appear::kNoStyle, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Display_State.symbolDrawMode = c.drawMode;
    Appear_State.styleWord = c.appearStyle;
    Reference_Symbol_State.level = c.level;
    Instance_Draw_State.nested = c.nested;
    Held_Drawing_Current.state = hs::kNew;
    int index = -5;
    Find_Held_Drawing("D.DTA|PLAN", index, 1);
    EXPECT_EQ(Held_Drawing_Current.state, hs::kNone);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Held_Drawings.count, 0);
    TearDown();
  }
}

TEST_F(HeldDrawingTable, TheDrawRecordsIntoTheEntrysListAndAReleaseRecordsAfresh) {
  int index = 0;
  Find_Held_Drawing("D.DTA|PLAN", index, 1);
  ASSERT_EQ(Held_Drawing_Current.state, hs::kNew);
  ASSERT_NE(Held_Drawing_Current.displayList, nullptr);
  ASSERT_NE(Held_Drawing_Current.recordCopy, nullptr);
  EXPECT_EQ(Display_List_State.items, Held_Drawing_Current.displayList);
  Record_Display_Item(101, 1.0, 2.0, 0.0);
  Record_Display_Item(102, 3.0, 4.0, 0.0);
  Held_Drawing_Current.recordCount = 3;  // as the reader counts the records it copied
  Store_Held_Drawing_Entry();
  EXPECT_EQ(Display_List_State.items, nullptr) << "the list is closed with the instance";
  EXPECT_EQ(Held_Drawing_Current.itemCount, 2);
  Store_Handle list = Held_Drawing_Current.displayList;

  Held_Drawing_Current.state = hs::kNone;
  Find_Held_Drawing("D.DTA|PLAN", index, 1);
  EXPECT_EQ(Held_Drawing_Current.state, hs::kFoundWithList);
  EXPECT_EQ(Held_Drawing_Current.displayList, list);
  EXPECT_EQ(Held_Drawing_Current.heldRecords, 3);
  EXPECT_EQ(Held_Drawing_Current.recordCount, 0) << "the copy is read from its start";
  EXPECT_EQ(Display_List_State.items, nullptr) << "a replay records nothing";

  Release_Held_Drawing(1);
  Held_Drawing_Current.state = hs::kNone;
  Find_Held_Drawing("D.DTA|PLAN", index, 1);
  EXPECT_EQ(Held_Drawing_Current.state, hs::kFoundWithoutList);
  EXPECT_EQ(index, 1);
  EXPECT_NE(Held_Drawing_Current.displayList, nullptr) << "a new list to record into";
  EXPECT_EQ(Display_List_State.items, Held_Drawing_Current.displayList);
  EXPECT_EQ(Display_List_State.count, 0);
  EXPECT_EQ(Held_Drawing_Current.heldRecords, 3) << "the record copy stays";
  Store_Held_Drawing_Entry();
}

TEST_F(HeldDrawingTable, ClearingTheTableForgetsTheLastKey) {
  draw("D.DTA|PLAN");
  draw("D.DTA|PLAN");
  EXPECT_EQ(Held_Drawing_Current.lastEntry, 1);
  Release_Held_Drawing(0);
  draw("D.DTA|OTHER");  // entry 1 of the new table
  EXPECT_EQ(draw("D.DTA|PLAN"), std::make_pair(hs::kNew, 0))
      << "the old key named entry 1 of the table cleared";
  EXPECT_EQ(Held_Drawings.count, 2);
}

TEST_F(HeldDrawingTable, ReleasingAnEntryClosesTheListBeingRecordedIntoIt) {
  for (int n : {1, 0}) {
    SCOPED_TRACE(n);
    int index = 0;
    Find_Held_Drawing("D.DTA|PLAN", index, 1);
    ASSERT_NE(Display_List_State.items, nullptr);
    Release_Held_Drawing(n);
    EXPECT_EQ(Display_List_State.items, nullptr) << "no item may go to the freed store";
    Record_Display_Item(101, 1.0, 2.0, 3.0);
    EXPECT_EQ(Display_List_State.count, 0);
    Release_Held_Drawing(0);
  }
}

}  // namespace
