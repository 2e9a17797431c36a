#include "gui/translation_pick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "console/messages.h"
#include "console/prompt_form.h"
#include "geometry/tests/plane_clicks.h"
#include "geometry/tests/view_fixture.h"
#include "graphics/highlight_state.h"
#include "graphics/pen_state.h"
#include "graphics/rubber_band.h"
#include "graphics/world_coordinates.h"
#include "gui/dialog_script.h"
#include "gui/output_hooks.h"
#include "gui/status_panes.h"

namespace {

// One call of the caller's preview, with what was on at the time.
struct Preview_Call {
  std::vector<double> from, current;
  int highlight;
  int echo;
};
std::vector<Preview_Call> calls;
int previewData = 0;
std::pair<int, int> echoAnchor{-1, -1};  // the rubber line's fixed point during a preview

int recordPreview(const double* from, const double* current, void* data) {
  EXPECT_EQ(data, &previewData) << "the caller's data is handed on unchanged";
  calls.push_back({{from[0], from[1], from[2]},
                   {current[0], current[1], current[2]},
                   Pen_State.highlightMode,
                   Rubber_Band_State.echoOn});
  return 0;
}

class TranslationPick : public yv::test::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    ASSERT_TRUE(yv::test::startDialogToolkit());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::clearDialogScript();
    clicks_.open();
    yvClearOutputHooks();
    yvHighlightOff();
    Rubber_Band_State = Rubber_Band_State_Record{};
    calls.clear();
  }
  void TearDown() override {
    EXPECT_TRUE(yv::test::Plane_Clicks::allClicksRead()) << "a point or move was left";
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "a typed point was left";
    EXPECT_EQ(yv::outputHookCount(), 0) << "the hook is removed";
    EXPECT_EQ(Pen_State.highlightMode, 0) << "highlight drawing is off";
    EXPECT_EQ(Rubber_Band_State.echoOn, 0) << "the rubber band is ended";
    yv::test::clearDialogScript();
    yvClearOutputHooks();
    clicks_.close();
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
    ViewTest::TearDown();
  }
  // A point typed in the drawing window, the pointer moved over a point of
  // the plan view, the pick cancelled with the right button (at the
  // window's top left pixel, where the pointer rests).
  void at(double x, double y, double z) const { clicks_.typePoint(x, y, z); }
  void pointerAt(double x, double y) const { clicks_.moveTo(x, y); }
  void cancel() const { clicks_.clickAt(kRest[0], kRest[1], 2); }
  // The world point under the window's top left pixel, where the pointer
  // rests until it is moved: the preview shows there when the second point
  // is asked for.
  static constexpr double kRest[3] = {-10, 109, 0};
  static std::vector<double> rest() { return {kRest[0], kRest[1], kRest[2]}; }
  yv::test::Plane_Clicks clicks_;
  double from_[3] = {-1, -1, -1}, to_[3] = {-1, -1, -1};
};

TEST_F(TranslationPick, TwoPointsGiveTheVectorAndTheStatusLineShowsIt) {
  at(1, 2, 3);
  at(4, 6, 3);
  ASSERT_EQ(Pick_Translation(recordPreview, &previewData, from_, to_), 1);
  EXPECT_EQ(std::vector<double>(from_, from_ + 3), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(std::vector<double>(to_, to_ + 3), (std::vector<double>{4, 6, 3}));
  EXPECT_EQ(yv::statusMode(), 1) << "the prompt pane shows";
  EXPECT_STREQ(yv::statusLineText(), "Move: from <1, 2, 3> to <4, 6, 3>");
  // No pointer move: the preview shows only where the pointer rests, never
  // at the typed points.
  ASSERT_EQ(calls.size(), 2u);
  for (const Preview_Call& c : calls) EXPECT_EQ(c.current, rest());
}

TEST_F(TranslationPick, ThePreviewFollowsThePointerAndIsTakenAwayAtTheEnd) {
  at(1, 1, 0);
  pointerAt(2, 1);
  pointerAt(3, 5);
  at(3, 5, 0);
  ASSERT_EQ(Pick_Translation(recordPreview, &previewData, from_, to_), 1);
  // Shown at each pointer position, taken away (drawn again) before the
  // next one is shown and once more when the pick ends.
  const std::vector<std::vector<double>> expected = {rest(),    rest(),    {2, 1, 0},
                                                     {2, 1, 0}, {3, 5, 0}, {3, 5, 0}};
  ASSERT_EQ(calls.size(), expected.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].current, expected[i]) << i;
    EXPECT_EQ(calls[i].from, (std::vector<double>{1, 1, 0})) << i;
    EXPECT_EQ(calls[i].highlight, yv::kHookHighlightCode) << i;
    // The last call takes the preview away after the pick, whose point
    // input stopped the band when it ended.
    const int band = i + 1 < calls.size() ? 1 : 0;
    EXPECT_EQ(calls[i].echo, band) << "the rubber line runs while the second point is picked " << i;
  }
}

