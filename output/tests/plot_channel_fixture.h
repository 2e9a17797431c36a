#pragma once
// A plot in a temporary folder: the plot file open on unit 10, every
// character sent taken down, and the file's lines read back after the plot.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/tests/base_fixture.h"
#include "base/units.h"
#include "output/plot_language.h"
#include "output/plotter_state.h"

namespace plottest {

inline std::string& sent() {
  static std::string text;
  return text;
}
inline void takeChar(char c) { sent().push_back(c); }

// HP-GL (1), the letter code (2) or a compact dialect (5, 6).
inline void useDialect(int dialect) {
  Plotter_State_Record& s = Plotter_State;
  s.dialect = dialect;
  s.syntax = dialect == 2 ? 2 : 1;
  s.compact_prefix = dialect == 5 ? 1 : dialect == 6 ? 2 : 0;
  s.no_abs = dialect == 5 || dialect == 6 ? 1 : 0;
}

// A plot to the file "plotfl.plt" of the current folder, separators
// squeezed as after the plotter's initialisation; gives the file's path.
inline std::string startFilePlot() {
  sent().clear();
  yv::plot::setCharSink(&takeChar);
  Plotter_State.destination = yv::plot::kDestFile;
  Plotter_State.squeeze = 1;
  int error = 0;
  yv::UnitWriteAccess writing;
  Open_Unit(yv::plot::kPlotUnit, "plotfl.plt", error);
  EXPECT_EQ(error, 0);
  return yv::unitHostPath(yv::plot::kPlotUnit);
}

inline void endPlot() {
  yv::plot::setCharSink(nullptr);
  Close_Unit(yv::plot::kPlotUnit);
}

// The plot file's lines once the plot is over.
inline std::vector<std::string> plotFileLines(const std::string& file) {
  Plot_Flush_Line();
  Close_Unit(yv::plot::kPlotUnit);
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class PlotChannel : public basetest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    file_ = startFilePlot();
  }
  void TearDown() override {
    endPlot();
    TempFolder::TearDown();
  }
  static void sendText(const std::string& text) { Plot_Send_Text(text); }
  std::vector<std::string> fileLines() { return plotFileLines(file_); }
  std::string file_;
};

}  // namespace plottest
