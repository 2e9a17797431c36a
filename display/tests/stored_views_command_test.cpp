// The stored views commands: names typed for a stored view, a recall that
// brings the whole view back with the option words in force, the history
// entries of the recall list, deleting and packing, the runs without a
// list, the area kept with a view and the offer of the views after a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/defined_area.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/tests/console_fixture.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/pens.h"
#include "display/menu_view_commands.h"
#include "display/stored_views.h"
#include "display/tests/memory_display.h"
#include "display/view_history.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "files/loaded_settings.h"
#include "geometry/view_records.h"
#include "graphics/device_startup.h"
#include "graphics/view_window.h"

namespace {

using yv::fixedField;

// Codes handed to Stored_Views_Command; kSwap exchanges the current view with the last one in the
// history.
constexpr int kRecall = 1, kStore = 2, kDelete = 3, kSwap = -1;
// Added to a code to run it without its list, so 1001 is a recall and 1003 a deletion.
constexpr int kNoList = 1000;

// The words of a view that a stored view keeps.
struct View_Words {
  // The x and y origins, the scale and the angle of the 2D view.
  double x, y, scale, angle;
  int mask1, mask2;
  int mode3D;
  double eyeDistance, eyeX;
  // Compares the doubles exactly: a view must come back with the very words it was stored with.
  bool operator==(const View_Words&) const = default;
};

// Lets a failed comparison print both views word by word.
std::ostream& operator<<(std::ostream& os, const View_Words& v) {
  return os << "{" << v.x << ", " << v.y << ", " << v.scale << ", " << v.angle << ", " << v.mask1
            << ", " << v.mask2 << ", " << v.mode3D << ", " << v.eyeDistance << ", " << v.eyeX
            << "}";
}

// Sets the 3D part, the 2D part and the pen masks, which together make up what currentWords reads
// back.
void makeCurrent(const View_Words& v) {
  // An identity matrix with the origin in words 3 and 7, so a stored matrix can be matched to its
  // view by word 3.
  double matrix[yv::kMatrixWords] = {1, 0, 0, v.x, 0, 1, 0, v.y, 0, 0, 1, 0, 0, 0, 0, 1};
  const double eye[3] = {v.eyeX, 0, 10}, target[3] = {0, 0, 0}, up[3] = {0, 1, 0};
  // The option words in force are passed in again, so a change of view does not bring option words
  // of its own.
  int options[yv::kViewHistoryWords];
  std::copy(std::begin(View3D_State.currentHistoryWords),
            std::end(View3D_State.currentHistoryWords), options);
  Set_3D_View(matrix, v.eyeDistance, eye, target, up, v.mode3D, options);
  Set_2D_View(v.x, v.y, v.scale, v.angle);
  Set_Pen_Off_Masks(v.mask1, v.mask2);
}

// Reads the view through the getters instead of the tables, so it sees what the drawing code would
// be given. Of the eye only x is kept; the matrix, target, up vector and options are read and
// dropped.
View_Words currentWords() {
  View_Words v{};
  Get_2D_View(v.x, v.y, v.scale, v.angle);
  Get_Pen_Off_Masks(v.mask1, v.mask2);
  double matrix[yv::kMatrixWords], eye[3], target[3], up[3];
  int options[yv::kViewHistoryWords];
  Get_3D_View(matrix, v.eyeDistance, eye, target, up, v.mode3D, options);
  v.eyeX = eye[0];
  return v;
}

// kPlan and kSide differ in origin, scale, angle, both masks, eye distance and eye position, so a
// word that a command forgets to store or restore shows up as a mismatch.
const View_Words kPlan{10, 20, 2, 30, 6, 1 << 20, yv::kViewPlain, 500, 1};
const View_Words kSide{-5, 7, 0.5, -90, 0, 3, yv::kViewParallel, 800, 40};
const View_Words kStart{0, 0, 1, 0, 0, 0, yv::kViewPlain, 1000, 0};

// The display device on a memory window (a recall redraws), the view
// showing it whole, the installed messages, and the dialog windows the
// names and lists are asked in.
class StoredViewsCommand : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160, kHeight = 100;
  // The tables and the defined area are globals, so they are emptied here to keep one test's views
  // from appearing in the next one's lists. The start view is set last, once the display exists.
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    yv::test::startMemoryDisplay(kWidth, kHeight);
    ASSERT_TRUE(yv::setPromptFile(yv::test::installedPromptFile()));
    yv::clearStoredViews();
    yv::test::clearDialogScript();
    Defined_Area = Defined_Area_Record{};
    makeCurrent(kStart);
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    yv::clearStoredViews();
    closeg();
    yv::test::stopDialogToolkit();
  }
  // The command gets a local variable, so constants can be passed and a change it makes to its
  // argument is dropped.
  static void run(int code) {
    int c = code;
    Stored_Views_Command(c);
  }
  // Stores the current view as the name typed into list position slot.
  static void storeAs(int slot, const std::string& typed) {
    // The answers are queued before the command runs and used in the order it asks: first the list
    // position, then the name.
    yv::test::chooseInDialog(slot);
    yv::test::answerInDialog(typed);
    run(kStore);
  }
  // A store takes whatever view is current, so v is made current first, and it stays current
  // afterwards.
  static void storeView(int slot, const std::string& name, const View_Words& v) {
    makeCurrent(v);
    storeAs(slot, name);
  }
  // Slots count from 1. A name fills a fixed field, so its trailing blanks are cut before
  // comparing.
  static std::string slotName(int i) {
    return std::string(yv::trimmedRight(Stored_View_Table.slots[i].name.view()));
  }
};

