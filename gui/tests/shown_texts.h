#pragma once
// For the tests of what dialogs show: the texts of the dialog that a call
// opens first (read once it waits, then cancelled), checks that they hold
// the texts wanted and no placeholder, and a fixture with the dialog layer
// up and the installed message catalogue read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "console/messages.h"
#include "gui/bar_fields.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "gui/tests/placeholder_texts.h"

namespace guitest {

// The title and texts of the first dialog `open` shows; Cancel ends it.
inline std::vector<std::string> textsShownBy(const std::function<void()>& open) {
  std::vector<std::string> texts;
  yv::test::lookAtDialog([&](int row) { texts = yv::test::textsShown(row); });
  yv::test::clickInDialog(kDlgCancelId);
  open();
  return texts;
}

// Each wanted text stands in one of the shown texts, none of which is a
// placeholder.
inline void expectShownTexts(const std::vector<std::string>& shown,
                             const std::vector<std::string>& wanted) {
  for (const std::string& text : shown)
    EXPECT_FALSE(looksLikePlaceholder(text)) << "\"" << text << "\"";
  for (const std::string& text : wanted) {
    const bool found = std::any_of(shown.begin(), shown.end(), [&](const std::string& s) {
      return s.find(text) != std::string::npos;
    });
    EXPECT_TRUE(found) << "\"" << text << "\" is not shown";
  }
}

// The first dialog `open` shows is titled `title` and shows the wanted
// texts and no placeholder.
inline void expectDialogShows(const std::function<void()>& open, const std::string& title,
                              const std::vector<std::string>& wanted) {
  const std::vector<std::string> shown = textsShownBy(open);
  ASSERT_FALSE(shown.empty()) << "no dialog was shown";
  EXPECT_EQ(shown.front(), title) << "the title";
  expectShownTexts(shown, wanted);
}

// A dialog as a test opens it, with its title and the texts wanted in it.
struct Dialog_Case {
  const char* name;
  std::function<void()> open;
  const char* title;
  std::vector<std::string> wanted;
};
inline void expectDialogsShow(const std::vector<Dialog_Case>& dialogs) {
  for (const Dialog_Case& d : dialogs) {
    SCOPED_TRACE(d.name);
    expectDialogShows(d.open, d.title, d.wanted);
  }
}

// The dialog layer up with the installed catalogue read, and down again.
inline void startShownDialogs() {
  ASSERT_TRUE(yv::test::startDialogToolkit());
  ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
}
inline void stopShownDialogs() {
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "a dialog ended before its steps";
  yv::test::clearDialogScript();
  yv::test::clearDialogBoxAnswers();
  dlgCloseOptionDialogs();
  yv::resetMessageCatalogue();
  yv::test::stopDialogToolkit();
}

class ShownDialogs : public ::testing::Test {
 protected:
  void SetUp() override { startShownDialogs(); }
  void TearDown() override { stopShownDialogs(); }
};

}  // namespace guitest
