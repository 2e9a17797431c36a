// Replaying a held drawing's display list: what was recorded is drawn
// again; every item code does its part; pens switched off, pen tests and
// layers skip what they cover; the list ends at item 0, at 999 or at the
// first unused item; the instance's flags are cleared afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "database/held_drawings.h"
#include "database/layers.h"
#include "database/pens.h"
#include "display/arc_drawing.h"
#include "display/entity_drawing.h"
#include "graphics/terminators.h"
#include "display/display_state.h"
#include "display/pen_substitution.h"
#include "display/transform_stack.h"
#include "files/pen_colour_table.h"
#include "graphics/dash_position.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_attributes.h"
#include "symbols/display_list_codes.h"
#include "symbols/display_list_replay.h"
#include "symbols/held_drawing_recording.h"
#include "symbols/held_drawing_table.h"
#include "symbols/symbol_instances.h"
#include "symbols/symbol_services.h"
#include "symbols/tests/stroke_font_fixture.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"

namespace {

using namespace strokefont;
using yv::test::deviceCalls;
using yv::test::Piece;

// The arguments of Replay_Display_List in call order. The variables are changed by the call: the
// int flags other than single come back as 0. A caller that needs its values afterwards must
// therefore pass a copy.
struct Flags {
  int single = 0, penLock = 0, thin = 0, colourLock = 0, own = 0, substitution = 0;
  double dash = 1.0;
};

// Tests share one held entry, named "D.DTA|PLAN". record() fills it, replay() finds it again and
// returns the pieces drawn. Much of what they touch is global state, so values a test sets outside
// the ones reset here have to be put back by the test itself.
class DisplayListReplay : public StrokeFontTest {
 protected:
  void SetUp() override {
    StrokeFontTest::SetUp();
    yv::test::onePixelPerUnitView(400, 300);
    Draw_Switches.entityVisible = 1;
    Compute_View_Window();
    Text_Settings.justification = 0;
    // The glyph is a move to (100, 0) and one stroke up to (100, 1000), so a drawn "I" counts as
    // exactly one piece.
    addCharacter('I', {moveWord(100, 0), word(100, 1000)}, 1000, 100, 0);
    yv::resetPenTables();
    Release_Held_Drawing(0);
    // Comes last, so that device calls made during the set-up are not counted as a test's drawing.
    deviceCalls().clear();
  }
  void TearDown() override {
    // A failed assertion can leave record() or a test early, with the recording switch or the held
    // state still set; both are cleared here so that the next test does not inherit them.
    Display_State.recording = 0;
    Held_Drawing_Current.state = yv::held_state::kNone;
    Instance_Draw_State = Instance_Draw_State_Record{};
    Reference_Symbol_State.viewportLayers = 0;
    Pen_Substitution = Pen_Substitution_Record{};
    yv::resetPenTables();
    Release_Held_Drawing(0);
    StrokeFontTest::TearDown();
  }
  // Opens a new held entry and records what body draws or gives.
  template <class Body>
  static void record(Body body) {
    int index = 0;
    // The last argument 1 lets the search make an entry when the name is not held yet.
    Find_Held_Drawing("D.DTA|PLAN", index, 1);
    // The name must not be held already: a test that records twice has to call
    // Release_Held_Drawing(0) in between, or the entry is found instead of being new and nothing
    // is recorded.
    ASSERT_EQ(Held_Drawing_Current.state, yv::held_state::kNew);
    Display_State.recording = 1;
    body();
    // Recording ends before the entry is stored, and the held state is dropped after that, so that
    // later drawing is neither recorded nor taken as part of this entry.
    Display_State.recording = 0;
    Store_Held_Drawing_Entry();
    Held_Drawing_Current.state = yv::held_state::kNone;
  }
  // Items given as they are, {code, a, b, c}.
  static void recordItems(const std::vector<std::vector<double>>& items) {
    record([&] {
      // Four numbers are read from each item without a check, so unused values must be written as
      // 0 and not left out.
      for (const auto& i : items) Record_Display_Item(static_cast<int>(i[0]), i[1], i[2], i[3]);
    });
  }
  // The pieces a replay of the entry draws.
  static std::vector<Piece> replay(Flags f = {}) {
    int index = 0;
    Find_Held_Drawing("D.DTA|PLAN", index, 1);
    // Fails when nothing was recorded before: the name would then be a new entry without a list.
    EXPECT_EQ(Held_Drawing_Current.state, yv::held_state::kFoundWithList);
    // Pieces are read from the device calls, so calls left from recording would otherwise be
    // counted as replayed.
    deviceCalls().clear();
    Replay_Display_List(f.single, f.penLock, f.thin, f.colourLock, f.own, f.substitution, f.dash);
    Held_Drawing_Current.state = yv::held_state::kNone;
    return pieces();
  }
};

TEST_F(DisplayListReplay, WhatWasDrawnIsDrawnAgainWithoutTheDrawing) {
  std::vector<Piece> drawn;
  record([&] {
    Move_To_XYZ(10, 10, 0);
    Draw_To(60, 10, 0);
    Draw_To(60, 40, 0);
    Set_Current_Pen(2);
    Move_To_3D(100, 100, 0);
    Draw_To_3D(150, 120, 0);
    double W = 0, H = 0;
    Text_Extent("II", 2, W, H);
    int status = yv::text_draw::kNeverInterrupt;
    Draw_Text_String("II", 2, 200, 150, 0.0, W, H, 0, status);
    // Lines are gathered into a polyline; without the flush, the last of them could be missing
    // from the pieces read next.
    flush_polyline();
    drawn = pieces();
  });
  // Two lines from (10, 10) over (60, 10) to (60, 40), one line from the 3D calls, and one stroke
  // for each "I" make five.
  ASSERT_EQ(drawn.size(), 5U) << "three lines and two strokes of text";
  EXPECT_EQ(replay(), drawn);
  // The second replay shows that the list is not used up and that the pen and position left by the
  // first do not change the result.
  EXPECT_EQ(replay(), drawn) << "and again";
}

TEST_F(DisplayListReplay, ArcsAndTerminatedLinesAreDrawnAgainAsRecorded) {
  struct Case {
    const char* what;
    std::function<void()> draw;
  } cases[] = {
      {"a full circle",
       [] {
         const double c[3] = {100, 100, 0}, s[3] = {140, 100, 0}, w[3] = {0, 0, 1};
         // Start and end are the same point s, so the sweep of a full turn is what tells the
         // circle from an empty arc.
         Draw_Arc_Geometry(0, 2 * 3.141592653589793, 1.0, c, s, s, w, 0, 0,
                           yv::arc::kDrawerPlaneCode);
       }},
      {"a quarter arc drawn reversed",
       [] {
         const double c[3] = {100, 100, 0}, s[3] = {140, 100, 0}, e[3] = {100, 140, 0},
                      w[3] = {0, 0, 1};
         // Here the sweep is 0.0 and the different end points s and e bound the quarter; the 1
         // before the plane code is the reversal.
         Draw_Arc_Geometry(0, 0.0, 1.0, c, s, e, w, 0, 1, yv::arc::kDrawerPlaneCode);
       }},
      {"a line with terminators", [] { Draw_Line_With_Terminators(10, 10, 0, 90, 40, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Release_Held_Drawing(0);
    std::vector<Piece> drawn;
    record([&] {
      // Cleared inside the recorded body because the calls of the previous case and its replay are
      // still in the list.
      deviceCalls().clear();
      c.draw();
      flush_polyline();
      drawn = pieces();
    });
    // Two empty lists would compare equal, so the case must have drawn something for the next
    // check to mean anything.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(replay(), drawn);
  }
}

TEST_F(DisplayListReplay, AFillIsBuiltFromItsVerticesAndFilled) {
  recordItems({{233, 10, 10, 0},
               {233, 60, 10, 0},
               {233, 60, 50, 0},
               {401, 3, 1, 0},
               {402, 0, 2 * 32, 0},
               {404, 0, 0, 0},
               {233, 0, 0, 0},
               {233, 5, 0, 0},
               {233, 5, 5, 0},
               {233, 0, 5, 0},
               {401, 4, 1, 0},
               {404, 0, 0, 0}});
  fills().clear();
  replay();
  ASSERT_EQ(fills().size(), 2U);
  EXPECT_EQ(fills()[0].size(), 3U);
  // Had the three vertices of the first fill been kept, this polygon would hold seven.
  EXPECT_EQ(fills()[1].size(), 4U) << "each fill starts a new polygon";
}

TEST_F(DisplayListReplay, EachCodeDoesItsPart) {
  struct Case {
    const char* what;
    std::vector<std::vector<double>> items;
    // Runs after replay() has returned, so it can test just what outlasts the replay: global
    // state, not pieces.
    std::function<bool()> done;  // read after the replay
  } cases[] = {
      {"330 the current pen", {{330, 5, 0, 0}}, [] { return Pen_State.lineStyleCode == 5; }},
      {"317 the background pen", {{317, 0, 0, 0}}, [] { return Pen_State.lineStyleCode == 8; }},
      {"314 the auxiliary code", {{314, 0x21, 0, 0}}, [] { return Pen_State.auxCode == 0x21; }},
      {"315 the colour code", {{315, 3, 0, 0}}, [] { return Pen_State.colourCode == 3; }},
      {"338 the style override", {{338, 1, 0, 0}}, [] { return Pen_State.styleOverride == 1; }},
      {"301 the line style", {{301, 4, 0, 0}}, [] { return Pen_State.lineStyleCode == 4; }},
      {"313 a style word",
       {{313, 3 * 32 + 2, 0, 0}},
       [] { return Pen_State.cachedDevice[0] == 3 * 32 + 2; }},
      {"291 and 292 the drawn extents",
       {{291, 9, 8, 7}, {292, 1, 2, 3}},
       [] {
         // Item 291 fills places 0 to 2 and item 292 places 3 to 5, giving 9, 8, 7, 1, 2, 3.
         const double* e = Instance_Draw_State.drawnExtents;
         return e[0] == 9 && e[1] == 8 && e[2] == 7 && e[3] == 1 && e[4] == 2 && e[5] == 3;
       }},
      {"372 the display factor",
       {{372, 2.5, 0, 0}},
       [] { return Drawing_Scale_Common.displayFactor == 2.5; }},
      {"129 the circle plane off",
       {{129, 0, 0, 0}},
       [] { return yv::transformPairOn(yv::transform::kCirclePair) == 0; }},
      {"127 a tilted circle plane with its record",
       {{127, 5, 5, 0}, {128, 0, 0, 90}},
       [] { return yv::transformPairOn(yv::transform::kCirclePair) == 1; }},
      {"157 a text plane with its two records",
       {{157, 5, 5, 0}, {158, 0, 0, 0}, {159, 0, 0, 90}},
       [] { return yv::transformPairOn(yv::transform::kTextPair) == 1; }},
      {"128 the dash position reset", {{128, 0, 0, 0}}, [] { return Dash_Position.x == 0.0; }},
      {"311 a pen by index", {{311, 4, 0, 0}}, [] { return Pen_State.currentPen == 4; }},
      {"312 a whole style",
       {{312, 3 * 32 + 1, 1, 2}},
       [] { return Pen_State.cachedDevice[0] == 3 * 32 + 1 && Pen_State.cachedDevice[1] == 2; }},
      {"316 the pen cache reset",
       {{313, 2 * 32, 0, 0}, {316, 0, 0, 0}},
       [] { return Pen_State.cachedDevice[0] == yv::kInvalidDeviceState; }},
      {"318 a special style", {{318, 26, 0, 0}}, [] { return Pen_State.lineStyleCode == 10; }},
      {"373 the pair for the styled lines",
       {{373, 0.5, 0.25, 0}},
       [] { return Replay_Pattern_Pair[0] == 0.5 && Replay_Pattern_Pair[1] == 0.25; }},
      {"351 noted only", {{351, 7, 0, 0}}, [] { return Pen_State.lineStyleCode == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Release_Held_Drawing(0);
    Pen_State.lineStyleCode = 0;
    Pen_State.auxCode = 0;
    Pen_State.styleOverride = 0;
    // The circle pair starts on because item 129 has to switch it off, the text pair starts off
    // because item 157 has to switch it on, and the dash position starts at 5 because item 128
    // alone has to bring it to 0.
    yv::transformPairOn(yv::transform::kCirclePair) = 1;
    yv::transformPairOn(yv::transform::kTextPair) = 0;
    Dash_Position.x = 5.0;
    recordItems(c.items);
    replay();
    EXPECT_TRUE(c.done());
    // Item 372 leaves 2.5 behind, which would otherwise carry over into the following cases and
    // tests.
    Drawing_Scale_Common.displayFactor = 1.0;
  }
  yv::transformPairOn(yv::transform::kCirclePair) = 0;
  yv::transformPairOn(yv::transform::kTextPair) = 0;
}

TEST_F(DisplayListReplay, ASinglePenInstanceKeepsItsPenAndStyle) {
  // The word of item 313 holds two halves: 0x21 above bit 16 and 3 * 32 + 2 = 98 below. In a
  // single-pen instance 98 reaches the device cache while 0x21 must not become the auxiliary code.
  recordItems({{301, 4, 0, 0}, {313, (0x21 << 16) + 3 * 32 + 2, 0, 0}});
  Pen_State.lineStyleCode = 1;
  Flags f;
  f.single = 1;
  replay(f);
  EXPECT_EQ(Pen_State.cachedDevice[0], 3 * 32 + 2) << "the style word without its high half";
  EXPECT_NE(Pen_State.auxCode, 0x21);
}

TEST_F(DisplayListReplay, SkippedGeometry) {
  const std::vector<double> line1{101, 10, 10, 0}, draw1{102, 50, 10, 0};
  const std::vector<double> line2{101, 10, 20, 0}, draw2{102, 50, 20, 0};
  struct Case {
    const char* what;
    std::vector<std::vector<double>> items;
    std::vector<Piece> drawn;
  } cases[] = {
      {"plain", {line1, draw1, line2, draw2}, {{10, 10, 50, 10}, {10, 20, 50, 20}}},
      {"a pen test on a pen switched off skips to its end",
       {{346, 3, 0, 0}, line1, draw1, {346, 0, 0, 0}, {347, 0, 0, 0}, {347, 0, 0, 0}, line2, draw2},
       {{10, 20, 50, 20}}},
      {"a pen test on a pen that draws skips nothing",
       {{346, 0, 0, 0}, line1, draw1, {347, 0, 0, 0}, line2, draw2},
       {{10, 10, 50, 10}, {10, 20, 50, 20}}},
      {"a layer switched off in the viewport",
       {{360, 5, 0, 0}, line1, draw1, {361, 0, 0, 0}, line2, draw2},
       {{10, 20, 50, 20}}},
      {"pen changes go on while a layer is skipped",
       {{360, 5, 0, 0}, {330, 8, 0, 0}, {361, 0, 0, 0}, line2, draw2},
       {}},  // the background pen with its flag: the draw became a move
      {"a layer that is on", {{360, 6, 0, 0}, line1, draw1}, {{10, 10, 50, 10}}},
      {"999 ends the list", {line1, draw1, {999, 0, 0, 0}, line2, draw2}, {{10, 10, 50, 10}}},
      {"the colours behind 167 are not items",
       {{167, 0, 0, 0},
        {102, 1, 1, 1},
        {102, 1, 1, 1},
        {102, 1, 1, 1},
        {102, 1, 1, 1},
        {102, 1, 1, 1},
        {102, 1, 1, 1},
        {102, 1, 1, 1},
        {102, 1, 1, 1},
        line2,
        draw2},
       {{10, 20, 50, 20}}},
  };
  // The table is indexed by pen plus one, so pen 3 is at place 4.
  Pen_Tables.penOff[4] = yv::pens::kOff;  // pen 3
  // Layer 5 is the one item 360 must skip, layer 6 the one it must let through.
  Layer_Table.state[5] = 0;
  Layer_Table.state[6] = 1;
  Reference_Symbol_State.viewportLayers = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Release_Held_Drawing(0);
    // The case that ends on the background pen would otherwise leave the next case drawing
    // nothing.
    Pen_State.lineStyleCode = 0;
    Pen_State.drawingStyle8 = 1;
    recordItems(c.items);
    EXPECT_EQ(replay(), c.drawn);
  }
  Pen_State.drawingStyle8 = 0;
  Layer_Table.state[5] = Layer_Table.state[6] = 1;
  Pen_Tables.penOff[4] = 0;
}

TEST_F(DisplayListReplay, GeometryInAPenSwitchedOffIsPassedOverAndTheMeetingNoted) {
  recordItems({{101, 10, 10, 0}, {102, 50, 10, 0}});
  // Set after recording, so the list itself names no pen: the pen that is current when the replay
  // starts decides.
  Pen_State.currentPen = 3;
  Pen_Tables.penOff[4] = yv::pens::kOff;
  EXPECT_TRUE(replay().empty());
  // The replay writes to the pen table: passing over geometry turns kOff into kOffMet, so code
  // that compares with kOff alone misses pens already met.
  EXPECT_EQ(Pen_Tables.penOff[4], yv::pens::kOffMet);
  Pen_Tables.penOff[4] = 0;
  Pen_State.currentPen = 0;
}

TEST_F(DisplayListReplay, AListWithoutItemZeroStopsAtTheFirstUnusedItem) {
  // Items 1 to 127 fill the first page; the next page does not exist.
  std::vector<std::vector<double>> items;
  // 63 pairs of a move and a draw are 126 items; the single move added behind them is item 127 and
  // fills the page without drawing, so 63 lines are expected.
  for (int i = 0; i < 63; ++i) {
    items.push_back({101, 10.0 + i, 10, 0});
    items.push_back({102, 10.0 + i, 90, 0});
  }
  items.push_back({101, 5, 5, 0});
  recordItems(items);
  EXPECT_EQ(Held_Drawing_Current.itemCount, 127);
  EXPECT_EQ(replay().size(), 63U);
  // One more item opens the second page, zero-filled behind it.
  Release_Held_Drawing(0);
  // Item 128 completes the last move to a line from (5, 5) to (5, 95), the 64th piece.
  items.push_back({102, 5, 95, 0});
  recordItems(items);
  EXPECT_EQ(replay().size(), 64U);
}

TEST_F(DisplayListReplay, SnapPointsAreOfferedAndNothingIsDrawn) {
  recordItems({{101, 10, 10, 0}, {102, 50, 10, 0}});
  // Switched on after recording, since it is the replay that has to respect it.
  Instance_Draw_State.snapPoints = 1;
  EXPECT_TRUE(replay().empty());
}

TEST_F(DisplayListReplay, TheInstanceFlagsAreClearedAfterTheList) {
  recordItems({{308, 1, 0, 0}, {307, 1, 0, 0}, {309, 1, 0, 0}, {305, 4, 0, 0}});
  Flags f;
  f.own = 1;
  f.penLock = 1;
  int index = 0;
  Find_Held_Drawing("D.DTA|PLAN", index, 1);
  // Called directly and not through replay(), which takes the flags by value and would hide what
  // the call writes back.
  Replay_Display_List(f.single, f.penLock, f.thin, f.colourLock, f.own, f.substitution, f.dash);
  EXPECT_EQ(f.penLock + f.thin + f.colourLock + f.own + f.substitution, 0);
  EXPECT_EQ(Pen_Substitution.lock + Pen_Substitution.lineTypeLock + Pen_Substitution.from, 0);
}

TEST_F(DisplayListReplay, RecordedPenColoursComeBackAndAreAppliedOnlyWhenAsked) {
  int colours[64];
  for (int p = 0; p < 64; ++p) colours[p] = 1000 + p;
  record([&] { Record_Pen_Colours(colours); });
  // 64 colours at eight to a record take eight records, and item 167 in front makes nine.
  EXPECT_EQ(Held_Drawing_Current.itemCount, 9) << "item 167 and eight records";
  int before[64];
  std::memcpy(before, Pen_Colour_Table.colour, sizeof before);
  int item = 1;
  Replay_Pen_Colours(Held_Drawing_Current.displayList, item, 0);
  // The index goes in at the 167 and comes back at the last colour record, not behind it; a caller
  // still has to step on to reach the next item. It moves even when the colours are not applied.
  EXPECT_EQ(item, 9);
  EXPECT_EQ(std::memcmp(before, Pen_Colour_Table.colour, sizeof before), 0);
  item = 1;
  Replay_Pen_Colours(Held_Drawing_Current.displayList, item, 1);
  EXPECT_EQ(Pen_Colour_Table.colour[0], 1000);
  EXPECT_EQ(Pen_Colour_Table.colour[63], 1063);
  // Puts the table back first, so that the check after the whole replay compares with the colours
  // from before the test.
  std::memcpy(Pen_Colour_Table.colour, before, sizeof before);
  // A whole replay gives the pen colours back as they were.
  Flags f;
  f.own = 1;
  replay(f);
  EXPECT_EQ(std::memcmp(before, Pen_Colour_Table.colour, sizeof before), 0);
}

TEST_F(DisplayListReplay, PenColoursAreRecordedOnlyWhileRecording) {
  int colours[64] = {};
  // Opened by hand because record() would switch recording on; an open list alone must not be
  // enough for the colours to be stored.
  ASSERT_TRUE(yv::openDisplayList());
  Record_Pen_Colours(colours);
  EXPECT_EQ(Display_List_State.count, 0);
  yv::closeDisplayList();
}

}  // namespace
