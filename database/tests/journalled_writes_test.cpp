// Journalled writes that pair their records (symbol before images, texts
// before and after, point-word lists of curves and dimensions), the records
// kept out while an instance is being expanded, the culling switches and
// the layer names of the message catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/messages.h"
#include "console/text_buffers.h"
#include "database/culling_flags.h"
#include "database/extents.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/journal_records.h"
#include "database/text_store.h"
#include "database/work_arrays.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "geometry/view_records.h"
#include "graphics/world_coordinates.h"
#include "graphics/view_window.h"
#include "solids/facet_cache.h"
#include "symbols/symbol_services.h"

namespace {

using namespace yv;
using namespace yv::test;

class Journalled_Writes : public FreshJournal {
 protected:
  void TearDown() override {
    Reference_Symbol_State = Reference_Symbol_State_Record{0, 0, 0, 0, 0, 0};
    Display_State.symbolDrawMode = 0;
    FreshJournal::TearDown();
  }
  std::vector<int> curveWords(int n) {
    int count = 0;
    Get_Curve_Words(n, count);
    std::vector<int> out;
    for (int i = 1; i <= count; ++i) out.push_back(Get_Work_Int_1(i));
    return out;
  }
  static bool symbolLive(int n) {
    Load_Symbol(n);
    return Current.symbol.rec.w[symbol::kCode] != 0;
  }
  static bool curveLive(int n) {
    Load_Curve(n);
    return Current.curve.rec.w[curve::kStyle] != curve::kFree;
  }
  static std::string symbolText(int n) {
    Load_Symbol(n);
    int length = 0, page = 0, offset = 0;
    Unpack_Text_Ref(Current.symbol.rec.w[symbol::kText], length, page, offset);
    if (length <= 0) return {};
    Get_Stored_Text(length, page, offset);
    return std::string(Text_Buffers.text.view().substr(0, static_cast<std::size_t>(length)));
  }
};

TEST_F(Journalled_Writes, OnlyTheExpansionOfAnInstanceIsKeptOutOfTheJournal) {
  struct Case {
    int level, expanding, symbolDrawMode;
    bool written;
  };
  // The level stays up for the rest of a command that drew an instance:
  // what the command stores afterwards is journalled.
  const Case cases[] = {
      {0, 0, 0, true}, {1, 0, 0, true}, {1, 1, 0, false}, {2, 1, 0, false}, {1, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.expanding << " " << c.symbolDrawMode);
    Reference_Symbol_State.level = c.level;
    Reference_Symbol_State.expanding = c.expanding;
    Display_State.symbolDrawMode = c.symbolDrawMode;
    const std::size_t before = journalEntries(path_).size();
    facetCacheStale() = 0;
    Journal_Step(0);
    const int p = makePoint(before + 1.0, 0.0);
    EXPECT_EQ(journalEntries(path_).size(), before + (c.written ? 1 : 0));
    EXPECT_EQ(facetCacheStale(), c.written ? 1 : 0);
    if (c.written) { EXPECT_EQ(journalEntries(path_).back().entity(), p); }
  }
}

TEST_F(Journalled_Writes, NewSymbolAfterABeforeImageIsJournalledAndTheChangeKeepsItsImage) {
  const int a = makeSymbol(0, 0, 7);
  Journal_Step(0);
  Load_Symbol(a);
  Put_Symbol_J(a, 2);                 // the before image of a
  const int b = makeSymbol(0, 0, 8);  // a new symbol in between
  Load_Symbol(a);
  Current.symbol.rec.w[symbol::kCode] = 9;
  Put_Symbol_J(a, 3);
  const auto entries = journalEntries(path_);
  ASSERT_GE(entries.size(), 2u);
  const Journal_Entry& created = entries[entries.size() - 2];
  const Journal_Entry& changed = entries.back();
  EXPECT_EQ(created.code(), 501);
  EXPECT_EQ(created.entity(), b);
  EXPECT_EQ(created.count(), 48);
  EXPECT_EQ(changed.code(), 505);
  EXPECT_EQ(changed.count(), 96);
  EXPECT_EQ(changed.data(1 + symbol::kCode), 7);  // a's image before, not b's
  EXPECT_EQ(changed.data(49 + symbol::kCode), 9);

  Undo_Steps(1);
  EXPECT_FALSE(symbolLive(b));
  Load_Symbol(a);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kCode], 7);
  Redo_Steps(1);
  EXPECT_TRUE(symbolLive(b));
  Load_Symbol(a);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kCode], 9);
}

