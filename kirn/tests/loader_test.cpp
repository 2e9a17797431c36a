#include <string>

#include "kirn/kirn_messages.h"
#include "kirn/kirn_running.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

using Loader = KirnRun;

// The smallest program file: no strings, the header, a blank line, entry 0
// in column 11 and two instructions.
TEST_F(Loader, MinimalFileRunsFromItsEntry) {
  write("MIN.Y2X", "0\n        1\n\n          0\n0 42\n40 0\n");
  EXPECT_EQ(Load_Run_Kirn((folder / "min").string()), 1);
  EXPECT_EQ(cellInt(0), 42);
  EXPECT_EQ(Kirn_Machine.pc, -1);
  EXPECT_EQ(Kirn_Run_State.running, 'F');
}

TEST_F(Loader, StringConstantsLikeTheFileHasThem) {
  const std::string nul(1, '\0');
  const std::string long511 = std::string(510, 'a') + 'b';
  write("STR.Y2X", "3\nABC\nXY" + nul + "junk\n" + long511 + "\n        1\n\n          0\n40 0\n");
  ASSERT_EQ(Load_Run_Kirn((folder / "STR").string()), 1);
  const struct {
    int number;
    std::string text;
  } cases[] = {{0, "ABC" + std::string(507, ' ')}, {1, "XY"}, {2, long511}};
  for (const auto& c : cases) {
    std::string out;
    int length = 0;
    Kirn_Get_String(c.number, out, 512, length);
    EXPECT_EQ(out, c.text + nul) << c.number;
    EXPECT_EQ(length, static_cast<int>(c.text.size()) + 1) << c.number;
  }
}

TEST_F(Loader, NamesGetTheExtensionAndKeepTheArgumentText) {
  program("prog", "push 1\nend\n");
  const std::string base = (folder / "prog").string();
  ASSERT_EQ(Load_Run_Kirn(base), 1);
  const std::string slotName = Kirn_Slot_Name(Program_Slot_Tables.currentSlot);
  EXPECT_EQ(slotName, Kirn_Loader.workName);
  EXPECT_TRUE(slotName.ends_with("/PROG.Y2X")) << slotName;
  ASSERT_EQ(Load_Run_Kirn(base + ".Y2X LINE1"), 1);
  EXPECT_EQ(Kirn_Loader.argumentText, " LINE1");
  EXPECT_EQ(Kirn_Slot_Name(Program_Slot_Tables.currentSlot), slotName)
      << "the argument text is not part of the slot's name";
  EXPECT_EQ(Kirn_Slot_Name(2), "") << "the same program keeps one slot";
}
}  // namespace
}  // namespace yv::test
