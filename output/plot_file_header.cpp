// The plot file's header lines: the plotter's name, the pen count with the
// paper, and the pen names; and the line writer that ends the plot command
// when the file cannot be written.
#include <cstdio>
#include <string>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "output/plot_job_steps.h"
#include "output/plotter_state.h"

namespace {
constexpr int kWriteError = 107;
constexpr int kPortNames = 2560, kPortNameChars = 4;
}  // namespace

namespace yv::plot_job {

bool writeFileLine(std::string_view text) {
  int status = 0;
  Unit_Write_Line(plot::kPlotUnit, text, status);
  if (status == 0) return true;
  Prompt_Message(kWriteError);
  return false;
}

bool writeFileHeader() {
  const Plotter_State_Record& s = Plotter_State;
  if (Pen_Table_Off == 1) return true;
  if (!writeFileLine(yv::fixedField(s.plotter_name, 8))) return false;
  if (s.palette_mode != 0) return true;
  char count[8];
  std::snprintf(count, sizeof count, "%2d", s.plot_pens % 100);
  if (!writeFileLine(std::string(count) + s.paper_name)) return false;
  for (int k = 1; k <= s.plot_pens && k <= plot::kPens; ++k)
    if (!writeFileLine(s.pen_names[k])) return false;
  return true;
}

std::string portName(int port) {
  return yv::fixedField(yv::messageText(kPortNames + port), kPortNameChars);
}

}  // namespace yv::plot_job