// Leading blanks are dropped and a name longer than the field is cut: 40 letters leave 32. An
// empty answer accepts the offered name, while "//" gives a blank one.
TEST_F(StoredViewsCommand, TheNameTypedNamesTheView) {
  struct Case {
    std::string typed, name;
  } cases[] = {
      {"NORTH WALL", "NORTH WALL"},
      {"  North wall", "NORTH WALL"},  // as names are typed: upper case
      {"", "VIEW   1"},                // the offered name
      {std::string(40, 'Q'), std::string(32, 'Q')},
      {"//", ""},  // a blank name stores no view
  };
  for (const Case& c : cases) {
    // Each case needs position 1 free, or the name of the case before would be offered in place of
    // "VIEW   1".
    yv::clearStoredViews();
    makeCurrent(kPlan);
    storeAs(1, c.typed);
    EXPECT_EQ(slotName(1), c.name) << c.typed;
    EXPECT_EQ(yv::namedStoredViews().size(), c.name.empty() ? 0u : 1u) << c.typed;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.typed;
  }
}

// Cancels at both points: the first run gets past the list and gives up at the name, the second
// closes the list itself.
TEST_F(StoredViewsCommand, ACancelledNameOrListStoresNothing) {
  makeCurrent(kPlan);
  yv::test::chooseInDialog(1);
  yv::test::answerInDialog("!");
  run(kStore);
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  run(kStore);
  EXPECT_TRUE(yv::namedStoredViews().empty());
}

TEST_F(StoredViewsCommand, AStoredViewKeepsTheWholeViewAndTheArea) {
  makeCurrent(kSide);
  // Kind 1 uses the four values after the kind, here 9, 1, 8 and 2, and those are the ones the
  // slot keeps.
  Defined_Area = Defined_Area_Record{1, 9, 1, 8, 2, 0, 0, 0, 0, 0};
  storeAs(4, "SIDE");  // an empty position: packed to the front
  ASSERT_EQ(slotName(1), "SIDE");
  const Stored_View_Slot& s = Stored_View_Table.slots[1];
  EXPECT_EQ((View_Words{s.xOrigin, s.yOrigin, s.xScale, s.angle, s.penOffMasks[0], s.penOffMasks[1],
                        s.viewMode, s.eyeDistance, s.eye[0]}),
            kSide);
  EXPECT_EQ(s.matrix[3], kSide.x);
  EXPECT_EQ(s.areaKind, 1);
  EXPECT_EQ((std::vector<double>(s.area, s.area + 4)), (std::vector<double>{9, 1, 8, 2}));
}

