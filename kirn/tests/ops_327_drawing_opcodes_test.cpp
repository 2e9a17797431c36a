// Opcodes 327 and 328 run in programs: a drawing of a store added to the
// current drawing, which keeps what it held (a store that is not there
// adds nothing), and the settings of a stored drawing taken by name.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "database/entity_class.h"
#include "database/records.h"
#include "files/tests/cleared_drawing.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_drawing_run.h"

namespace yv::test {
namespace {

constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }
std::string textConstant(const char* name, const std::string& text) {
  return std::string(".string ") + name + " \"" + text + "\"\n";
}

class AppendDrawingOpcode : public KirnDrawingRun {
 protected:
  void SetUp() override {
    KirnDrawingRun::SetUp();
    // The user's data folder is the test's own: the work folder is made there.
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    clearDrawingForFiles();
  }
  static int lines() { return Drawing_Counts.inUse(yv::kLineClass); }
  std::string in(const std::string& name) const { return (folder / name).string(); }
  // 254 saves the drawing as PLAN in the store PLANS.DTA of the folder.
  void savePlan() {
    ASSERT_EQ(run(withGlobals(textConstant("M", in("PLANS.DTA")) + textConstant("N", "PLAN") +
                              "leag 0\npush M\nsti\nleag 1\npush N\nsti\nleag 0\nleag 1\n"
                              "push 1\npush 1\nop 254 0\n"),
                  "SAVE"),
              1)
        << allShown();
    ASSERT_TRUE(std::filesystem::exists(in("PLANS.DTA")));
  }
};

TEST_F(AppendDrawingOpcode, StoredDrawingIsAddedToTheCurrentOne) {
  makeLine(makePoint(0, 0), makePoint(10, 5));
  makeLine(makePoint(0, 10), makePoint(10, 15));
  savePlan();

  const struct {
    const char* store;
    int lines;
  } cases[] = {{"PLANS.DTA", 3}, {"NOSTORE.DTA", 1}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.store);
    clearDrawingForFiles();
    makeLine(makePoint(50, 50), makePoint(60, 50));
    ASSERT_EQ(run(withGlobals(textConstant("D", in(c.store)) + textConstant("S", "PLAN") +
                              "push D\npush S\nop 327 0\n"),
                  "ADD" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    EXPECT_EQ(lines(), c.lines);
  }
}

// 328 with both names given: 1 in place of the drawing's variable and the
// names used as new strings; a store that is not there gives 0 and leaves
// the variables as they were.
TEST_F(AppendDrawingOpcode, DrawingChoiceGivesTheNamesUsed) {
  makeLine(makePoint(0, 0), makePoint(10, 5));
  savePlan();
  const struct {
    const char* store;
    int flag;
  } cases[] = {{"PLANS.DTA", 1}, {"NOSTORE.DTA", 0}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.store);
    clearDrawingForFiles();
    ASSERT_EQ(run(withGlobals(textConstant("M", in(c.store)) + textConstant("N", "PLAN") +
                              "leag 0\npush N\nsti\nleag 1\npush M\nsti\n"
                              "leag 0\nleag 1\npush 1\npush 1\nop 328 0\n"),
                  "CHOOSE" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.flag);
    EXPECT_EQ(yv::kirn::poolText(cellInt(0)), "PLAN");
    EXPECT_EQ(yv::kirn::poolText(cellInt(1)), in(c.store));
  }
}

}  // namespace
}  // namespace yv::test