TEST_F(Journalled_Writes, TextBeforeAndAfterAreUndoneAndRedoneEachByItsOwnRecord) {
  struct Case {
    const char* before;
    const char* after;
    int beforeWords, afterWords;
  };
  const Case cases[] = {{"", "NEW TEXT", 2, 3}, {"OLD", "", 2, 2}, {"ABCDEFGHI", "XY", 4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    const int n = makeSymbol(0, 0, 1);
    const int lb = static_cast<int>(std::string(c.before).size());
    const int la = static_cast<int>(std::string(c.after).size());
    Journal.off = 1;
    Store_Text_J(n, 0, c.before, lb);
    Journal.off = 0;
    Journal_Step(0);
    Store_Text_J(n, 1, c.before, lb);
    Store_Text_J(n, 0, c.after, la);
    const auto entries = journalEntries(path_);
    const Journal_Entry& old = entries[entries.size() - 2];
    EXPECT_EQ(old.code(), 508);
    EXPECT_EQ(old.count(), c.beforeWords);
    EXPECT_EQ(old.data(1), lb);
    EXPECT_EQ(entries.back().code(), 509);
    EXPECT_EQ(entries.back().count(), c.afterWords);
    EXPECT_EQ(symbolText(n), c.after);
    Undo_Steps(1);
    EXPECT_EQ(symbolText(n), c.before);
    Redo_Steps(1);
    EXPECT_EQ(symbolText(n), c.after);
  }
}

TEST_F(Journalled_Writes, ShorterCurveListLeavesNoOldWordsAndUndoBringsThemBack) {
  const int p1 = makePoint(0, 0), p2 = makePoint(1, 0), p3 = makePoint(2, 0), p4 = makePoint(3, 0);
  const int n = makeCurve({p1, p2, p3, p4});
  const int word = kCurveWordBase + n;
  Journal_Step(0);
  int count = 0;
  Put_Curve_Words_J(n, count, 2);
  EXPECT_EQ(count, 4);
  Remove_Point_Refs(1, &p3, word);
  Remove_Point_Refs(1, &p4, word);
  const int shorter[2] = {p1, p2};
  Store_Curve_Words(n, shorter, 2);
  Put_Curve_Words_J(n, count, 3);
  EXPECT_EQ(count, 2);
  const auto entries = journalEntries(path_);
  EXPECT_EQ(entries[entries.size() - 2].code(), 306);
  EXPECT_EQ(entries[entries.size() - 2].count(), 4);
  EXPECT_EQ(entries.back().code(), 307);
  EXPECT_EQ(entries.back().count(), 2);
  EXPECT_EQ(curveWords(n), (std::vector<int>{p1, p2}));

  Undo_Steps(1);
  EXPECT_TRUE(curveLive(n));
  EXPECT_EQ(curveWords(n), (std::vector<int>{p1, p2, p3, p4}));
  EXPECT_TRUE(chainHas(p4, word));
  Redo_Steps(1);
  EXPECT_EQ(curveWords(n), (std::vector<int>{p1, p2}));
  EXPECT_FALSE(chainHas(p3, word));
  EXPECT_FALSE(chainHas(p4, word));
  EXPECT_TRUE(chainHas(p1, word));
}

TEST_F(Journalled_Writes, DimensionPointWordsSwitchBetweenTheOldAndTheNewList) {
  const int a = makePoint(0, 0), b = makePoint(4, 0), c = makePoint(2, 2), d = makePoint(2, 5);
  const int n = makeDimension(a, b, {c});
  const int word = kDimensionWordBase + n;
  Journal_Step(0);
  Load_Dimension(n);
  Put_Dimension_J(n, 2);
  // The command moves the dimension's third point from c to d.
  const int list[4] = {1, c, 1, d};
  Journal.off = 1;
  Put_Dimension_Words_J(n, 2, 4, list);
  Journal.off = 0;
  Load_Dimension(n);
  Put_Dimension_Words_J(n, 0, 4, list);
  const Journal_Entry e = journalEntries(path_).back();
  EXPECT_EQ(e.code(), 707);
  EXPECT_EQ(e.count(), 58 + 4);
  EXPECT_EQ(e.data(59), 1);
  EXPECT_EQ(e.data(62), d);
  EXPECT_TRUE(chainHas(d, word));
  EXPECT_FALSE(chainHas(c, word));

  Undo_Steps(1);
  EXPECT_TRUE(chainHas(c, word));
  EXPECT_FALSE(chainHas(d, word));
  EXPECT_TRUE(chainHas(a, word));
  EXPECT_EQ(chainOf(n + Chains.dimensionOffset), (std::vector<int>{c}));
  Redo_Steps(1);
  EXPECT_TRUE(chainHas(d, word));
  EXPECT_FALSE(chainHas(c, word));
  EXPECT_TRUE(chainHas(b, word));
  EXPECT_EQ(chainOf(n + Chains.dimensionOffset), (std::vector<int>{d}));
}

class Culling : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    saved_ = View_Window_State;
    switches_ = Draw_Switches;
    mode_ = View_Mode.mode;
    View_Mode.mode = 0;
    View_Window_State.areaKind = area_kind::kNone;
    View_Window_State.worldXMin = 0.0;
    View_Window_State.worldXMax = 100.0;
    View_Window_State.worldYMin = 0.0;
    View_Window_State.worldYMax = 50.0;
    View3D_State.drawing3D = 0;
  }
  void TearDown() override {
    View_Window_State = saved_;
    Draw_Switches = switches_;
    View_Mode.mode = mode_;
  }
  View_Window_Record saved_{};
  Draw_Switches_Record switches_{};
  int mode_ = 0;
};

