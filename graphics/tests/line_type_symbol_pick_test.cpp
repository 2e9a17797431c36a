// The symbol a symbol line type repeats, chosen from the line-type symbol
// files: only the files that are there are offered, the chosen file is
// loaded and its panel laid out, and the reference names the file's place in
// the list and the symbol.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/file_name_forms.h"
#include "graphics/data_file_lookup.h"
#include "links/current_drawing.h"
#include "graphics/line_type_choice.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"
#include "symbols/tests/work_folder.h"

namespace {

namespace fs = std::filesystem;

class LineTypeSymbolPick : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.open("yvltsym");
    yv::clearSymbolFileImage();
    yv::test::clearDialogScript();
  }
  void TearDown() override {
    yv::resetMacroState();
    yv::test::clearDialogScript();
    folder_.close();
  }
  // The second line-type symbol file, made from a shipped one.
  void offerSecondFile() const {
    fs::copy_file(std::string(YV_INSTALL_DIR) + "/ARROWS.SYM", folder_.path("LTYPE2.SYM"));
  }
  yv::test::Work_Folder folder_;
};

TEST_F(LineTypeSymbolPick, TheChosenFilesSymbolGivesTheReference) {
  offerSecondFile();
  yv::startPlayback({});
  yv::queueMacroKey({2, 0, 1, 0});  // the second file of the list
  yv::queueMacroKey({5, 0, 1, 0});  // its fifth symbol
  int reference = -1, status = -1;
  Choose_Line_Type_Symbol(yv::line_choice::kChooseForCaller, reference, status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(reference, 29900 + 100 * 2 + 5);
  EXPECT_GT(Option_Panel_State.rows * Option_Panel_State.columns, 0) << "the panel is laid out";
}

TEST_F(LineTypeSymbolPick, TheShippedFilesAreOfferedFromTheInstallation) {
  struct Case {
    int file, symbol;
  } cases[] = {{1, 9}, {2, 1}};  // LTYPE1's fence post, LTYPE2's filled triangle
  for (const Case& c : cases) {
    yv::startPlayback({});
    yv::queueMacroKey({c.file, 0, 1, 0});
    yv::queueMacroKey({c.symbol, 0, 1, 0});
    int reference = -1, status = -1;
    Choose_Line_Type_Symbol(yv::line_choice::kChooseForCaller, reference, status);
    EXPECT_EQ(status, 2) << c.file;
    EXPECT_EQ(reference, 29900 + 100 * c.file + c.symbol);
    std::string name;
    Symbol_File_Name(Text_Settings.fontNumber, name);
    EXPECT_EQ(name.substr(0, 6), "LTYPE" + std::to_string(c.file));
    yv::resetMacroState();
  }
}

TEST_F(LineTypeSymbolPick, AFileThatIsNotThereOrACancelEndsTheChoice) {
  struct Case {
    const char* what;
    int file;  // the list's answer; 0 cancels
  } cases[] = {{"a file that is not there", 3}, {"cancelled", 0}};
  for (const Case& c : cases) {
    yv::startPlayback({});
    yv::queueMacroKey({c.file, 0, c.file > 0 ? 1 : 4, 0});
    int reference = -1, status = -1;
    Choose_Line_Type_Symbol(yv::line_choice::kChooseForCaller, reference, status);
    EXPECT_GT(status, 2) << c.what;
    EXPECT_EQ(reference, 0) << c.what;
    yv::resetMacroState();
  }
}

}  // namespace
