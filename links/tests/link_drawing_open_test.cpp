// The store a link target names: a drawing's own link names it beside the
// drawing (not in the program's current folder), and one outside the
// folders the drawing may name is opened, read-only, only when the user
// agrees; a target the user chose (a recent drawing) is opened as it is.
#include "links/link_drawing_open.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/text_window.h"
#include "console/prompt_line.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "console/drawing_counts.h"
#include "console/drawing_settings.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/store_file.h"
#include "files/confined_names.h"
#include "files/drawing_names.h"
#include "files/tests/drawing_fixture.h"
#include "gui/message_boxes.h"
#include "links/bitmap_symbols.h"
#include "links/current_drawing.h"
#include "links/link_picture_state.h"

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
  static bool shown(const std::string& part) {
    const auto holds = [&](const auto& lines) {
      for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
      return false;
    };
    return holds(yv::textWindowLines()) || holds(yv::shownMessageLines());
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

// Copies of a good store, each damaged in one way, opened as a recent
// drawing over a drawing of four lines: the store or its chain is refused
// with a message naming the file, and the drawing keeps its lines and its
// names. The good store itself is opened.
TEST_F(LinkDrawingOpen, ADamagedStoreLeavesTheOpenDrawingAsItWas) {
  constexpr int kRecordBytes = yv::store::kRecordBytes;
  constexpr int kFirstChainRecord = yv::store::kNewStoreNextFree;
  std::ifstream in(path("PARTS.DTA"), std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GE(good.size(), static_cast<std::size_t>(kFirstChainRecord * kRecordBytes));
  // Word w (1 to 128) of record r, big-endian as the store keeps it.
  auto withWord = [&good](int r, int w, std::int32_t value) {
    std::string bytes = good;
    const std::size_t at = static_cast<std::size_t>(r - 1) * kRecordBytes + 4u * (w - 1);
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(u >> (24 - 8 * i));
    return bytes;
  };
  const struct Case {
    const char* file;
    std::string bytes;
  } cases[] = {
      {"GOOD.DTA", good},
      {"EMPTY.DTA", ""},
      {"SHORT.DTA", good.substr(0, 100)},
      {"INDEX.DTA", good.substr(0, (kFirstChainRecord - 1) * kRecordBytes)},
      {"ROW.DTA", withWord(1, 1, 0x7fff0000)},  // the entry's chain starts past the end
      {"LINK.DTA", withWord(kFirstChainRecord, yv::store::kLinkWord, 0x7fff0000)},
      {"CUT.DTA", good.substr(0, (kFirstChainRecord - 1) * kRecordBytes + 100)},
      {"COUNTS.DTA", withWord(kFirstChainRecord, 3, 0x7fffffff)},  // the line count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const bool isGood = c.bytes.size() == good.size() && c.bytes == good;
    std::ofstream(path(c.file), std::ios::binary) << c.bytes;
    freshDrawing();
    linesOf(4);
    Current_Drawing_Names.fileName.set("HOUSE.DTA");
    Current_Drawing_Names.storePath.set("HOUSE.DTA");
    Current_Drawing_Names.nameInStore.set("PLAN");
    yv::clearTextWindowLines();
    int status = 0;
    {
      yv::test::Unanswered_Questions nobody;
      Open_Link_Drawing(path(c.file) + "|GROUND", status, Link_Origin::user);
      EXPECT_EQ(nobody.count(), 0);
    }
    const std::string entry(yv::trimmedRight(Current_Drawing_Names.nameInStore.view()));
    const std::string store(yv::trimmedRight(Current_Drawing_Names.storePath.view()));
    if (isGood) {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), 3);
      EXPECT_EQ(entry, "GROUND");
      continue;
    }
    EXPECT_NE(status, 0);
    EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), 4);
    EXPECT_EQ(entry, "PLAN");
    EXPECT_EQ(store, "HOUSE.DTA");
    EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.fileName.view())), "HOUSE.DTA");
    EXPECT_TRUE(shown(c.file));
  }
}

// A drawing of another scale is open: the entry is read on trial into it
// first, and that read asks nothing (no question whether to keep the
// scale of a drawing the user never sees merged); the entry then opens
// with its own scale.
TEST_F(LinkDrawingOpen, TheTrialReadOverADrawingOfAnotherScaleAsksNothing) {
  freshDrawing();
  linesOf(4);
  Set_Drawing_Scale(2, 50.0);
  ASSERT_DOUBLE_EQ(yv::drawingScale(), 50.0);
  int status = 0;
  {
    yv::test::Unanswered_Questions nobody;
    Open_Link_Drawing(path("PARTS.DTA") + "|GROUND", status, Link_Origin::user);
    EXPECT_EQ(nobody.count(), 0);
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), 3);
  EXPECT_NE(yv::drawingScale(), 50.0);  // the entry's own
}

// Opening another drawing forgets the album picture shown, unless the
// link shows a picture.
TEST_F(LinkDrawingOpen, AnOpenedDrawingForgetsTheShownPicture) {
  const struct {
    int pictureState, shownAfter;
  } cases[] = {{yv::link_picture::kNone, 0}, {yv::link_picture::kShown, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pictureState);
    freshDrawing();
    Link_Picture_State.state = c.pictureState;
    Bitmap_Display_Mode_Word.shownPicture = 5;
    int status = 0;
    Open_Link_Drawing("PARTS.DTA|GROUND", status, Link_Origin::user);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Bitmap_Display_Mode_Word.shownPicture, c.shownAfter);
  }
  Link_Picture_State = Link_Picture_State_Record{};
  Bitmap_Display_Mode_Word = Bitmap_Display_Mode_Record{};
}

}  // namespace
