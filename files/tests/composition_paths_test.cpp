// The store paths of a composed drawing's placements are taken from the
// folder of the drawing's own store, and a file there that is no store is
// refused by its header: it is not changed and does not become the current
// store.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>

#include "base/file_reading.h"
#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/store_open.h"
#include "database/sub_drawing_table.h"
#include "files/composed_drawing.h"
#include "files/confined_names.h"
#include "files/tests/composition_fixture.h"
#include "gui/message_boxes.h"

using namespace yv;
using namespace yv::test;
using namespace yv::composition;

namespace {

class CompositionPaths : public CompositionStore {
 protected:
  void SetUp() override {
    startWithStore("PARTS.DTA");
    writeEntry(path("PARTS.DTA"), "GROUND", {1, 2, 3});
    std::filesystem::create_directory(path("SITE"));
    makeStore(path("SITE/COMP.DTA"));
    std::string text;
    while (text.size() < 2048) text += "root:x:0:0:root:/root:/bin/bash\n";
    std::ofstream(path("passwd")) << text;
  }
  std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // In the text window or in a message window.
  static bool shown(const std::string& part) {
    const auto holds = [&](const auto& lines) {
      for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
      return false;
    };
    return holds(textWindowLines()) || holds(shownMessageLines());
  }
};

TEST_F(CompositionPaths, RelativePlacementsLieBesideTheDrawingsStore) {
  placeSubDrawing(1, "..\\PARTS.DTA", "GROUND", 0, 1.0, 0.0, 0.0);
  placeSubDrawing(2, "..\\passwd", "GROUND", 0, 1.0, 0.0, 0.0);
  placeSubDrawing(3, "PARTS.DTA", "GROUND", 0, 1.0, 0.0, 0.0);
  Sub_Drawing_Table.count = 3;
  writeEntryWith(
      path("SITE/COMP.DTA"), "PLAN", [] { writeChain(); }, kDrawingsDirectory);
  const std::string before = contents(path("passwd"));
  resetTable();
  ASSERT_GT(positionAtEntry(path("SITE/COMP.DTA"), "PLAN", kDrawingsDirectory), 0);
  ASSERT_EQ(readChain(), 0);
  Close_Store(-1);
  // The paths stay as the drawing holds them.
  EXPECT_EQ(std::string(trimmedRight(Sub_Drawing_Table.placements[2].storePath)), "..\\passwd");
  clearTextWindowLines();
  // The stores lie outside the drawing's folder: the user lets the drawing
  // open them (asked once).
  yv::test::clickInDialog(yv::prompt_form::kOk);
  listingLines();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // Beside the drawing's store, not beside the program's current folder.
  EXPECT_GT(Sub_Drawing_Table.placements[1].firstRecord, 0);
  // No store: refused with "Cannot open file:", unchanged, not the current store.
  EXPECT_EQ(Sub_Drawing_Table.placements[2].firstRecord, 0);
  EXPECT_TRUE(
      shown(std::string(trimmedRight(messageText(99))) + " " + path("SITE/") + "..\\passwd"));
  EXPECT_EQ(contents(path("passwd")), before);
  EXPECT_EQ(yv::store::currentStorePath().find("passwd"), std::string::npos);
  // A name without a folder is looked for in the drawing's own folder only.
  EXPECT_EQ(Sub_Drawing_Table.placements[3].firstRecord, 0);
}

// A placement whose store lies outside the drawing's folder (climbing out
// with "..", or absolute) is opened only when the user agrees, and then to
// be read only; refused, the placement stays as it was and the message
// window names the store.
TEST_F(CompositionPaths, PlacementsOutsideTheDrawingsFolderAreAskedFor) {
  enum Answer { No, Yes, Nobody };
  struct Case {
    std::string name;
    Answer answer;
  } cases[] = {
      {"..\\PARTS.DTA", No},   {"..\\PARTS.DTA", Yes},   {"..\\PARTS.DTA", Nobody},
      {path("PARTS.DTA"), No}, {path("PARTS.DTA"), Yes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " answer " + std::to_string(c.answer));
    resetTable();
    placeSubDrawing(1, c.name, "GROUND", 0, 1.0, 10.0, 0.0);
    Sub_Drawing_Table.count = 1;
    writeEntryWith(
        path("SITE/COMP.DTA"), "PLAN", [] { writeChain(); }, kDrawingsDirectory);
    resetTable();
    ASSERT_GT(positionAtEntry(path("SITE/COMP.DTA"), "PLAN", kDrawingsDirectory), 0);
    ASSERT_EQ(readChain(), 0);
    Close_Store(-1);
    yv::confine::forgetAnswers(Sub_Drawing_Table.homeStore);
    yv::resetPromptLine();
    const std::string before = contents(path("PARTS.DTA"));
    if (c.answer == Yes) yv::test::clickInDialog(yv::prompt_form::kOk);
    if (c.answer == No) yv::test::clickInDialog(yv::prompt_form::kThird);
    {
      yv::test::Unanswered_Questions nobody;
      listingLines();
      EXPECT_EQ(nobody.count(), c.answer == Nobody ? 1 : 0);
    }
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    const Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[1];
    EXPECT_EQ(contents(path("PARTS.DTA")), before);
    if (c.answer == Yes) {
      EXPECT_GT(p.firstRecord, 0);
      const yv::OpenRecord opened = yv::lastFileOpen();
      EXPECT_NE(opened.path.find("PARTS.DTA"), std::string::npos) << opened.path;
      EXPECT_EQ(opened.flags & O_ACCMODE, O_RDONLY);
    } else {
      EXPECT_EQ(p.firstRecord, 0);
      EXPECT_FALSE(std::signbit(p.values[kOffsetX]));  // not made inactive
      EXPECT_TRUE(shown("Not opened, outside the drawing's folder:"));
      EXPECT_TRUE(shown("PARTS.DTA"));
    }
  }
}

}  // namespace
