// Editing the link texts of hot-link symbols: which attribute holds the
// text, editing and clearing picked links with their undo, and search and
// replace over every link with the count shown.
#include <gtest/gtest.h>

#include <string>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "base/text_window.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/tests/symbol_makers.h"
#include "links/link_actions.h"
#include "symbols/link_text_editing.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/tests/typed_targets.h"

using namespace yv;
using namespace yv::test;

namespace {

constexpr int kTarget = link_action::kTargetAttribute, kAction = link_action::kActionAttribute;

TEST(LinkTextAttribute, TargetsForDrawingsAndFilesKeywordsOtherwise) {
  const struct {
    int code, attribute;
  } cases[] = {{1, kTarget}, {101, kTarget}, {104, kTarget}, {201, kTarget}, {301, kTarget},
               {2, kAction}, {4, kAction},   {15, kAction},  {66, kAction},  {99, kAction}};
  for (const auto& c : cases) EXPECT_EQ(Link_Text_Attribute(c.code), c.attribute) << c.code;
}

class LinkTextEditing : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    Journal_Step(0);
    drawing_ = symbolOver(10, 10, 20, 14);
    put(drawing_, kTarget, "PLANS\\FLOOR");
    keyword_ = symbolOver(40, 10, 50, 14);
    put(keyword_, kAction, "GO_BACK1");
    file_ = symbolOver(70, 10, 80, 14);
    put(file_, kTarget, "plans.txt");
    plain_ = symbolOver(100, 10, 110, 14);
  }
  static void put(int n, int attribute, const std::string& text) {
    Put_NGA(kSymbolClass, n, attribute, text, static_cast<int>(text.size()));
  }
  static std::string text(int n, int attribute) {
    return attributeText(attribute, n, kSymbolClass);
  }
  static std::string lastLine() {
    const auto& l = textWindowLines();
    return l.empty() ? std::string() : l.back();
  }
  int drawing_ = 0, keyword_ = 0, file_ = 0, plain_ = 0;
};

TEST_F(LinkTextEditing, EditingChangesTheTargetOrTheKeywordOfEachPickedLink) {
  const Typed_Targets targets;
  ASSERT_TRUE(targets.open());
  targets.give({{15, 12, false}});
  yv::test::answerInDialog("PLANS\\ROOF");
  targets.give({{45, 12, false}});
  yv::test::answerInDialog("GO_HOMEPAGE");
  targets.give({{0, 0, true}});
  Edit_Link_Texts(link_texts::kEditMode);
  EXPECT_FALSE(Typed_Targets::keysLeft());
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(text(drawing_, kTarget), "PLANS\\ROOF");
  EXPECT_EQ(text(keyword_, kAction), "GO_HOMEPAGE");
  EXPECT_EQ(Link_Action_Code(keyword_), link_action::kHomePage);
  // Each link's edit is its own step.
  Undo_Steps(1);
  EXPECT_EQ(text(keyword_, kAction), "GO_BACK1");
  EXPECT_EQ(text(drawing_, kTarget), "PLANS\\ROOF");
  Undo_Steps(1);
  EXPECT_EQ(text(drawing_, kTarget), "PLANS\\FLOOR");
}

TEST_F(LinkTextEditing, CancellingTheEditorEndsTheCommandWithTheTextKept) {
  const Typed_Targets targets;
  ASSERT_TRUE(targets.open());
  targets.give({{15, 12, false}});
  yv::test::answerInDialog("!");
  Edit_Link_Texts(link_texts::kEditMode);
  EXPECT_FALSE(Typed_Targets::keysLeft()) << "no further pick after the cancel";
  EXPECT_EQ(text(drawing_, kTarget), "PLANS\\FLOOR");
}

TEST_F(LinkTextEditing, ClearingEmptiesTheLinkTextAndTheSymbolIsNoLinkThen) {
  const Typed_Targets targets;
  ASSERT_TRUE(targets.open());
  targets.give({{75, 12, false}, {0, 0, true}});
  Edit_Link_Texts(link_texts::kClearMode);
  EXPECT_FALSE(Typed_Targets::keysLeft());
  EXPECT_EQ(text(file_, kTarget), "");
  EXPECT_EQ(Link_Action_Code(file_), link_action::kNone);
  EXPECT_EQ(Link_Action_Code(drawing_), link_action::kDrawing) << "the others stay";
  Undo_Steps(1);
  EXPECT_EQ(text(file_, kTarget), "plans.txt");
}

TEST_F(LinkTextEditing, SearchAndReplaceRunsOverTheTargetsOfEveryLink) {
  yv::test::clickInDialog(kDlgOkId);  // match case off, whole words on
  yv::test::answerInDialog("plans");
  yv::test::answerInDialog("site");
  Edit_Link_Texts(link_texts::kReplaceMode);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(text(drawing_, kTarget), "SITE\\FLOOR");
  EXPECT_EQ(text(file_, kTarget), "plans.txt") << "a word inside \"plans.txt\" is no whole word";
  EXPECT_EQ(text(keyword_, kAction), "GO_BACK1");
  EXPECT_EQ(lastLine(), "Candidates:        1") << "the count of changed links";
  Undo_Steps(1);
  EXPECT_EQ(text(drawing_, kTarget), "PLANS\\FLOOR");
}

TEST_F(LinkTextEditing, ACancelledSearchChangesNothing) {
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Edit_Link_Texts(link_texts::kReplaceMode);
  EXPECT_EQ(text(drawing_, kTarget), "PLANS\\FLOOR");
}

}  // namespace
