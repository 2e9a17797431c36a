// Opcodes 292 and 293: macro files and macro symbol files run from a
// program, answered as the user answers them.
#include <string>

#include "console/macro_state.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "kirn/tests/kirn_input_fixture.h"

namespace yv::test {
namespace {

constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }

class MacroOpcodes : public KirnInputTest {
 protected:
  std::string in(const std::string& name) const { return (folder / name).string(); }
  static int lines() { return Drawing_Counts.inUse(yv::kLineClass); }
};

// 293: the macro symbol file's line placed where the user clicks, no
// second one; ok 1 in place of the name.
TEST_F(MacroOpcodes, MacroSymbolFileIsPlacedAndGivesOk) {
  write("LINE.MSY", "_=0,0,10,0\n");
  clicks({clickStep(20, 20)});
  answerCancel();
  ASSERT_EQ(run(withGlobals(".string N \"" + in("LINE.MSY") + "\"\npush N\nop 293 0\n")), 1)
      << allShown();
  EXPECT_TRUE(inputUsedUp());
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
  EXPECT_EQ(lines(), 1);
}

// 292: the macro file is run and has ended when the program goes on; its
// name is popped.
TEST_F(MacroOpcodes, MacroFileIsRunToItsEnd) {
  write("EMPTY.MEX", "");
  ASSERT_EQ(run(withGlobals(".string N \"" + in("EMPTY.MEX") + "\"\npush N\nop 292 0\n")), 1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_NE(yv::lastMacroName().find("EMPTY.MEX"), std::string::npos) << yv::lastMacroName();
  EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), 0);
}

}  // namespace
}  // namespace yv::test
