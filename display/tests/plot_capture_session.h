#pragma once
// A pen plot running for a drawer test: lines diverted to the plotter, its
// plot file open in a temporary folder and every character sent taken
// down. Make one in SetUp and end it in TearDown.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/units.h"
#include "display/draw_switches.h"
#include "graphics/kernel_aliases.h"
#include "output/plot_language.h"
#include "output/plotter_state.h"

namespace yv::test {

inline std::string& plotSent() {
  static std::string text;
  return text;
}
inline void takePlotChar(char c) { plotSent().push_back(c); }

class Plot_Session {
 public:
  // An HP-GL plotter (dialect 1-4, or 7 for HP-GL/2) of 40 steps per mm at
  // drawing scale 1; the drawn entities lie wholly in the view.
  void start(int dialect) {
    std::string pattern = (std::filesystem::temp_directory_path() / "plotXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
    Plotter_State_Record& s = Plotter_State;
    s.dialect = dialect;
    s.syntax = 1;
    s.destination = yv::plot::kDestFile;
    s.squeeze = 1;
    s.steps_per_mm = 40;
    s.steps_per_unit = 40.0;
    s.last_steps[0] = s.last_steps[1] = yv::plot::kNoSteps;
    s.abs_next = 1;
    int error = 0;
    yv::UnitWriteAccess writing;
    Open_Unit(yv::plot::kPlotUnit, "plotfl.plt", error);
    plotSent().clear();
    yv::plot::setCharSink(&takePlotChar);
    Set_Fast_Draw(1);
    Draw_Switches.entityVisible = 1;
  }
  void end() {
    if (root_.empty()) return;
    Set_Fast_Draw(0);
    yv::plot::setCharSink(nullptr);
    Close_Unit(yv::plot::kPlotUnit);
    std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    root_.clear();
  }

 private:
  std::string root_;
  std::filesystem::path previous_;
};

}  // namespace yv::test
