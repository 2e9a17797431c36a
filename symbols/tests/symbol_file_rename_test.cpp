// Renaming the registered symbol files: a name of an existing file replaces
// the entry (its load state back to new), the proposed name taken or typed
// again keeps it, a name of no file is asked again, and a cancel keeps what
// is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/file_name_forms.h"
#include "symbols/symbol_file_rename.h"
#include "symbols/tests/text_gap_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

class SymbolFileRename : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    std::filesystem::copy_file(std::string(YV_INSTALL_DIR) + "/ASCIISYM.SYM", work("MINE.SYM"));
    registerTwo();
  }
  static void registerTwo() {
    Symbol_File_Table.count = 2;
    Symbol_File_Table.names[1] = fixedField("ASCIISYM", names::kNameChars);
    Symbol_File_Table.names[2] = fixedField("ISOCT", names::kNameChars);
    Symbol_File_Table.loadState[1] = Symbol_File_Table.loadState[2] = 5;
  }
  static std::string entry(int k) { return std::string(trimmedRight(Symbol_File_Table.names[k])); }
};

TEST_F(SymbolFileRename, EachAnswerDecidesItsEntry) {
  const struct {
    const char* name;
    std::string first, second;  // answers for entry 1 and 2 ("" the proposal, "!" cancel)
    bool firstRenamed;
    int secondState;  // entry 2 is never renamed here
  } cases[] = {
      {"a file that exists", "MINE", "", true, 5},
      {"the proposed names taken", "", "", false, 5},
      {"unchanged", "ASCIISYM", "ISOCT", false, 5},
      {"no such file, then one", "NOSUCHFONT", "MINE", false, 5},
      {"cancelled at once", "!", "", false, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    registerTwo();
    yv::test::clearDialogScript();
    // The prompt proposes the entry's name: Enter takes it.
    auto answer = [](const std::string& a) {
      if (a == "!")
        yv::test::clickInDialog(yv::prompt_form::kCancel);
      else if (a.empty())
        yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);
      else
        yv::test::answerInDialog(a);
    };
    answer(c.first);
    // A name of no file is asked again: the second answer goes to entry 1.
    answer(c.second);
    if (c.first == "NOSUCHFONT") answer("");
    Rename_Symbol_Files();
    if (c.firstRenamed) {
      EXPECT_NE(entry(1).find("MINE"), std::string::npos) << entry(1);
      EXPECT_EQ(Symbol_File_Table.loadState[1], names::kNewSymbolFileState);
    } else if (c.first == "NOSUCHFONT") {
      EXPECT_NE(entry(1).find("MINE"), std::string::npos) << entry(1);
    } else {
      EXPECT_EQ(entry(1), "ASCIISYM");
      EXPECT_EQ(Symbol_File_Table.loadState[1], 5);
    }
    EXPECT_EQ(entry(2), "ISOCT");
    EXPECT_EQ(Symbol_File_Table.loadState[2], c.secondState);
  }
}

}  // namespace
