// Viewport layer lists: which layers a list names and how (flag words, the
// order, purged layers), its start and end marks within attributes 31 to
// 120, the list read back by the viewport drawing, and Define View Port
// with a curve clicked and layers switched in the layer list: one undo step,
// the drawing's own layers back afterwards, nothing stored when the list is
// cancelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "attributes/viewport_layouts.h"
#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/paged_store.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "database/tests/curve_pick_fixture.h"
#include "database/visibility.h"
#include "gui/dialog_script.h"
#include "symbols/viewport_clip.h"

namespace {

namespace V = yv::viewport_layers;
std::string trim(const std::string& s) { return std::string(yv::trimmedRight(s)); }
constexpr int kOn = 1;
constexpr int kTooManyMessage = 4170, kNoReferenceMessage = 4171;

class ViewportLayerLists : public yv::test::CurvePickTest {
 protected:
  void SetUp() override {
    CurvePickTest::SetUp();
    startDialogs();
    for (int cls = 1; cls <= 8; ++cls) NGA_Index.base[cls] = yv::nga::kBases[cls];
    NGA_Index.nextFree = NGA_Index.firstOverflow = yv::nga::kFirstOverflow;
    // A long list fills more than the text page held in memory.
    int status = 0;
    Recreate_Store(Text_Store.store, yv::text_ref::kPageChars, 4, status);
    ASSERT_EQ(status, 0);
    Text_Store.bufferPage = Text_Store.fillPage = yv::text_ref::kFirstPage;
    Text_Store.fillOffset = 0;
    Text_Store.dirty = 0;
    Set_Layer_State_Word(1, kOn);  // BASIC
    curve_ = curveThrough({{20, 50}, {120, 50}});
    ASSERT_EQ(Is_Entity_Hidden(yv::kCurveClass, curve_), 0);
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    Free_Store(Text_Store.store);
    CurvePickTest::TearDown();
  }
  static int layer(const std::string& name, int state = kOn) {
    std::string field = yv::fixedField(name, 32);
    Find_Or_Add_Layer(field, 1);
    const int n = Find_Layer(field, 0);
    Set_Layer_State_Word(n, state);
    return n;
  }
  static std::string entry(const std::string& flag, const std::string& name) {
    return flag + "," + yv::fixedField(name, 32);
  }
  // Attribute code of the entity as Get_NGA gives it: its length and text.
  static std::pair<int, std::string> attribute(int kind, int n, int code) {
    std::string text;
    int length = 0;
    Get_NGA(kind, n, code, text, length);
    return {length, text.substr(0, static_cast<std::size_t>(length))};
  }
  // The values from attribute 31 up to and with the end mark, trimmed.
  static std::vector<std::string> list(int kind, int n) {
    std::vector<std::string> values;
    for (int code = V::kStartCode; code <= 130; ++code) {
      const auto [length, text] = attribute(kind, n, code);
      if (length == 0) break;
      EXPECT_EQ(length, V::kValueLength) << "attribute " << code;
      values.push_back(trim(text));
      if (text.starts_with(V::kEnd)) break;
    }
    return values;
  }
  static std::vector<std::string> marked(std::vector<std::string> entries) {
    entries.insert(entries.begin(), std::string(V::kStart));
    entries.push_back(std::string(V::kEnd));
    return entries;
  }
  static std::vector<int> states(int from, int to) {
    std::vector<int> s;
    for (int n = from; n <= to; ++n) s.push_back(Layer_Table.state[n]);
    return s;
  }
  int curve_ = 0;
};

TEST_F(ViewportLayerLists, FlagWordsZeroAndTwoToTenAreListedInLayerOrder) {
  struct Case {
    const char* name;
    int flag;
    bool listed;
  } cases[] = {
      {"OFF", 0, true},  {"ON", 1, false},      {"BACKOFF", 2, true}, {"BACKON", 3, true},
      {"TEN", 10, true}, {"ELEVEN", 11, false}, {"MINUS", -1, false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    layer(c.name, c.flag);
    if (!c.listed) continue;
    char digits[4];
    std::snprintf(digits, sizeof digits, "%3d", c.flag);
    expected.push_back(trim(entry(digits, c.name)));
  }
  Write_Viewport_Layer_List(yv::kCurveClass, curve_);
  EXPECT_EQ(list(yv::kCurveClass, curve_), marked(expected));
  EXPECT_EQ(attribute(yv::kCurveClass, curve_, 33).second, entry("  2", "BACKOFF"))
      << "the name keeps its 32 characters";
}

TEST_F(ViewportLayerLists, APurgedLayerIsNotListed) {
  layer("KEPT", 0);
  const int gone = layer("GONE", 0);
  layer("LAST", 0);
  Layer_Table.slot[gone] = 0;
  Write_Viewport_Layer_List(yv::kCurveClass, curve_);
  EXPECT_EQ(list(yv::kCurveClass, curve_),
            marked({trim(entry("  0", "KEPT")), trim(entry("  0", "LAST"))}));
}

TEST_F(ViewportLayerLists, WithEveryLayerOnTheListHoldsTheMarksAlone) {
  layer("WALLS");
  const int symbol = yv::test::makeSymbol(yv::test::makePoint(5, 5));
  // The list is read back only from an entity that shows.
  ASSERT_EQ(Is_Entity_Hidden(75, symbol), 0);
  Write_Viewport_Layer_List(yv::kSymbolClass, symbol);
  EXPECT_EQ(list(yv::kSymbolClass, symbol), marked({}));
  EXPECT_EQ(attribute(yv::kSymbolClass, symbol, 32).second, yv::fixedField("VP_LAY_END", 36));
}

TEST_F(ViewportLayerLists, AHundredLayersFillTheAttributesUpTo119AndTheEndIs120) {
  for (int i = 1; i <= 100; ++i) layer("L" + std::to_string(1000 + i), 0);
  Write_Viewport_Layer_List(yv::kCurveClass, curve_);
  const std::vector<std::string> values = list(yv::kCurveClass, curve_);
  ASSERT_EQ(values.size(), 90u);  // the start, 88 entries, the end
  EXPECT_EQ(values[1], "  0,L1001");
  EXPECT_EQ(attribute(yv::kCurveClass, curve_, 119).second, entry("  0", "L1088"));
  EXPECT_EQ(attribute(yv::kCurveClass, curve_, 120).second, yv::fixedField("VP_LAY_END", 36));
  EXPECT_EQ(attribute(yv::kCurveClass, curve_, 121).first, 0);
  // The twelve layers left out would show in the viewport: the user is told.
  EXPECT_EQ(timesShown(kTooManyMessage), 1);
}

TEST_F(ViewportLayerLists, AShorterListLeavesTheAttributesBeyondItsEnd) {
  for (const char* name : {"A", "B", "C"}) layer(name, 0);
  Write_Viewport_Layer_List(yv::kCurveClass, curve_);
  Set_Layer_State_Word(Find_Layer(yv::fixedField("B", 32), 0), kOn);
  Set_Layer_State_Word(Find_Layer(yv::fixedField("C", 32), 0), kOn);
  Write_Viewport_Layer_List(yv::kCurveClass, curve_);
  EXPECT_EQ(list(yv::kCurveClass, curve_), marked({"  0,A"}));
  EXPECT_EQ(attribute(yv::kCurveClass, curve_, 35).second, yv::fixedField("VP_LAY_END", 36));
  EXPECT_EQ(timesShown(kTooManyMessage), 0);
}

TEST_F(ViewportLayerLists, TheViewportDrawingReadsTheListBack) {
  const int walls = layer("WALLS"), doors = layer("DOORS", 0), roof = layer("ROOF", 2);
  Write_Viewport_Layer_List(yv::kCurveClass, curve_);
  for (int n : {walls, doors, roof}) Set_Layer_State_Word(n, kOn);
  Session_Flags.viewportLayers = 1;
  Read_Curve_Viewport_Layers(curve_);
  EXPECT_EQ(Layer_Table.state[walls], kOn);
  EXPECT_EQ(Layer_Table.state[doors], 0);
  EXPECT_EQ(Layer_Table.state[roof], 2);
}

// BASIC, DOORS and WALLS sorted: the list's lines 1 and 2 switch every
// layer, line 4 is DOORS and line 5 WALLS.
constexpr int kDoorsLine = 4, kWallsLine = 5;

TEST_F(ViewportLayerLists, DefineViewPortStoresTheLayersSwitchedInTheListAndGivesTheDrawingItsOwn) {
  const int doors = layer("DOORS"), walls = layer("WALLS", 0);
  const std::vector<int> before = states(1, walls);
  clickAt(70, 51);
  yv::test::chooseInDialog(kDoorsLine);              // DOORS off
  yv::test::chooseInDialog(kWallsLine);              // WALLS on
  yv::test::clickInDialog(yv::prompt_form::kThird);  // Close
  clickAt(70, 51, kRight);                           // the end of the picks
  Define_Viewport_Layers();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(list(yv::kCurveClass, curve_), marked({"  0,DOORS"}));
  EXPECT_EQ(states(1, walls), before) << "the drawing's layers are its own again";
  EXPECT_EQ(Layer_Table.state[doors], kOn);

  Undo_Steps(1);
  EXPECT_EQ(attribute(yv::kCurveClass, curve_, V::kStartCode).first, 0)
      << "one undo step takes the whole list away";
  EXPECT_EQ(attribute(yv::kCurveClass, curve_, V::kFirstEntryCode).first, 0);
}

TEST_F(ViewportLayerLists, EachPickedCurveTakesItsOwnListUntilThePickEnds) {
  layer("DOORS");
  const int walls = layer("WALLS");
  const int other = curveThrough({{20, 80}, {120, 80}});
  clickAt(70, 51);
  yv::test::chooseInDialog(kDoorsLine);
  yv::test::clickInDialog(yv::prompt_form::kThird);
  clickAt(70, 81);
  yv::test::chooseInDialog(kWallsLine);
  yv::test::clickInDialog(yv::prompt_form::kThird);
  clickAt(70, 51, kRight);
  Define_Viewport_Layers();
  EXPECT_EQ(list(yv::kCurveClass, curve_), marked({"  0,DOORS"}));
  EXPECT_EQ(list(yv::kCurveClass, other), marked({"  0,WALLS"}))
      << "the second list starts from the drawing's layers, not the first list's";
  EXPECT_EQ(Layer_Table.state[walls], kOn);
}

TEST_F(ViewportLayerLists, ACancelledListStoresNothingAndGivesTheLayersBack) {
  const int doors = layer("DOORS");
  const int other = curveThrough({{20, 80}, {120, 80}});
  clickAt(70, 81);
  yv::test::chooseInDialog(kDoorsLine);
  yv::test::clickInDialog(yv::prompt_form::kThird);  // Close: the other curve's list
  clickAt(70, 51);
  yv::test::chooseInDialog(kDoorsLine);
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  clickAt(70, 51, kRight);
  Define_Viewport_Layers();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(attribute(yv::kCurveClass, curve_, V::kStartCode).first, 0);
  EXPECT_EQ(Layer_Table.state[doors], kOn);
  // The cancel left no undo step of its own: one undo takes the other
  // curve's list away.
  Undo_Steps(1);
  EXPECT_EQ(attribute(yv::kCurveClass, other, V::kStartCode).first, 0);
}

TEST_F(ViewportLayerLists, WithoutAReferenceSymbolTheRefsymFormEndsAtOnce) {
  layer("DOORS");
  Define_Refsym_Layers();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Layer_Table.count, 2);
  EXPECT_EQ(timesShown(kNoReferenceMessage), 1) << "the user is told why nothing happens";
}

}  // namespace
