// The texts the file dialogs show on screen: the save options and the
// modified open (its two whole numbers say what they do); none of their
// texts is a placeholder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/file_group.h"
#include "files/save_options.h"
#include "gui/tests/shown_texts.h"

namespace {

class FileDialogTexts : public guitest::ShownDialogs {
 protected:
  void SetUp() override {
    ShownDialogs::SetUp();
    Save_Options = Save_Options_Record{};
  }
  void TearDown() override {
    Save_Options = Save_Options_Record{};
    ShownDialogs::TearDown();
  }
};

TEST_F(FileDialogTexts, TheOptionDialogsNameTheirFields) {
  guitest::expectDialogsShow({
      {"save options",
       [] {
         Save_Options_Record chosen;
         yv::drawing::chooseSaveOptions(false, false, chosen);
       },
       "Save options",
       {"Keep layers and pens as shown", "Only points that entities use", "Merge coincident points",
        "Leave out duplicate entities"}},
      {"modified open",
       [] {
         yv::file_group::Load_Parameters load;
         yv::file_group::askModifiedLoad(load);
       },
       "Open modified",
       {"Leave out the dimensions (1 yes)", "Take the drawing's pen colours (1 yes)"}},
  });
}

}  // namespace
