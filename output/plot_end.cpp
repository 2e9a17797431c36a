// The end of a pen plot: the end sequence of the dialect, the plotter back
// at its origin, the closing label of the compact dialects, then the port
// and the plot file closed and the plot's switches put back.
#include <string>

#include "base/fixed_text.h"
#include "base/plotter_port.h"
#include "base/units.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "database/unit_files.h"
#include "output/plot_command.h"
#include "output/plot_language.h"
#include "output/plotter_state.h"

namespace {
constexpr int kHpglSyntax = 1, kDialectHpgl2 = 7, kFirstCompact = 5, kLastCompact = 6;
constexpr int kLabelChars = 15;
constexpr int kFileWriteError = 107;  // "Input/output error:"
constexpr double kNoPoint = -10000.0;

bool compact(int dialect) { return dialect >= kFirstCompact && dialect <= kLastCompact; }

void sendChars(std::string_view text) {
  for (char c : text) Plot_Put_Char(c);
}

void sendEndSequence() {
  const Plotter_State_Record& s = Plotter_State;
  Plot_Send_Text("#");
  if (s.dialect != kFirstCompact) {
    Plot_Send_Text(s.syntax == kHpglSyntax ? ";" : " ");
    Plot_Request_Line_Break();
    Plot_Send_Text(s.dialect == kDialectHpgl2 ? ";PA;PU0,0;SP0;PG;"
                   : s.syntax == kHpglSyntax  ? ";PA;PU0,0;SP0; "
                                              : " A U 0 0 P0 ;:@");
  }
  const std::string_view end = yv::trimmedRight(s.end_text);
  const std::size_t first = end.find_first_not_of(' ');
  if (first != std::string_view::npos) Plot_Send_Text(end.substr(first));
  if (compact(s.dialect)) {
    Plot_Pen_Up_Down(1);
    // Back to where the plot began, when the pen went anywhere.
    if (s.last_steps[0] != yv::plot::kNoSteps)
      Plot_Compact_Move(-s.last_steps[0], -s.last_steps[1]);
  }
  Plot_Flush_Line();
  if (compact(s.dialect)) {
    sendChars("!!*8");
    Plot_Complete_Label();
    sendChars("/");
    Plot_Flush_Line();
  }
}
}  // namespace

void Plot_Complete_Label() { sendChars(".'." + yv::fixedField("PLOT COMPLETE", kLabelChars)); }

void Plot_End() {
  Plotter_State_Record& s = Plotter_State;
  // Only a plot the plot command made ready has an end to send.
  if (s.running == 0) return;
  sendEndSequence();
  Set_Plot_Sheet_Mode(1);
  plotPortClose();
  if (s.file_open != 0 && yv::unitOpen(yv::plot::kPlotUnit)) {
    // The records the runtime still holds: a plot file that cannot take
    // them ends the plot as any other write error does.
    int status = 0;
    Flush_Unit(yv::plot::kPlotUnit, status);
    if (status != 0) {
      Prompt_Message(kFileWriteError);
      s.abandoned = 1;
    }
    int result = 0;
    Close_Unit_File(yv::plot::kPlotUnit, s.file_name, result);
    // The close said why the file did not take its name: the plot is lost.
    if (result != 0) s.abandoned = 1;
  }
  s.file_open = 0;
  s.running = 0;
  s.last_point[0] = s.last_point[1] = kNoPoint;
  s.last_logical_pen = yv::plot::kNoPen;
  s.no_native_arcs = s.kept_no_native_arcs;
  s.steps_per_mm = s.kept_steps_per_mm;
}
