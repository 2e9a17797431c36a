#pragma once
// Reads the characters a plot sends back as HP-GL: the
// commands with their numbers, and the pen's path in absolute steps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "database/plot_device_reset.h"
#include "graphics/view_mode.h"
#include "graphics/world_coordinates.h"
#include "output/plot_language.h"
#include "output/plotter.h"
#include "output/plotter_state.h"
#include "output/tests/plot_channel_fixture.h"

namespace plottest {

struct Command {
  std::string name;
  std::vector<double> args;
};

// Commands between ";" separators: two letters and comma-separated numbers.
inline std::vector<Command> commands(const std::string& sent) {
  std::vector<Command> out;
  std::size_t i = 0;
  while (i < sent.size()) {
    const std::size_t end = std::min(sent.find(';', i), sent.size());
    const std::string part = sent.substr(i, end - i);
    i = end + 1;
    if (part.size() < 2) continue;
    Command c{part.substr(0, 2), {}};
    std::size_t k = 2;
    while (k < part.size()) {
      char* stop = nullptr;
      const double v = std::strtod(part.c_str() + k, &stop);
      const std::size_t used = static_cast<std::size_t>(stop - (part.c_str() + k));
      if (used == 0) {
        ++k;  // a separator
      } else {
        c.args.push_back(v);
        k += used;
      }
    }
    out.push_back(c);
  }
  return out;
}

inline std::vector<std::string> names(const std::string& sent) {
  std::vector<std::string> out;
  for (const auto& c : commands(sent)) out.push_back(c.name);
  return out;
}

struct Pen_Point {
  bool down;
  int x, y;
  bool operator==(const Pen_Point&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Pen_Point& p) {
  return o << (p.down ? "down " : "up ") << p.x << "," << p.y;
}

// Where the pen goes: every coordinate pair of PU, PD, PA and PR, made
// absolute (PR is relative to the pen, PA sets it).
inline std::vector<Pen_Point> penPath(const std::string& sent) {
  std::vector<Pen_Point> out;
  bool down = false, absolute = false;
  int x = 0, y = 0;
  for (const auto& c : commands(sent)) {
    if (c.name == "PU")
      down = false;
    else if (c.name == "PD")
      down = true;
    else if (c.name == "PA")
      absolute = true;
    else if (c.name == "PR")
      absolute = false;
    else
      continue;
    for (std::size_t k = 0; k + 1 < c.args.size(); k += 2) {
      const int px = static_cast<int>(c.args[k]), py = static_cast<int>(c.args[k + 1]);
      x = absolute ? px : x + px;
      y = absolute ? py : y + py;
      out.push_back({down, x, y});
    }
  }
  return out;
}

// An HP-GL plotter of 40 steps per mm with 8 pens of 0.25 mm writing its
// plot file, a drawing at scale 1 (a drawing unit is a paper millimetre),
// nothing sent yet.
class PlotCapture : public PlotChannel {
 protected:
  void SetUp() override {
    PlotChannel::SetUp();
    auto& s = Plotter_State;
    useDialect(1);
    View_Transform.xOrigin = View_Transform.yOrigin = 0.0;
    View_Transform.xScale = View_Transform.yScale = 1.0;
    yv::setViewRotation(0.0, 0.0, 1.0, yv::view_mode::kPlain);
    s.steps_per_mm = 40;
    s.pen_count = 8;
    Reset_Plot_Device(0);
    // The first point goes out absolute, as after the plot's initialisation.
    s.last_steps[0] = s.last_steps[1] = yv::plot::kNoSteps;
    s.abs_next = 1;
  }

  static const std::string& sent() { return plottest::sent(); }
  static void clearSent() { plottest::sent().clear(); }
  // Pen 1 with its own width, selected with line code `code`.
  static void thickPen(double width, int code) {
    Plotter_State.pen_width[1] = width;
    Plotter_State.pen_width_set[1] = 1;
    int pen = 1;
    Plot_Select_Pen(pen, code);
  }
};

}  // namespace plottest