// The recall list begins with two history entries, the previous view and the first view, so slot n
// stands at position n + 2: PLAN at 3, SIDE at 4. Each recall stores the view it leaves in the
// history, first kStart, then kPlan.
TEST_F(StoredViewsCommand, ARecallBringsTheViewBackAndPushesTheOneItLeaves) {
  storeView(1, "PLAN", kPlan);
  storeView(2, "SIDE", kSide);
  makeCurrent(kStart);
  // Read after the storing, so that only the two recalls are counted.
  const int next = Current_View_Block.nextSlot;
  struct Case {
    int position;
    View_Words view;
  } cases[] = {{3, kPlan}, {4, kSide}};
  for (const Case& c : cases) {
    yv::test::chooseInDialog(c.position);
    run(kRecall);
    EXPECT_EQ(currentWords(), c.view) << c.position;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "no list again after a stored view";
  }
  EXPECT_EQ(Current_View_Block.nextSlot, next + 2);
  EXPECT_DOUBLE_EQ(Current_View_Block.xOrigin[next], kStart.x);
  EXPECT_DOUBLE_EQ(Current_View_Block.xOrigin[next + 1], kPlan.x);
}

// Option words belong to the session and not to the stored view: the 11 and 77 in force when PLAN
// was stored must not return with it.
TEST_F(StoredViewsCommand, ARecallKeepsTheOptionWordsInForce) {
  View3D_State.currentHistoryWords[0] = 11;
  View3D_State.currentHistoryWords[7] = 77;
  storeView(1, "PLAN", kPlan);
  // Other words are in force by the time the view is recalled; the
  // viewport's own copy is stale.
  const int inForce[yv::kViewHistoryWords] = {3, 1, 4, 1, 5, 9, 2, 6};
  std::copy(inForce, inForce + yv::kViewHistoryWords, View3D_State.currentHistoryWords);
  // Filled with -1 to prove that the recall also refreshes the viewport's copy from the words in
  // force.
  std::fill(std::begin(View3D_State.viewportHistoryWords[0]),
            std::end(View3D_State.viewportHistoryWords[0]), -1);
  yv::test::chooseInDialog(3);
  run(kRecall);
  EXPECT_TRUE(
      std::equal(inForce, inForce + yv::kViewHistoryWords, View3D_State.currentHistoryWords));
  EXPECT_TRUE(
      std::equal(inForce, inForce + yv::kViewHistoryWords, View3D_State.viewportHistoryWords[0]));
}

TEST_F(StoredViewsCommand, ARecallBringsBackTheAreaStoredWithTheView) {
  Defined_Area = Defined_Area_Record{2, 0, 0, 0, 0, 5, 6, 3, 9, 0};
  storeView(1, "ROUND", kPlan);
  // Cleared after storing, so that the circle found below can only have come from the slot.
  Defined_Area = Defined_Area_Record{};
  yv::test::chooseInDialog(3);
  run(kRecall);
  EXPECT_EQ(Defined_Area.kind, 2);
  EXPECT_EQ(Defined_Area.centreX, 5);
  EXPECT_EQ(Defined_Area.radius, 3);
  EXPECT_EQ(View_Window_State.areaKind, yv::area_kind::kCircle);
}

TEST_F(StoredViewsCommand, InALayoutTheRecallGoesIntoThePickedViewportAlone) {
  storeView(1, "PLAN", kPlan);
  makeCurrent(kStart);
  // Two viewports, the second switched off by its -1. The flag arrays count from 1 and leave
  // element 0 unused.
  Viewport_Layout = {2, {0, 1, -1, 1, 1}, {0, 1, 1, 1, 1}, 1};
  auto& t = Viewport_View_Table;
  // Each viewport gets unit scale, a zero origin and an empty history, so the origin 10 of kPlan
  // shows which one the recall reached.
  for (int v = 1; v <= yv::kViewSlots; ++v) {
    t.xScale[v] = 1.0;
    t.xOrigin[v] = t.yOrigin[v] = 0.0;
    t.yScale[v] = t.cosine[v] = 1.0;
    t.deviceWidth[v] = kWidth / 2;
    t.deviceHeight[v] = kHeight;
    t.viewBlock[v] = {};
  }
  Viewport_Output_State.pendingWindow = 13;  // viewport 2, taken without asking
  yv::test::chooseInDialog(3);
  run(kRecall);
  EXPECT_DOUBLE_EQ(t.xOrigin[2], kPlan.x) << "the viewport keeps the recalled view";
  EXPECT_DOUBLE_EQ(t.angle[2], kPlan.angle);
  EXPECT_DOUBLE_EQ(t.xOrigin[1], 0.0) << "the other viewport keeps its own";
  EXPECT_EQ(t.viewBlock[2].nextSlot, 2) << "the view it left is in its history";
  // Every viewport is on again afterwards, also the one that was off.
  EXPECT_EQ(Viewport_Layout.onFlags[1], 1);
  EXPECT_EQ(Viewport_Layout.onFlags[2], 1);
  // TearDown does not reset the layout or the output state, so the test puts the single viewport
  // back itself; later tests would otherwise run in a split layout.
  Viewport_Layout = {1, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 1}, 1};
  Viewport_Output_State = {1, 1, 0, 0};
}

