// The state names of the hot-link state symbols and the reference and
// bitmap symbols handed on by the symbol drawer.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/directories.h"
#include "base/text_window.h"
#include "console/prompt_line.h"
#include "database/tests/symbol_makers.h"
#include "display/link_state_names.h"
#include "display/regeneration.h"
#include "display/symbol_entity_drawing.h"
#include "display/tests/text_symbols_fixture.h"
#include "links/hot_link_mode.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_services.h"

namespace {

// Symbol n's state name brought up to date as the drawer does it, from its
// stored text.
void updateName(int n) {
  Load_Symbol(n);
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(Current.symbol.rec.w[yv::symbol::kText], length, page, offset);
  Text_Buffers.text.clear();
  Get_Stored_Text(length, page, offset);
  Update_Link_State_Name(n, length, page, offset);
}

// Texts need the text store of a drawing in a work folder.
class LinkStateNames : public texttest::TextSymbolTest {};

TEST_F(LinkStateNames, TheNameFollowsItsSwitch) {
  struct Case {
    const char* text;
    int transitionsOff, soundOff;
    const char* shown;
    bool rewritten;
  } cases[] = {
      {"LINK_SYM|TRANSITION_ON", 1, 0, "LINK_SYM|TRANSITION_OFF", true},
      {"LINK_SYM|TRANSITION_OFF", 0, 1, "LINK_SYM|TRANSITION_ON", true},
      {"LINK_SYM|TRANSITION_ON", 0, 1, "LINK_SYM|TRANSITION_ON", false},
      {"LINK_SYM|TRANSITION_OFF", 1, 0, "LINK_SYM|TRANSITION_OFF", false},
      {"LINK_SYM|SOUND_ON", 0, 1, "LINK_SYM|SOUND_OFF", true},
      {"LINK_SYM|SOUND_OFF", 1, 0, "LINK_SYM|SOUND_ON", true},
      {"LINK_SYM|SOUND_OFF", 0, 1, "LINK_SYM|SOUND_OFF", false},
      // Not a state symbol: other stems, lengths and longer texts stay.
      {"PLANS.DTA|GROUND", 1, 1, "PLANS.DTA|GROUND", false},
      {"LINK_SYM|SOUND_", 1, 1, "LINK_SYM|SOUND_", false},
      {"LINK_SYM|TRANSITION_ONCE", 1, 1, "LINK_SYM|TRANSITION_ONCE", false},
      {"LINK_SYM|SOUND_O|THE_REST_OF_A_LONG_NAME", 1, 1, "LINK_SYM|SOUND_O|THE_REST_OF_A_LONG_NAME",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const int n = yv::test::makeSymbol(0, 0, yv::test::kReferenceCode);
    yv::test::giveSymbolText(n, c.text);
    Regeneration_State.transitionsOff = c.transitionsOff;
    Redraw_Link_State.soundOff = c.soundOff;
    Redraw_Link_State.linkSymbolsChanged = 0;
    updateName(n);
    EXPECT_EQ(yv::symbolText(n), c.shown);
    EXPECT_EQ(Redraw_Link_State.linkSymbolsChanged != 0, c.rewritten);
  }
}

TEST_F(LinkStateNames, InsideAnInnerInstanceNothingChanges) {
  const int n = yv::test::makeSymbol(0, 0, yv::test::kReferenceCode);
  yv::test::giveSymbolText(n, "LINK_SYM|SOUND_ON");
  Redraw_Link_State.soundOff = 1;
  Reference_Symbol_State.level = 1;
  Reference_Symbol_State.innerLevel = 1;
  updateName(n);
  Reference_Symbol_State.level = Reference_Symbol_State.innerLevel = 0;
  EXPECT_EQ(yv::symbolText(n), "LINK_SYM|SOUND_ON");
  EXPECT_EQ(Redraw_Link_State.linkSymbolsChanged, 0);
}

TEST_F(LinkStateNames, TheDrawerRenamesAReferenceSymbolBeforeItsInstanceIsDrawn) {
  const int n = yv::test::makeSymbol(0, 0, yv::test::kReferenceCode);
  yv::test::giveSymbolText(n, "LINK_SYM|TRANSITION_ON");
  Load_Symbol(n);
  Current.symbol.rec.w[yv::symbol::kStyle] = -7;
  Put_Symbol(n);
  Regeneration_State.transitionsOff = 1;
  yv::resetPromptLine();
  yv::clearTextWindowLines();
  int status = -1;
  {
    // An installation without the shipped link drawings, where the
    // renamed text's store is looked for last.
    const char* kept = std::getenv("YV_INSTALL_DIR");
    const std::string keptInstall = kept != nullptr ? kept : "";
    std::string empty = (std::filesystem::temp_directory_path() / "yvnolinksXXXXXX").string();
    ASSERT_NE(::mkdtemp(empty.data()), nullptr);
    ::setenv("YV_INSTALL_DIR", empty.c_str(), 1);
    yv::resetDirectories();
    Draw_Symbol_Entity(n, 0, status);
    ::setenv("YV_INSTALL_DIR", keptInstall.c_str(), 1);
    yv::resetDirectories();
    std::filesystem::remove_all(empty);
  }
  // The instance looked for the store its renamed text names: there is none.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(yv::symbolText(n), "LINK_SYM|TRANSITION_OFF");
  int naming = 0;
  for (const std::string& l : yv::shownMessageLines())
    naming += l.find("LINK_SYM") != std::string::npos ? 1 : 0;
  for (const std::string& l : yv::textWindowLines())
    naming += l.find("LINK_SYM") != std::string::npos ? 1 : 0;
  EXPECT_GE(naming, 1) << "the store of the renamed text was looked for";
}

}  // namespace
