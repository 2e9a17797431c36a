// Decoding the link attributes of a symbol: the action keyword, the target
// and its kind, the option and the effect of the last link.
#include <gtest/gtest.h>

#include <string>

#include "attributes/nga.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/symbol_makers.h"
#include "links/current_drawing.h"
#include "links/hot_link_mode.h"
#include "links/hot_link_state.h"
#include "links/link_actions.h"
#include "links/link_target_name.h"
#include "shell/engine_start.h"

using namespace yv;
using namespace yv::test;

namespace {

// The tests make a symbol with link(), which writes the link attributes, and read it back with
// decode(). Decoding also writes shared words, such as lastLinkTransition and appearStep, which
// the tests look at afterwards.
class LinkActionCode : public FreshJournal {
 protected:
  // The link symbols are shown, as the symbols a user clicks are.
  void SetUp() override {
    FreshJournal::SetUp();
    resetLayerTable();
  }
  static void put(int n, int attribute, const std::string& text) {
    Put_NGA(kSymbolClass, n, attribute, text, static_cast<int>(text.size()));
  }
  // An empty argument writes no attribute at all, so "" in the tables below means a missing
  // attribute and not a blank one.
  static int link(const std::string& action, const std::string& target,
                  const std::string& option = "") {
    const int n = symbolAt(10, 20);
    if (!action.empty()) put(n, link_action::kActionAttribute, action);
    if (!target.empty()) put(n, link_action::kTargetAttribute, target);
    if (!option.empty()) put(n, link_action::kOptionAttribute, option);
    return n;
  }
  // The numbers start at -1, so a result of 0 has to come from the decoding.
  struct Decoded {
    int code = -1, option = -1, length = -1;
    std::string target;
  };
  static Decoded decode(int n) {
    Decoded d;
    Link_Action_Code(0, n, d.code, d.option, d.target, d.length);
    return d;
  }
};

TEST_F(LinkActionCode, ADeletedLinkSymbolLeadsNowhere) {
  const int n = link("", "PLANS", "2");
  Load_Symbol(n);
  // The symbol is loaded into Current, its code word is cleared and the record is written back
  // under the same number. The target and option attributes were written before and are not
  // removed, so it is the cleared word that makes the link lead nowhere.
  Current.symbol.rec.w[symbol::kCode] = 0;
  Put_Symbol(n);
  const Decoded d = decode(n);
  EXPECT_EQ(d.code, link_action::kNone);
  EXPECT_EQ(d.length, 0);
}

TEST_F(LinkActionCode, KeywordsAndTargetsGiveTheirCodes) {
  // Without a known keyword the target alone decides: no extension means a drawing, otherwise the
  // extension gives the kind. GO_BACK1 wins over any target, while the zoom keywords let some
  // targets change the code: view.txt gives 104 and x.jpg a picture. After INCREMENT_APPEAR the
  // word BASIC gives way to the action behind it, or to the target if there is none; WALLS does
  // not.
  const struct {
    const char *action, *target;
    int code;
  } cases[] = {
      {"", "", link_action::kNone},
      {"", "PLANS", link_action::kDrawing},
      {"", "notes.txt", 101},
      {"", "readme.doc", link_action::kOtherFile},
      {"", "photo.jpeg", link_action::kPicture},
      {"", "PHOTO.BMP", link_action::kPicture},
      {"", "archive.backup.x", link_action::kOtherFile},  // a dot before the last five
      {"something else", "PLANS", link_action::kDrawing},
      {"something else", "", link_action::kNone},
      {"go_back1", "ignored.txt", link_action::kGoBack},
      {"GO_BACK1X", "", link_action::kNone},  // whole-field keywords match whole
      {"GO_HEADERPAGE", "", link_action::kHeaderPage},
      {"GO_HEADERPAGE_LASTVIEW", "", link_action::kHeaderPageLastView},
      {"GO_HOMEPAGE", "", link_action::kHomePage},
      {"TOGGLE_TRANSITION", "", link_action::kToggleTransition},
      {"TOGGLE_SOUNDPLAY", "", link_action::kToggleSoundPlay},
      {"GO_REFSYM", "", link_action::kGoReferenceSymbol},
      {"GO_ZOOM_SYM_BITMAP", "", link_action::kZoomSymbolBitmap},
      {"GO_ZOOM_SYM_BITMAP", "view.txt", 104},
      {"GO_ZOOM_SYM_BITMAP_ONLY", "PLANS", link_action::kZoomSymbolBitmapOnly},
      {"GO_ZOOM_SYM_BITMAP_ONLY", "x.jpg", link_action::kPicture},
      {"GO_DISPLAY_IN_VP", "show.txt", 115},
      {"UNCOVER_LAYER:-WALLS,DOORS", "", link_action::kUncoverLayer},
      {"TOGGLE_LAYERS:-A", "", link_action::kToggleLayers},
      {"UNCOVER_LAY00:-B", "", link_action::kUncoverLay00},
      {"INCREMENT_APPEAR", "", link_action::kIncrementAppear},
      {"INCREMENT_APPEAR WALLS    GO_BACK1", "", link_action::kIncrementAppear},
      {"INCREMENT_APPEAR BASIC    GO_BACK1", "", link_action::kGoBack},
      {"INCREMENT_APPEAR BASIC", "PLANS", link_action::kDrawing},
  };
  for (const auto& c : cases) {
    const int n = link(c.action, c.target);
    EXPECT_EQ(decode(n).code, c.code) << "'" << c.action << "' '" << c.target << "'";
    // The short form, which returns the code, must agree with the full form for every row.
    EXPECT_EQ(Link_Action_Code(n), c.code) << c.action;
  }
}

// The link definition writes "INCREMENT_APPEAR;APPEARnn;" before the action
// that follows the step: the code is that action's, the step is kept apart.
TEST_F(LinkActionCode, TheIncrementAppearFormGivesTheStepThenTheAction) {
  // In the first row APPEAR07 gives step 7 and the code comes from GO_HEADERPAGE. With no action
  // behind the step, or with XY in place of its digits, the code stays kIncrementAppear and the
  // step is 0. The semicolon within TOGGLE_LAYERS:-A;B belongs to that action and disturbs neither
  // result.
  const struct {
    const char *action, *target;
    int code, step;
  } cases[] = {
      {"INCREMENT_APPEAR;APPEAR07;GO_HEADERPAGE", "", link_action::kHeaderPage, 7},
      {"increment_appear;appear12;go_back1", "", link_action::kGoBack, 12},
      {"INCREMENT_APPEAR;APPEAR03;", "PLANS", link_action::kIncrementAppear, 0},  // none after
      {"INCREMENT_APPEAR;APPEAR03;TOGGLE_LAYERS:-A;B", "", link_action::kToggleLayers, 3},
      {"INCREMENT_APPEAR;APPEARXY;GO_BACK1", "", link_action::kIncrementAppear, 0},
      {"INCREMENT_APPEAR BASIC    GO_BACK1", "", link_action::kGoBack, 0},  // as before
      {"INCREMENT_APPEAR", "", link_action::kIncrementAppear, 0},
  };
  for (const auto& c : cases) {
    const int n = link(c.action, c.target);
    EXPECT_EQ(decode(n).code, c.code) << c.action;
    // The step is a shared word, so each decoding must set it anew: the third row expects 0 right
    // after the second has left 12.
    EXPECT_EQ(Link_Display_Words.appearStep, c.step) << c.action;
  }
}

TEST_F(LinkActionCode, TheTargetComesBackTrimmedAsWritten) {
  // Only the outer blanks go. The blank inside and the mixed case stay, which makes 5 + 1 + 7 = 13
  // characters.
  const Decoded d = decode(link("", "  Plans\\Floor 1  "));
  EXPECT_EQ(d.target, "Plans\\Floor 1");
  EXPECT_EQ(d.length, 13);
  const Decoded keyword = decode(link("GO_BACK1", "PLANS"));
  EXPECT_EQ(keyword.target, "") << "a keyword without a target leaves it unread";
  EXPECT_EQ(keyword.length, 0);
}

TEST_F(LinkActionCode, TheOptionGivesTheEffectOfTheLastLinkAndTheRest) {
  // The option 305 is split in two: the hundreds, 3, become the effect kept in Presentation_State,
  // and the remaining 5 is handed back as the option.
  const Decoded d = decode(link("", "PLANS", "305"));
  EXPECT_EQ(d.option, 5);
  // This is read before the next decode, which overwrites it.
  EXPECT_EQ(Presentation_State.lastLinkTransition, 3);
  // The next link without an option sets the effect back to 0.
  const Decoded plain = decode(link("GO_BACK1", ""));
  EXPECT_EQ(plain.option, 0);
  EXPECT_EQ(Presentation_State.lastLinkTransition, 0);
  // A symbol that is no link keeps its option unread.
  Presentation_State.lastLinkTransition = 7;
  // The effect was set to 7 first, so the 0 expected below cannot be left over from the link
  // before. Had the option been read, 205 would have given 2 and 5.
  const Decoded none = decode(link("", "", "205"));
  EXPECT_EQ(none.code, 0);
  EXPECT_EQ(none.option, 0);
  EXPECT_EQ(Presentation_State.lastLinkTransition, 0);
}

TEST_F(LinkActionCode, PlaceholdersStandForTheCurrentMedia) {
  Link_Media_Names.document = "C:\\DOCS\\REPORT.TXT";
  Link_Media_Names.movie = "C:\\MEDIA\\TOUR.AVI";
  // The placeholder is replaced before the kind is judged, so the code is the one a target ending
  // in .TXT gets, 101, and the target handed back is the real file name.
  const Decoded doc = decode(link("", "$$REPLACE_DOC$$"));
  EXPECT_EQ(doc.target, "C:\\DOCS\\REPORT.TXT");
  EXPECT_EQ(doc.code, 101);
  EXPECT_EQ(decode(link("", "$$REPLACE_MOV$$")).code, link_action::kOtherFile);
  // No current sound: the link has no target.
  EXPECT_EQ(decode(link("", "$$REPLACE_SOU$$")).code, link_action::kNone);
}

TEST_F(LinkActionCode, TheKindIsJudgedAfterTheAlternatePrefixIsTakenAway) {
  // Without its prefix the copy is too short to have an extension judged.
  Misc_Options.REPLACE_ALT = fixedField("D:\\ALTER", 8);
  // The prefix is matched without regard to case. Taking its 8 characters from the 11 of the
  // target leaves a.b, which is judged a drawing.
  const Decoded d = decode(link("", "d:\\altera.b"));
  EXPECT_EQ(d.code, link_action::kDrawing);
  EXPECT_EQ(d.target, "d:\\altera.b") << "the target itself is not changed";
  Misc_Options.REPLACE_ALT = fixedField("0", 8);
  // With 0 in the option nothing is taken away, and the same target is judged with its extension.
  EXPECT_EQ(decode(link("", "d:\\altera.b")).code, link_action::kOtherFile);
}

TEST_F(LinkActionCode, ARelativeTargetIsJudgedWhereItLeads) {
  // From this folder the target leads to C:\A\PLANS, a name without a dot.
  setCurrentDrawingFolder("C:\\A\\B\\");
  const int n = link("", "..\\PLANS");
  // Resolved: a drawing; the dots of "..\\" unresolved make it another file.
  EXPECT_EQ(decode(n).code, link_action::kDrawing);
  EXPECT_EQ(decode(n).target, "..\\PLANS");
  // A negative number asks about the same symbol with its target left unresolved.
  EXPECT_EQ(decode(-n).code, link_action::kOtherFile);
  // The folder outlives the test, so it is emptied for those that follow.
  setCurrentDrawingFolder("");
}

TEST(RelativeLinkPath, EachStepGoesOneFolderUp) {
  const struct {
    const char *folder, *target, *result;
  } cases[] = {
      {"C:\\A\\B\\", "..\\X", "C:\\A\\X"},
      {"C:\\A\\B\\", "..\\..\\X", "C:\\X"},
      {"C:\\A\\B\\", "..\\..\\..\\X", "..\\..\\..\\X"},  // past the top: unchanged
      {"C:\\A\\B\\", "X\\..\\Y", "X\\..\\Y"},            // only a leading step counts
      {"", "..\\X", "..\\X"},                            // no current folder
  };
  for (const auto& c : cases) {
    setCurrentDrawingFolder(c.folder);
    std::string target = c.target;
    int length = static_cast<int>(target.size());
    Resolve_Relative_Link_Path(target, length);
    EXPECT_EQ(target, c.result) << c.folder << " " << c.target;
    // Text and length are both changed in place and must agree, also where the target is left as
    // it was.
    EXPECT_EQ(length, static_cast<int>(target.size()));
  }
  setCurrentDrawingFolder("");
}

}  // namespace

namespace {

// The target name by itself: the trimmed target in a 256-character field.
TEST_F(LinkActionCode, TheTargetNameIsTheTargetInItsField) {
  // The length counts the name without the blanks that fill the field: 8 for SHOW.SLD once its
  // outer blanks are gone. A $$ name comes back as it is written, and a missing target gives 0.
  struct Case {
    const char* target;
    const char* name;
    int length;
  } cases[] = {{"  SHOW.SLD ", "SHOW.SLD", 8}, {"$$REPLACE$$", "$$REPLACE$$", 11}, {"", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const int n = link("", c.target);
    std::string text;
    int length = -1;
    Link_Target_Name(n, text, length);
    EXPECT_EQ(length, c.length);
    // The field has its full width even for an empty name. The test stops here otherwise, as the
    // lines below cut the text at the length.
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(text.substr(0, static_cast<std::size_t>(length)), c.name);
    // Everything behind the name must be blank, which is the case when no other character is found
    // from there on.
    EXPECT_EQ(text.find_first_not_of(' ', static_cast<std::size_t>(length)), std::string::npos);
  }
}

}  // namespace
