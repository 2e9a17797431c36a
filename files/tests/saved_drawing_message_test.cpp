// The prompt line after a save names what was written: the store and the
// drawing's entry for a full and a compact save, the file alone for a backup.
#include <gtest/gtest.h>

#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "files/backup_commands.h"
#include "files/tests/drawing_fixture.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

class SavedDrawingMessage : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    ASSERT_TRUE(setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  }
  void TearDown() override {
    resetMessageCatalogue();
    DrawingChain::TearDown();
  }
  // The last line of the text window that begins as the saved message does.
  static std::string savedLine() {
    std::string found;
    for (const std::string& line : textWindowLines())
      if (line.rfind("*** Drawing saved:", 0) == 0) found = line;
    return found;
  }
};

TEST_F(SavedDrawingMessage, NamesTheStoreAndTheEntryOrTheBackupFile) {
  buildDrawing();
  struct Case {
    const char* entry;
    bool full;
    const char* ending;
  } cases[] = {{"PLAN", true, "D|PLAN"}, {"SMALL", false, "D|SMALL"}};
  for (const Case& c : cases) {
    clearTextWindowLines();
    save(c.entry, c.full);
    const std::string line = savedLine();
    ASSERT_GE(line.size(), std::string(c.ending).size()) << c.entry << ": " << line;
    EXPECT_EQ(line.substr(line.size() - std::string(c.ending).size()), c.ending) << line;
  }
  clearTextWindowLines();
  ASSERT_TRUE(backups::writeBackupFile(path("BACKUP1.DTA")));
  const std::string line = savedLine();
  EXPECT_NE(line.find("BACKUP1"), std::string::npos) << line;
  EXPECT_EQ(line.find('|'), std::string::npos) << "a backup file holds no entry: " << line;
}

}  // namespace
