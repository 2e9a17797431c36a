// A KIRN program run on a desktop: its listing assembled with kirnasm into
// the work folder beside its data file before the program starts; Options >
// Kirn, the type USER and then the program pressed in the picker's lists;
// the program sums the data file into its result file and writes the sum on
// the message line; the picker comes again and Escape ends it.
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"
#include "platform/program_output.h"

namespace desktop {
namespace {

class Kirn_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override {
    writeFile(work, "DATA.TXT", "4\n5\n-2\n");
    const pl::ProgramRun assembly = pl::runProgram(
        {std::string(YV_INSTALL_DIR) + "/kirnasm",
         std::string(YV_SOURCE_DIR) + "/shell/tests/data/kirn/SUMDATA.KAS", work + "/SUMDATA.Y2X"});
    assembled_ = assembly.end == pl::ProgramRun::End::Exited && assembly.output.exitCode == 0;
    assemblyErrors_ = assembly.output.errors;
  }
  // The newest lines of the text window, count of them.
  pl::Rect newestMessageLines(int count) {
    const pl::Rect& last = session().lastMessageLine();
    const int h = last.height();
    return {last.left, last.top - (count - 1) * h, last.right, last.bottom};
  }
  bool assembled_ = false;
  std::string assemblyErrors_;
};

TEST_F(Kirn_Road, OptionsKirnRunsTheProgramPressedInThePickersLists) {
  ASSERT_TRUE(assembled_) << assemblyErrors_;
  Desktop_Session& s = session();
  const std::string result = programWorkFolder(s) + "/RESULT.TXT";
  const auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("k", "Options > Kirn"));
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "the program types (USER)"));
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "the programs (SUMDATA)"));
  EXPECT_TRUE(
      s.waitUntil([&result] { return std::filesystem::exists(result); }, std::chrono::seconds(20)))
      << "the program wrote no result; screenshot " << s.saveScreenshot("no_result");
  // The driver asks for the next program; Escape leaves it.
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Escape", "the program types again"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Options > Kirn"));
  EXPECT_EQ(fileText(result), "SUM 7\n");
  EXPECT_EQ(differenceFromGolden(s, newestMessageLines(3), "kirn_road_messages.png"), "");
}

}  // namespace
}  // namespace desktop
