// File > Options > Hot Link Options > Hot Link Set, the link-symbol
// definition, as the user runs it: a symbol clicked, an action chosen in the
// link dialog with its fields typed, the link attributes written; each
// cancel one level back.
#include "attributes/link_symbol_definition.h"

#include <string>
#include <vector>

#include "attributes/tests/attach_fixture.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "console/prompt_form.h"
#include "gui/dlg_table.h"
#include "database/tests/symbol_makers.h"
#include "links/hot_link_mode.h"
#include "links/link_actions.h"

namespace {

using namespace yv;
using namespace yv::test;
using namespace yv::link_definition;
namespace la = yv::link_action;

// The link dialog's items: the sixteen action buttons in their rows, then
// the three fields.
enum Row {
  // The values double as the item numbers handed to click and typeInDialog, so they must follow
  // the order of the dialog's items. Items 2 and 3 have no name here.
  kDrawingRow = 1,
  kGoBackRow = 4,
  kRefsymRow = 5,
  kUncoverRow = 6,
  kZoomRow = 7,
  kZoomOnlyRow = 8,
  kToggleLayersRow = 9,
  kLastViewRow = 10,
  kHomeRow = 11,
  kHeaderRow = 12,
  kIncrementRow = 13,
  kFolderRow = 14,
  kTransitionRow = 15,
  kSoundRow = 16,
  kOptionField = 17,
  kEffectField = 18,
  kSpeedField = 19,
};

// Dialog answers are queued by the test before define() runs the command; symbol_ is the symbol
// whose attributes are then read back.
class LinkDefinition : public AttachTest {
 protected:
  void SetUp() override {
    AttachTest::SetUp();
    symbol_ = symbolOver(50, 50, 80, 60);
  }
  // The symbol clicked, the right button after the definition.
  void clickSymbolThenEnd() { script({clickStep(65, 55), clickStep(150, 100, kRight)}); }
  // The command runs to its end inside this call, so answers queued afterwards would come too
  // late. The two closing checks fail if a dialog step or a pick is left over, which shows that
  // the dialogs came in the expected number.
  void define() {
    clickSymbolThenEnd();
    int flag = 1;
    Attach_NGA_Command(attach::kLinkSymbolMode, flag);
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_TRUE(scriptUsedUp());
  }
  std::string attr(int a) const { return value(kSymbolClass, symbol_, a); }
  int symbol_ = 0;
};

TEST_F(LinkDefinition, EachKeywordActionWritesItsKeyword) {
  struct Case {
    int row;
    const char* keyword;
    const char* target;
  } cases[] = {
      {kGoBackRow, "GO_BACK1", ""},
      {kZoomRow, "GO_ZOOM_SYM_BITMAP", ""},
      {kZoomOnlyRow, "GO_ZOOM_SYM_BITMAP_ONLY", ""},
      {kHeaderRow, "GO_HEADERPAGE", ""},
      {kLastViewRow, "GO_HEADERPAGE_LASTVIEW", ""},
      {kHomeRow, "GO_HOMEPAGE", ""},
      {kTransitionRow, "TOGGLE_TRANSITION", ""},
      {kSoundRow, "TOGGLE_SOUNDPLAY", ""},
      {kFolderRow, "", "YSH_CURDIR.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // The same symbol serves all the rows, so both attributes are emptied first; otherwise the
    // keyword of the sound row would still be there when the folder row expects none.
    Put_NGA(kSymbolClass, symbol_, la::kActionAttribute, "", 0);
    Put_NGA(kSymbolClass, symbol_, la::kTargetAttribute, "", 0);
    click(c.row);
    define();
    EXPECT_EQ(attr(la::kActionAttribute), c.keyword);
    EXPECT_EQ(attr(la::kTargetAttribute), c.target);
    EXPECT_EQ(attr(la::kOptionAttribute), "") << "fields 1, 1, 1 give option 1: none kept";
  }
}

// Option 1 with effect field 2 gives effect 1, kept as 1 * 100 + 1 = 101; the effect alone becomes
// the last transition.
TEST_F(LinkDefinition, TheFieldsGiveTheOptionAndTheLinksTransition) {
  typeInDialog(kOptionField, "1");
  typeInDialog(kEffectField, "2");
  typeInDialog(kSpeedField, "1");
  click(kGoBackRow);
  define();
  EXPECT_EQ(attr(la::kOptionAttribute), "101");
  EXPECT_EQ(Presentation_State.lastLinkTransition, 1);
}

// The value is effect * 100 + option. Effect fields 0 and 1 give 0, 2 gives 1, 3 gives 63, while 7
// and 12 give two less, 5 and 10. Speed 2 adds 64 and speed 3 adds 128, so 2, 12, 3 gives 138 and
// 13802. Signs and fractions are dropped: -1.4, -7.2, 2.2 counts as 1, 7, 2.
TEST(LinkOptionFields, FieldsAToCGiveEffectAndOption) {
  struct Case {
    double a, b, c;
    int effect, value;
  } cases[] = {{1, 2, 1, 1, 101},
               {1, 1, 1, 0, 1},
               {3, 0, 1, 0, 3},
               {1, 3, 1, 63, 6301},
               {2, 12, 3, 128 + 10, 13802},
               {1, 7, 2, 64 + 5, 6901},
               {-1.4, -7.2, 2.2, 69, 6901}};
  for (const Case& c : cases) {
    const Link_Option o = optionOfFields(c.a, c.b, c.c);
    EXPECT_EQ(o.effect, c.effect) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(o.value, c.value) << c.a << " " << c.b << " " << c.c;
  }
}

// The number question comes between two link dialogs, and the action picked in the second is
// appended to the prefix.
TEST_F(LinkDefinition, IncrementAppearPrefixesTheFollowingAction) {
  click(kIncrementRow);
  answer("7");
  click(kHeaderRow);
  define();
  EXPECT_EQ(attr(la::kActionAttribute), "INCREMENT_APPEAR;APPEAR07;GO_HEADERPAGE");
  EXPECT_EQ(Link_Definition_State.lastAppear, 7);
}

TEST_F(LinkDefinition, AfterIncrementAppearOnlyFourActionsAreOffered) {
  click(kIncrementRow);
  answer("12");
  click(kDlgCancelId);
  define();
  // Three dialogs: the full link dialog, the number question and the reduced link dialog, which is
  // the last one shown.
  ASSERT_EQ(shown_.size(), 3u);
  const std::string& second = shown_.back();
  for (const char* offered :
       {"Toggle layers", "Header page", "Header page, last view", "Toggle sound"})
    EXPECT_NE(second.find(offered), std::string::npos) << offered;
  for (const char* left : {"Drawing", "Document", "Go back", "Link option"})
    EXPECT_EQ(second.find(left), std::string::npos) << left;
  // The prefix is stored before the second dialog is answered, so cancelling that dialog leaves it
  // with its closing semicolon and no action.
  EXPECT_EQ(attr(la::kActionAttribute), "INCREMENT_APPEAR;APPEAR12;") << "written at once";
}

// The scripted right click is used up only if the command asks for another symbol after the
// cancel; define() checks that.
TEST_F(LinkDefinition, ACancelledDialogGoesBackToThePick) {
  click(kDlgCancelId);
  define();
  EXPECT_EQ(shown_.at(0).find("Go to reference symbol"), std::string::npos)
      << "not offered"
      << " for a plain symbol";
  EXPECT_EQ(attr(la::kActionAttribute), "");
  EXPECT_EQ(attr(la::kTargetAttribute), "");
}

TEST_F(LinkDefinition, LayerListsAreChosenOneByOne) {
  for (const char* name : {"WALLS", "DOORS"}) {
    std::string n = name;
    Find_Or_Add_Layer(n, 0);
  }
  struct Case {
    // -1 marks an action that asks no further question; 1 and 0 choose the button that answers the
    // uncover question after the list.
    int row, uncoverOnly;
    const char* keyword;
  } cases[] = {{kToggleLayersRow, -1, "TOGGLE_LAYERS:-"},
               {kUncoverRow, 1, "UNCOVER_LAY00:-"},
               {kUncoverRow, 0, "UNCOVER_LAYER:-"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    click(c.row);
    // Two layers, the first again (skipped), then Escape.
    chooseInDialog(2);
    chooseInDialog(3);
    chooseInDialog(2);
    chooseInDialog(0);
    if (c.uncoverOnly >= 0)
      clickInDialog(c.uncoverOnly == 1 ? prompt_form::kOk : prompt_form::kThird);
    define();
    const std::string v = attr(la::kActionAttribute);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It also shows that the keyword of the previous case was replaced.
    EXPECT_EQ(v.rfind(c.keyword, 0), 0u) << v;
    const std::string list = v.substr(std::string(c.keyword).size());
    // One separator means two names; had the repeated layer been added there would be two.
    EXPECT_EQ(std::count(list.begin(), list.end(), ';'), 1) << list;
  }
}

// The digit before the extension sums the first three boxes as 1, 2 and 4: boxes 1 and 3 give 5,
// box 2 gives 2, none gives 0.
TEST_F(LinkDefinition, PictureOptionsGoBeforeTheExtension) {
  struct Case {
    const char* name;
    std::vector<int> checked;  // the boxes clicked: frame N, frame T, sound, text
    const char* coded;
    int show;
  } cases[] = {{"PICTURE.JPG", {1, 3}, "PICTURE??5.JPG", 0},
               {"plan.bmp", {2, 4}, "plan?#2.bmp", 1},
               {"X.JPEG", {}, "X??0.JPEG", 0},
               {"NOTES.TXT", {}, "NOTES.TXT", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The boxes start from these fields, which outlive a call, so a click would otherwise clear a
    // box left checked by the previous case.
    Link_Definition_State.pictureFields[0] = Link_Definition_State.pictureFields[1] = 0;
    Link_Definition_State.pictureFields[2] = Link_Definition_State.pictureFields[3] = 0;
    // A name expected back unchanged opens no dialog, so nothing is queued for it; a queued click
    // would remain and fail the count below.
    const bool picture = std::string(c.coded) != c.name;
    if (picture) {
      for (int box : c.checked) clickInDialog(box);
      clickInDialog(kDlgOkId);
    }
    std::string name = c.name;
    // Starting at -1 proves that the call sets the value itself, even for a name that is not a
    // picture.
    int show = -1;
    Picture_Link_Options(name, show);
    EXPECT_EQ(name, c.coded);
    EXPECT_EQ(show, c.show);
    EXPECT_EQ(dialogStepsLeft(), 0);
  }
  // Cancelled: the name stays.
  clickInDialog(kDlgCancelId);
  std::string name = "PICTURE.JPG";
  int show = 0;
  Picture_Link_Options(name, show);
  EXPECT_EQ(name, "PICTURE.JPG");
}

// False means only that the name does not fit. A repeated or blank name returns true and leaves
// the list as it was, and surrounding blanks are cut before comparing.
TEST(LinkLayerLists, NamesAreAddedOnceAndStopBeforeTheLimit) {
  std::string list;
  EXPECT_TRUE(addLayerName(list, "WALLS   "));
  EXPECT_TRUE(addLayerName(list, "  DOORS"));
  EXPECT_TRUE(addLayerName(list, "WALLS"));
  EXPECT_TRUE(addLayerName(list, "    "));
  EXPECT_EQ(list, "WALLS;DOORS");
  std::string full;
  int added = 0;
  // The loop ends at the first refusal, before it is counted: 25 * 9 + 24 separators = 249, and
  // one more name would need 259.
  for (int k = 0; k < 40 && addLayerName(full, "LAYER_" + std::to_string(100 + k)); ++k) ++added;
  EXPECT_LE(full.size(), static_cast<std::size_t>(kListChars));
  EXPECT_EQ(added, 25) << "25 names of 9 and their separators fill 249 characters";
  std::string room;
  EXPECT_TRUE(addLayerName(room, "ABCDEFGH", 10));
  // 8 characters, a separator and 2 more make 11, over the limit of 10, so the list stays
  // unchanged.
  EXPECT_FALSE(addLayerName(room, "IJ", 10));
  EXPECT_EQ(room, "ABCDEFGH");
}

TEST(LinkKeywords, IncrementAppearPrefixHasTwoDigits) {
  EXPECT_EQ(incrementAppearPrefix(7), "INCREMENT_APPEAR;APPEAR07;");
  EXPECT_EQ(incrementAppearPrefix(40), "INCREMENT_APPEAR;APPEAR40;");
  EXPECT_EQ(keywordOf(kRefsym), "GO_REFSYM");
  // A drawing link has no keyword, so the result is empty.
  EXPECT_EQ(keywordOf(kDrawing), "");
}

}  // namespace
