// The store paths of a composed drawing's placements are taken from the
// folder of the drawing's own store, and a file there that is no store is
// refused by its header: it is not changed and does not become the current
// store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/store_open.h"
#include "database/sub_drawing_table.h"
#include "files/composed_drawing.h"
#include "files/tests/composition_fixture.h"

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
    for (const auto* lines : {&textWindowLines(), &shownMessageLines()})
      for (const std::string& line : *lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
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
  listingLines();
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

}  // namespace
