// The store a link target names: a drawing's own link names it beside the
// drawing (not in the program's current folder), and one outside the
// folders the drawing may name is opened, read-only, only when the user
// agrees; a target the user chose (a recent drawing) is opened as it is.
#include "links/link_drawing_open.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/text_window.h"
#include "console/prompt_line.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/records.h"
#include "files/confined_names.h"
#include "files/drawing_names.h"
#include "files/tests/drawing_fixture.h"
#include "gui/message_boxes.h"
#include "links/current_drawing.h"

namespace {

using namespace yv::test::drawing_fixture;

class LinkDrawingOpen : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    yv::resetMessageCatalogue();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    std::filesystem::create_directory(path("SITE"));
    // Two stores of the same name: beside the drawing (two lines) and in
    // the program's current folder (three lines).
    saveLines(path("SITE/PARTS.DTA"), 2);
    saveLines(path("PARTS.DTA"), 3);
    freshDrawing();
    here_ = std::filesystem::current_path();
    std::filesystem::current_path(path(""));
    // The drawing holding the link lies in SITE.
    yv::setCurrentDrawingFolder(path("SITE/"));
    yv::confine::forgetAnswers(path("SITE/"));
    yv::clearTextWindowLines();
  }
  void TearDown() override {
    std::filesystem::current_path(here_);
    yv::setCurrentDrawingFolder("");
    yv::resetMessageCatalogue();
    DrawingChain::TearDown();
  }
  void saveLines(const std::string& store, int lines) {
    freshDrawing();
    linesOf(lines);
    makeStore(store);
    writeEntryWith(store, "GROUND", [] {
      int status = -1;
      Write_Drawing_V(status, 21);
      EXPECT_EQ(status, 0);
    });
  }
  static bool shown(const std::string& part) {
    for (const auto* lines : {&yv::textWindowLines(), &yv::shownMessageLines()})
      for (const std::string& line : *lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::filesystem::path here_;
};

TEST_F(LinkDrawingOpen, TheStoreIsLookedForBesideTheDrawingAndAskedForOutsideIt) {
  enum Answer { None, No, Yes };
  const struct Case {
    std::string target;
    Link_Origin origin;
    Answer answer;
    std::string store;  // the store found, "" none
  } cases[] = {
      {"PARTS.DTA|GROUND", Link_Origin::drawing, None, path("SITE/PARTS.DTA")},
      {"..\\PARTS.DTA|GROUND", Link_Origin::drawing, No, ""},
      {"..\\PARTS.DTA|GROUND", Link_Origin::drawing, Yes, path("PARTS.DTA")},
      {path("PARTS.DTA") + "|GROUND", Link_Origin::drawing, Yes, path("PARTS.DTA")},
      // A recent drawing is the user's own choice: taken as it is.
      {"PARTS.DTA|GROUND", Link_Origin::user, None, path("PARTS.DTA")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target + " answer " + std::to_string(c.answer));
    freshDrawing();
    Current_Drawing_Names.storePath.set("");
    yv::confine::forgetAnswers(path("SITE/"));
    yv::clearTextWindowLines();
    yv::resetPromptLine();
    if (c.answer == Yes) yv::test::clickInDialog(yv::prompt_form::kOk);
    if (c.answer == No) yv::test::clickInDialog(yv::prompt_form::kThird);
    int status = 0;
    {
      yv::test::Unanswered_Questions nobody;
      Open_Link_Drawing(c.target, status, c.origin);
      EXPECT_EQ(nobody.count(), 0);
    }
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    if (c.store.empty()) {
      EXPECT_NE(status, 0);
      EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.storePath.view())), "");
      EXPECT_TRUE(shown("Not opened, outside the drawing's folder:"));
      EXPECT_TRUE(shown(std::filesystem::weakly_canonical(path("PARTS.DTA")).string()));
      continue;
    }
    const std::string found(yv::trimmedRight(Current_Drawing_Names.storePath.view()));
    EXPECT_EQ(std::filesystem::weakly_canonical(yv::hostFileName(found)),
              std::filesystem::weakly_canonical(c.store));
  }
}

}  // namespace