// The history holds x = 1, 2 and 3 in slots 1 to 3 and the current view has x = 4. Position 1
// steps back through 3, 2 and 1, and the list opens again after each step until the first view is
// reached.
TEST_F(StoredViewsCommand, ThePreviousViewIsOfferedAgainUntilTheListIsClosed) {
  for (double x : {1.0, 2.0, 3.0}) {
    makeCurrent({x, 0, 1, 0, 0, 0, 0, 1000, 0});
    Push_View_History(0);
  }
  storeView(1, "PLAN", kPlan);
  makeCurrent({4, 0, 1, 0, 0, 0, 0, 1000, 0});
  struct Case {
    std::vector<int> positions;
    bool closed;  // the user closes the list offered again (Escape)
    double x;     // the x origin recalled
  } cases[] = {
      {{1}, true, 3},            // the previous view, then the list closed
      {{1, 1}, true, 2},         // two steps back
      {{2}, false, 1},           // the first view: the list is not offered again
      {{1, 1, 1, 1}, false, 1},  // back to the first and no further: the list ends
  };
  for (const Case& c : cases) {
    // Moving the next slot back to 4 is enough to rewind the history: the three entries are still
    // in place from before the loop.
    Current_View_Block.nextSlot = 4;
    makeCurrent({4, 0, 1, 0, 0, 0, 0, 1000, 0});
    for (int p : c.positions) yv::test::chooseInDialog(p);
    if (c.closed) yv::test::chooseInDialog(0);
    run(kRecall);
    EXPECT_DOUBLE_EQ(currentWords().x, c.x) << c.positions.size();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
}

// With one history entry and no stored view there is nothing to choose between, so the entry is
// taken without a list and the queued step stays unused.
TEST_F(StoredViewsCommand, WithoutStoredViewsOrHistoryTheRecallTakesTheFirstView) {
  makeCurrent(kPlan);
  Push_View_History(0);
  makeCurrent(kSide);
  yv::test::chooseInDialog(3);  // not asked for
  run(kRecall);
  EXPECT_EQ(currentWords(), kPlan);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 1);
  // The unused step is dropped and the text lines are cleared, so that the second recall runs
  // without an answer and the last line can only be its own message.
  yv::test::clearDialogScript();
  yv::clearTextWindowLines();
  run(kRecall);  // nothing left to go back to
  const std::string none(yv::trimmedRight(yv::messageText(59)));
  ASSERT_FALSE(yv::textWindowLines().empty());
  EXPECT_NE(yv::textWindowLines().back().find(none), std::string::npos);
  EXPECT_EQ(currentWords(), kPlan);
}

// The swap puts the view it leaves where the one it fetched was, which is why a second swap undoes
// the first.
TEST_F(StoredViewsCommand, SwappingWithTheLastViewTwiceComesBack) {
  makeCurrent(kPlan);
  Push_View_History(0);
  makeCurrent(kSide);
  run(kSwap);
  EXPECT_EQ(currentWords(), kPlan);
  run(kSwap);
  EXPECT_EQ(currentWords(), kSide);
}

// PLAN is at position 3, so position 5 names nothing. The refusal must neither change the view nor
// add to the history: the next slot stays 1.
TEST_F(StoredViewsCommand, AnEmptyEntryOfTheRecallListIsRefused) {
  storeView(1, "PLAN", kPlan);
  makeCurrent(kSide);
  // Below the names: refused, the list stays; the user closes it.
  yv::test::chooseInDialog(5);
  yv::test::chooseInDialog(0);
  run(kRecall);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the list was still there after the refusal";
  EXPECT_EQ(currentWords(), kSide);
  EXPECT_EQ(Current_View_Block.nextSlot, 1);
}

