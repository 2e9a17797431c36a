// The pen plot road: the plot command readies the plotter, the output pass
// draws the drawing once per strip, and the plot ends once, after the last.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "base/tests/child_process.h"

#include "display/print_plot_item.h"
#include "output/tests/plot_command_fixture.h"

namespace {
using plotcmd::Answers;

class PlotRoad : public plotcmd::PlotCommand {};

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(PlotRoad, EachStripIsDrawnAndThePlotEndsOnceAfterTheLast) {
  struct Case {
    bool strips;
    std::size_t separators;  // strips 2 to 7 begin with the strip text
  } cases[] = {{false, 0}, {true, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strips);
    useDialect(1);
    Plotter_State.strip_plot = 0;
    answerFirstQuestions({});
    yv::test::clickInDialog(yv::prompt_form::kOk);
    yv::test::clickInDialog(yv::prompt_form::kOk);
    if (c.strips) yv::test::clickInDialog(4);  // strips on: 6000 mm in strips of 970
    yv::test::clickInDialog(kDlgOkId);
    Plot_On_Plotter();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    std::string file;
    for (const std::string& line : fileLines()) file += line + "\n";
    EXPECT_EQ(count(file, "FR;"), c.separators) << file;
    EXPECT_EQ(count(file, "PA;PU0,0;SP0;"), 1u) << "one end, after the last strip";
    EXPECT_EQ(file.substr(file.size() - 14), "PA;PU0,0;SP0;\n");
    EXPECT_EQ(Plotter_State.running, 0);
    EXPECT_TRUE(shown(yv::messageUsed(487)));
  }
}

// A plot file the disk cannot take whole: the plot stops with the write
// error and never says it finished.
TEST_F(PlotRoad, APlotFileThatCannotBeWrittenIsNeverReportedFinished) {
  const auto plotToFile = [this] {
    useDialect(1);
    answerFirstQuestions({});
    yv::test::clickInDialog(yv::prompt_form::kOk);
    yv::test::clickInDialog(yv::prompt_form::kOk);
    yv::test::clickInDialog(kDlgOkId);
    Plot_On_Plotter();
  };
  // The whole plot once, in a child of its own, for the size of its file.
  ASSERT_EQ(yvtest::inChild([&] {
              plotToFile();
              return shown(yv::messageUsed(487)) ? 0 : 1;
            }),
            0);
  const auto whole = std::filesystem::file_size(filePath());
  std::filesystem::remove(filePath());
  const int code = yvtest::inChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{whole - 1, whole - 1};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    plotToFile();
    if (Plotter_State.abandoned != 1) return 1;
    if (!shown("Input/output error")) return 2;
    if (shown(yv::messageUsed(487))) return 3;
    return 0;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
