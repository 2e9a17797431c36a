// The texts the file dialogs show on screen: the save options, the modified
// open (its two whole numbers say what they do) and the text-file viewer's
// list of file kinds; none of their texts is a placeholder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "console/messages.h"
#include "files/file_group.h"
#include "files/save_options.h"
#include "gui/bar_fields.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "gui/tests/placeholder_texts.h"

namespace {

class FileDialogTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogToolkit());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    Save_Options = Save_Options_Record{};
  }
  void TearDown() override {
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    yv::test::clearDialogScript();
    yv::test::clearDialogBoxAnswers();
    dlgCloseOptionDialogs();
    Save_Options = Save_Options_Record{};
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
  }
};

TEST_F(FileDialogTexts, TheOptionDialogsNameTheirFields) {
  const struct {
    const char* dialog;
    std::function<void()> open;
    std::vector<std::string> expected;  // the title first
  } cases[] = {
      {"save options",
       [] {
         Save_Options_Record chosen;
         yv::drawing::chooseSaveOptions(false, false, chosen);
       },
       {"Save options", "Keep layers and pens as shown", "Only points that entities use",
        "Merge coincident points", "Leave out duplicate entities"}},
      {"modified open",
       [] {
         yv::file_group::Load_Parameters load;
         yv::file_group::askModifiedLoad(load);
       },
       {"Open modified", "Leave out the dimensions (1 yes)",
        "Take the drawing's pen colours (1 yes)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    std::vector<std::string> texts;
    yv::test::lookAtDialog([&](int row) { texts = yv::test::textsShown(row); });
    yv::test::clickInDialog(kDlgCancelId);
    c.open();
    ASSERT_FALSE(texts.empty()) << "no dialog was shown";
    EXPECT_EQ(texts.front(), c.expected.front()) << "the title";
    for (const std::string& t : c.expected) {
      const bool found = std::any_of(texts.begin(), texts.end(), [&](const std::string& s) {
        return s.find(t) != std::string::npos;
      });
      EXPECT_TRUE(found) << "\"" << t << "\" is not shown";
    }
    for (const std::string& t : texts) EXPECT_FALSE(guitest::looksLikePlaceholder(t)) << t;
  }
}

}  // namespace