// The first area value is 10, 20 or 30 by view, which shows whether an area moved along with its
// name when the slots were packed.
TEST_F(StoredViewsCommand, DeletingPacksTheOtherViewsWithTheirAreasToTheFront) {
  const char* names[] = {"ONE", "TWO", "THREE"};
  for (int i = 1; i <= 3; ++i) {
    Defined_Area = Defined_Area_Record{1, 10.0 * i, 0, 5, 0, 0, 0, 0, 0, 0};
    storeView(i, names[i - 1], {double(i), 0, 1, 0, 0, 0, 0, 1000, 0});
  }
  struct Case {
    // Positions refer to the list as packed by the deletion before: {1, 1} removes ONE and then
    // TWO, which has moved up, and leaves THREE.
    std::vector<int> deleted;  // list positions, one list after the other, then Escape
    std::vector<std::string> left;
    std::vector<double> areaX;
  } cases[] = {
      {{1}, {"TWO", "THREE"}, {20, 30}},
      {{2}, {"ONE", "THREE"}, {10, 30}},
      {{1, 1}, {"THREE"}, {30}},
      {{3, 1, 1}, {}, {}},
  };
  const Stored_View_Table_Record full = Stored_View_Table;
  for (const Case& c : cases) {
    // Restores all three views, since the case before has deleted some of them.
    Stored_View_Table = full;
    for (int p : c.deleted) yv::test::chooseInDialog(p);
    yv::test::chooseInDialog(0);
    run(kDelete);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    std::vector<std::string> left;
    std::vector<double> areaX;
    for (const auto& v : yv::namedStoredViews()) {
      left.push_back(std::string(yv::trimmedRight(v.name)));
      areaX.push_back(Stored_View_Table.slots[v.slot].area[0]);
    }
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(areaX, c.areaX);
    EXPECT_EQ(Stored_View_Table.count, static_cast<int>(c.left.size()));
    for (std::size_t i = 0; i < c.left.size(); ++i) EXPECT_EQ(slotName(int(i) + 1), c.left[i]);
  }
}

// Position 3 means different slots: in the recall list it is slot 1, behind the two history
// entries, but in the delete and store lists it is slot 3. So V1 is recalled and V3 deleted, V4
// moves up into slot 3, and the store overwrites its view.
TEST_F(StoredViewsCommand, RunsWithoutTheListTakeTheThirdPositionOnce) {
  for (int i = 1; i <= 4; ++i)
    storeView(i, "V" + std::to_string(i), {double(i), 0, 1, 0, 0, 0, 0, 1000, 0});
  makeCurrent(kSide);
  yv::test::chooseInDialog(1);  // never asked for
  run(kNoList + kRecall);
  EXPECT_DOUBLE_EQ(currentWords().x, 1.0) << "position 3 of the recall list is slot 1";
  run(kNoList + kDelete);
  std::vector<std::string> left;
  for (const auto& v : yv::namedStoredViews()) left.emplace_back(yv::trimmedRight(v.name));
  EXPECT_EQ(left, (std::vector<std::string>{"V1", "V2", "V4"}));
  makeCurrent(kPlan);
  run(kNoList + kStore);  // slot 3 again, under the offered name
  EXPECT_EQ(slotName(3), "V4") << "a named position keeps its name";
  EXPECT_DOUBLE_EQ(Stored_View_Table.slots[3].xOrigin, kPlan.x);
  // The step queued before the first run is still there, so none of the three runs opened a list.
  EXPECT_EQ(yv::test::dialogStepsLeft(), 1);
}

