// A program lists the values of one attribute over the sub-drawings of the
// composed drawing: the user chooses the selection in its window, the
// program gets the result in place of its first argument and the file
// holds the values sorted once each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/attribute_value_list.h"
#include "attributes/composition_check.h"
#include "attributes/nga.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/sub_drawing_table.h"
#include "database/tests/entity_makers.h"
#include "files/drawing_chain.h"
#include "files/tests/cleared_drawing.h"
#include "files/tests/composition_fixture.h"
#include "gui/dialog_script.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

constexpr const char* kStore = "PLANS.DTA";
constexpr int kAttribute = 20;
constexpr int kEverything = 1;  // the selection's first method: the whole drawing
// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

class AttributeListProgram : public CompositionStore, protected KirnPrograms {
 protected:
  void SetUp() override {
    startWithStore("SHEET.DTA");
    makeStore(path(kStore));
    openFolder();
  }
  void TearDown() override {
    closeFolder();
    CompositionStore::TearDown();
  }
  // A sub-drawing of whole circles with the values, saved into the store.
  void save(const std::string& entry, const std::vector<std::string>& values) {
    clearDrawingForFiles();
    double x = 0;
    for (const std::string& v : values) {
      x += 10;
      const int start = makePoint(x + 2, 0);
      const int n = makeCircle(makePoint(x, 0), start, start);
      Put_NGA(kCircleClass, n, kAttribute, v, static_cast<int>(v.size()));
    }
    writeEntryWith(path(kStore), entry, [] {
      int status = -1;
      Write_Drawing_U(status, 1);
      EXPECT_EQ(status, 0);
    });
    clearDrawingForFiles();
  }
  void compose(const std::vector<std::pair<std::string, std::vector<std::string>>>& subs) {
    int k = 0;
    for (const auto& [entry, values] : subs) {
      save(entry, values);
      ++k;
      placeSubDrawing(k, kStore, entry, 0, 1.0, 10.0 * k, 10.0);
    }
    Sub_Drawing_Table.count = k;
    Sub_Drawing_Table.homeFolder = path("");
    yv::composition::markComposition(true);
  }
  // Runs the program asking for the values of the kinds into VALUES.TXT.
  int runListing(int mask) {
    const std::string listing = ".string N \"" + path("VALUES.TXT") + "\"\nreserve 10\npush " +
                                std::to_string(mask) + "\npush " + std::to_string(kAttribute) +
                                "\npush N\nop 176 0\nend\n";
    return Load_Run_Kirn(program("VALUES", listing));
  }
  std::vector<std::string> linesWritten() {
    std::vector<std::string> lines;
    std::ifstream in(path("VALUES.TXT"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static bool shownMessage(int n) {
    const std::string t(trimmedRight(messageText(n)));
    for (const std::string& line : textWindowLines())
      if (line.find(t) != std::string::npos) return true;
    return false;
  }
};

TEST_F(AttributeListProgram, TheValuesOfTheSubDrawingsAreWrittenAndTheResultReplacesTheMask) {
  compose({{"GROUND", {"B1", "A10", "A9"}}, {"FIRST", {"A9", "C3"}}});
  chooseInDialog(kEverything);
  ASSERT_EQ(runListing(4), 1) << allShown();
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "the result alone is left";
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
  EXPECT_EQ(linesWritten(), (std::vector<std::string>{" A9", " A10", " B1", " C3"}));
  for (int k = kPointClass; k <= kDimensionClass; ++k)
    EXPECT_EQ(Drawing_Counts.inUse(k), 0) << "class " << k;
  EXPECT_EQ(Sub_Drawing_Table.count, 2) << "the composition stays";
}

// A mask without circles lists none of them; a drawing of no sub-drawings
// has nothing to list and writes no file.
TEST_F(AttributeListProgram, AnEmptyListOrNoCompositionGiveTheirResults) {
  compose({{"GROUND", {"A1"}}});
  chooseInDialog(kEverything);
  ASSERT_EQ(runListing(8), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_TRUE(linesWritten().empty()) << "curves asked, circles only there";

  std::filesystem::remove(path("VALUES.TXT"));
  yv::composition::resetTable();
  ASSERT_EQ(runListing(4), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0);
  EXPECT_TRUE(shownMessage(yv::value_list::kNothingToList));
  EXPECT_FALSE(std::filesystem::exists(path("VALUES.TXT")));
}

}  // namespace
}  // namespace yv::test