TEST_F(TranslationPick, TheRubberLineStartsAtTheFirstPoint) {
  at(5, 7, 0);
  pointerAt(6, 7);
  at(6, 7, 0);
  // Noted while the second point is picked (its first preview): once taken,
  // the rubber line starts again from the second point.
  echoAnchor = {-1, -1};
  auto note = [](const double*, const double*, void*) {
    if (echoAnchor.first < 0) echoAnchor = {Rubber_Band_State.fixedX, Rubber_Band_State.fixedY};
    return 0;
  };
  ASSERT_EQ(Pick_Translation(note, nullptr, from_, to_), 1);
  double dx = 0, dy = 0;
  Model_To_Device(5, 7, 0, dx, dy);
  EXPECT_EQ(echoAnchor, (std::pair<int, int>{static_cast<int>(std::lround(dx)),
                                             static_cast<int>(std::lround(dy))}));
}

TEST_F(TranslationPick, CancellingTheFirstPickInstallsNothing) {
  cancel();
  EXPECT_EQ(Pick_Translation(recordPreview, &previewData, from_, to_), 0);
  EXPECT_STREQ(yv::statusLineText(), "Choose a two points which define the translation");
  EXPECT_EQ(from_[0], -1) << "nothing is stored";
  EXPECT_TRUE(calls.empty());
  // The cursor echo of the point input, which no rubber line of the pick
  // has taken over, is the command loop's to end.
  end_rubber_band();
}

TEST_F(TranslationPick, CancellingTheSecondPickKeepsTheFirstPointOnly) {
  at(1, 2, 3);
  pointerAt(2, 2);
  cancel();
  EXPECT_EQ(Pick_Translation(recordPreview, &previewData, from_, to_), 0);
  EXPECT_EQ(std::vector<double>(from_, from_ + 3), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(to_[0], -1);
  EXPECT_STREQ(yv::statusLineText(), "Move: from <1, 2, 3> to");
  // Shown where the pointer rests and where it moved, each taken away; the
  // right button ends the pick before any preview at its place.
  const std::vector<std::vector<double>> expected = {rest(), rest(), {2, 2, 0}, {2, 2, 0}};
  ASSERT_EQ(calls.size(), expected.size()) << "the preview shown is taken away";
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].current, expected[i]) << i;
}

TEST_F(TranslationPick, TheSamePointTwiceIsAZeroVector) {
  at(2, 2, 2);
  at(2, 2, 2);
  ASSERT_EQ(Pick_Translation(nullptr, nullptr, from_, to_), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(to_[i] - from_[i], 0.0);
}

TEST(EditLocale, TextsAndTheUnknownNumber) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "Choose a two points which define the translation"},
      {1, "Move: from <%g, %g, %g> to"},
      {2, "Move: from <%g, %g, %g> to <%g, %g, %g>"},
      {3, "ERROR: Unknown locale id (edit_locale)."},
      {-1, "ERROR: Unknown locale id (edit_locale)."},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(edit_locale(n), text) << n;
}

// Output hooks.
std::vector<std::string> seen;
int hookA(double x, double, double, void* data) {
  seen.push_back(std::string(static_cast<const char*>(data)) + std::to_string(static_cast<int>(x)));
  // A hook that draws does not reach the hooks again.
  yvCallOutputHooks(99, 0, 0);
  return 0;
}
Output_Hook_Entry* removable = nullptr;
int hookRemovingNext(double, double, double, void*) {
  yvRemoveOutputHook(removable);
  seen.push_back("remover");
  return 0;
}

class OutputHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    yvClearOutputHooks();
    yvHighlightOff();
    seen.clear();
  }
  void TearDown() override {
    yvClearOutputHooks();
    yvHighlightOff();
  }
};

TEST_F(OutputHooks, PointsReachEveryHookInOrderOnlyUnderHighlightCode1000) {
  char a[] = "a", b[] = "b";
  Output_Hook_Entry* first = yvAddOutputHook(hookA, a);
  ASSERT_NE(yvAddOutputHook(hookA, b), nullptr);
  EXPECT_EQ(yvAddOutputHook(nullptr, a), nullptr);
  yvCallOutputHooks(1, 0, 0);
  EXPECT_TRUE(seen.empty()) << "highlight is off";
  int other = 7;
  Set_Highlight(other);
  yvCallOutputHooks(2, 0, 0);
  EXPECT_TRUE(seen.empty()) << "another highlight code";
  yvHighlightOn();
  EXPECT_EQ(Pen_State.highlightMode, 1000);
  yvCallOutputHooks(3, 0, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"a3", "b3"}));
  yvRemoveOutputHook(first);
  yvRemoveOutputHook(first);  // already gone: nothing happens
  yvCallOutputHooks(4, 0, 0);
  EXPECT_EQ(seen.back(), "b4");
  EXPECT_EQ(yv::outputHookCount(), 1);
  yvClearOutputHooks();
  EXPECT_EQ(yv::outputHookCount(), 0);
  yvHighlightOff();
  EXPECT_EQ(Pen_State.highlightMode, 0);
}

TEST_F(OutputHooks, AHookRemovedByAnEarlierOneIsNotCalled) {
  char b[] = "b";
  yvAddOutputHook(hookRemovingNext, nullptr);
  removable = yvAddOutputHook(hookA, b);
  yvHighlightOn();
  yvCallOutputHooks(1, 0, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"remover"}));
}

}  // namespace