// Slots 1 to 30 can hold an area; 0 and 31, just outside, are ignored both ways. Kind 1 keeps the
// first four values of the area and kind 2 the next four, so the circle gives 5, 6, 3 and 9.
TEST_F(StoredViewsCommand, TheAreaGoesIntoTheSlotAndBackIntoTheSheetFrame) {
  using namespace yv::settings;
  struct Case {
    int slot;
    Defined_Area_Record area;
    bool kept;
    double values[4];
  } cases[] = {
      {1, {1, 9, 1, 8, 2, 0, 0, 0, 0, 0}, true, {9, 1, 8, 2}},
      {30, {2, 0, 0, 0, 0, 5, 6, 3, 9, 0}, true, {5, 6, 3, 9}},
      {0, {1, 9, 1, 8, 2, 0, 0, 0, 0, 0}, false, {}},
      {31, {1, 9, 1, 8, 2, 0, 0, 0, 0, 0}, false, {}},
  };
  for (const Case& c : cases) {
    yv::clearStoredViews();
    Drawing_Settings = Drawing_Settings_Common{};
    Defined_Area = c.area;
    Store_View_Area(c.slot);
    // Emptied between the two calls, so that what is found afterwards came out of the slot.
    Defined_Area = Defined_Area_Record{};
    Recall_View_Area(c.slot);
    if (!c.kept) {
      EXPECT_EQ(Defined_Area.kind, 0) << c.slot;
      EXPECT_EQ(Drawing_Settings.w[kFrameKindWord], 0) << c.slot;
      // Leaves before the table is read, so only slots 1 and 30 are used as an index below.
      continue;
    }
    const Stored_View_Slot& s = Stored_View_Table.slots[c.slot];
    EXPECT_EQ(s.areaKind, c.area.kind) << c.slot;
    EXPECT_TRUE(std::equal(s.area, s.area + 4, c.values)) << c.slot;
    EXPECT_EQ(Defined_Area.kind, c.area.kind) << c.slot;
    EXPECT_EQ(Defined_Area.changed, c.area.kind) << c.slot;
    EXPECT_EQ(Drawing_Settings.w[kFrameKindWord], c.area.kind) << c.slot;
    EXPECT_EQ(Drawing_Settings.w[kAppliedFrameWord], c.area.kind) << c.slot;
    EXPECT_TRUE(std::equal(c.values, c.values + 4, &Drawing_Settings.r[kRealFrame])) << c.slot;
    EXPECT_NE(View_Window_State.areaKind, yv::area_kind::kNone) << c.slot;
  }
}

// The result is a slot number and not a list position: with names in slots 3 and 7, choosing the
// second gives 7. When no view is chosen the slot is 0 and the name blank.
TEST_F(StoredViewsCommand, ALoadedDrawingOffersItsStoredViews) {
  // What the user does in the question and then in the list of views.
  enum Answer { yes, no, closed, second };
  // Queues one answer. A case with two answers uses the first for the question and the second for
  // the list.
  const auto answer = [](Answer a) {
    switch (a) {
      case yes: yv::test::clickInDialog(yv::prompt_form::kOk); break;
      case no: yv::test::clickInDialog(yv::prompt_form::kNo); break;
      case closed: yv::test::clickInDialog(yv::prompt_form::kCancel); break;
      case second: yv::test::chooseInDialog(2); break;
    }
  };
  struct Case {
    std::vector<int> namedSlots;
    std::vector<Answer> answers;
    int slot;
    std::string name;
    int answersLeft;
  } cases[] = {
      {{}, {yes}, 0, "", 1},  // no stored view: nothing asked
      {{1, 2}, {yes, second}, 2, "VIEW 2", 0},
      {{1, 2}, {no}, 0, "", 0},
      {{1, 2}, {yes, closed}, 0, "", 0},
      // Not packed: the second name is that of slot 7.
      {{3, 7}, {yes, second}, 7, "VIEW 7", 0},
  };
  for (const Case& c : cases) {
    yv::clearStoredViews();
    yv::test::clearDialogScript();
    // Names are written straight into the table, because a store would pack them to the front and
    // close the gaps the last case needs.
    for (int s : c.namedSlots) Stored_View_Table.slots[s].name.set("VIEW " + std::to_string(s));
    for (Answer a : c.answers) answer(a);
    // Starts from values no case expects, so that a slot of 0 and a blank name prove that both
    // were written.
    int slot = -5;
    std::string name = "junk";
    Choose_Stored_View(slot, name);
    EXPECT_EQ(slot, c.slot);
    // The name comes back padded to the full 32 characters, also when it is blank.
    EXPECT_EQ(name, fixedField(c.name, 32));
    EXPECT_EQ(yv::test::dialogStepsLeft(), c.answersLeft);
  }
}

}  // namespace