TEST_F(Culling, SwitchesFollowWhereTheModelLiesInTheView) {
  struct Case {
    const char* name;
    bool empty;
    double xMax, xMin, yMax, yMin;
    int outOfLimits, noCulling;
    int drawAll, penStep;  // expected
  };
  const Case cases[] = {
      {"inside", false, 90, 10, 40, 10, 0, 0, 1, 1},
      {"inside beyond the limits keeps the pen step", false, 90, 10, 40, 10, 1, 0, 1, 7},
      {"partly", false, 150, 10, 40, 10, 0, 0, 0, 0},
      {"outside", false, 250, 150, 40, 10, 0, 0, 0, 0},
      {"culling off keeps the switches", false, 90, 10, 40, 10, 0, 1, 7, 7},
      {"empty drawing", true, 0, 0, 0, 0, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double box[6];
    Reset_Extents_3D(box);
    if (!c.empty) {
      Extend_Extents_3D(box, c.xMin, c.yMin, 0.0);
      Extend_Extents_3D(box, c.xMax, c.yMax, 0.0);
    }
    setModelExtents(box);
    Draw_Switches.drawWithoutWindowTest = Draw_Switches.penStep = Draw_Switches.penStepCopy = 7;
    Draw_Switches.outOfLimits = c.outOfLimits;
    Draw_Switches.noCulling = c.noCulling;
    Set_Culling_Flags();
    EXPECT_EQ(Draw_Switches.drawWithoutWindowTest, c.drawAll);
    EXPECT_EQ(Draw_Switches.penStep, c.penStep);
    EXPECT_EQ(Draw_Switches.penStepCopy, Draw_Switches.penStep);
  }
}

class Layer_Texts : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    resetLayerTable();
    connectLayerText();
  }
};

TEST_F(Layer_Texts, CatalogueShowsTheDrawingLayersInNameOrderWithTheirState) {
  constexpr int kFirstDrawingLayer = 10001;
  for (const char* name : {"WALLS", "DOORS"}) {
    std::string field = fixedField(name, 32);
    int number = -7;
    Define_Layer(number, field, -1, -1, -1, 1, 0);
  }
  std::string doors = fixedField("DOORS", 32);
  Set_Layer_State_By_Name(doors, 0);
  int count = 0, position = 0;
  Build_Layer_List(count, position);
  std::vector<std::string> shown;
  for (int i = 0; i < count; ++i) {
    std::string text(kMessageLength, ' ');
    Message_Text(kFirstDrawingLayer + i, text);
    EXPECT_EQ(text.size(), static_cast<std::size_t>(kMessageLength));
    shown.emplace_back(trimmedRight(text));
  }
  ASSERT_GE(shown.size(), 3u);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "(-)DOORS"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "WALLS"), shown.end());
  // Name order: DOORS before WALLS.
  EXPECT_LT(std::find(shown.begin(), shown.end(), "(-)DOORS"),
            std::find(shown.begin(), shown.end(), "WALLS"));
}

}  // namespace
