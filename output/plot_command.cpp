// The plot command: the output state reset, the dialect's own settings, the
// questions (or the previous answers of a repeat plot), the plot file and
// the port opened, and the plotter's initialisation written. Its result -1
// tells the caller that the plotter is ready for the drawing.
#include "output/plot_command.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/fixed_text.h"
#include "base/plotter_port.h"
#include "base/units.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/plot_device_reset.h"
#include "database/unit_files.h"
#include "output/plot_job_steps.h"
#include "output/plotter_record.h"
#include "output/plotter_state.h"
#include "output/print_job_state.h"

namespace {
using yv::plot_job::Next;
constexpr int kFileOnlyMessage = 1319;
constexpr int kPlotFileKind = 32;
constexpr int kAskSerial = 2552, kAskParallel = 2553, kSendPort = 494;
constexpr int kSerialFailed = 2550, kParallelFailed = 2551, kStatusMessage = 1352;
constexpr int kPlottingSerial = 2554, kPlottingParallel = 2555;
constexpr int kFileKeptMessage = 2901;
constexpr int kLetterRotateOffsetY = 787;
constexpr int kLetterSyntax = 2, kFileDialect = 4, kFirstCompact = 5, kLastCompact = 6;
constexpr int kFineStepsPerMm = 80;
constexpr int kPortNameChars = 4;
constexpr std::size_t kNameChars = 256;
constexpr double kFarAway = -1e19;

// A fresh channel for this plot.
void resetOutputState() {
  Plotter_State_Record& s = Plotter_State;
  s.pen_state = yv::plot::kPenNeither;
  s.sent_width = 0;
  s.last_point[0] = s.last_point[1] = kFarAway;
  s.strokes = 1;
  s.stroke_spacing = 0;
  s.line_buffer.fill(' ');
  s.line_count = 0;
  s.lines_unflushed = 0;
  s.last_char = ' ';
  s.squeeze = 0;
  s.no_abs = 0;
  s.compact_prefix = 0;
  s.repeat_plot = 0;
  s.line_break_wanted = 0;
  s.held_pen_down = 0;
  s.abandoned = 0;
}

// The syntax, the rotation and the dialect's resolution.
void takeDialect() {
  Plotter_State_Record& s = Plotter_State;
  if (s.first_run != 0) {
    Plot_Take_Plotter_Record();
    s.kept_steps_per_mm = s.steps_per_mm;
  }
  s.syntax = s.dialect < 3 ? s.dialect : 1;
  if (s.syntax == kLetterSyntax) {
    s.soft_rotate = 1;
    s.rotate_offset[0] = 0;
    s.rotate_offset[1] = kLetterRotateOffsetY;
  } else {
    s.soft_rotate = s.kept_soft_rotate;
    s.rotate_offset[0] = s.kept_rotate_offset[0];
    s.rotate_offset[1] = s.kept_rotate_offset[1];
  }
  s.kept_no_native_arcs = s.no_native_arcs;
  s.last_logical_pen = yv::plot::kNoPen;
  if (s.dialect >= kFileDialect && s.dialect <= kLastCompact) {
    s.steps_per_mm = kFineStepsPerMm;
    s.no_native_arcs = 1;
    if (s.dialect == kFileDialect) {
      Prompt_Message(kFileOnlyMessage);
      s.destination = yv::plot::kDestFile;
    } else {
      s.no_abs = 1;
      s.compact_prefix = s.dialect == kFirstCompact ? 1 : 2;
    }
  } else {
    s.steps_per_mm = s.kept_steps_per_mm;
  }
}

bool fileWanted() { return Plotter_State.destination != yv::plot::kDestPort; }
bool portWanted() { return Plotter_State.destination != yv::plot::kDestFile; }

// Unit 10 closed with what it holds.
void closePlotFile() {
  Plotter_State_Record& s = Plotter_State;
  if (s.file_open == 0) return;
  s.file_open = 0;
  if (!yv::unitOpen(yv::plot::kPlotUnit)) return;
  int result = 0;
  Close_Unit_File(yv::plot::kPlotUnit, s.file_name, result);
}

// The plot file, asked for (or a compiled program's preset name).
bool openPlotFile() {
  Plotter_State_Record& s = Plotter_State;
  closePlotFile();
  int result = 0;
  if (s.open_preset_file != 0) {
    s.open_preset_file = 0;
    s.file_name = s.preset_file_name;
    int error = 0;
    Open_Unit(yv::plot::kPlotUnit, s.file_name, error);
    result = error != 0 ? 1 : 0;
  } else {
    s.file_name = yv::fixedField("PLOTFL.PLT", kNameChars);
    Open_Unit_File(yv::plot::kPlotUnit, s.file_name, kPlotFileKind, result);
  }
  if (result != 0) return false;
  s.file_open = 1;
  return true;
}

// The questions, from the destination to the options; a cancel of a later
// one goes back to the destination. False when the command ends.
bool askEverything() {
  Plotter_State_Record& s = Plotter_State;
  for (;;) {
    if (s.dialect != kFileDialect && yv::plot_job::askDestination() == Next::end) return false;
    if (fileWanted() && !openPlotFile()) return false;
    Next next = yv::plot_job::askPaper();
    if (next == Next::on) next = yv::plot_job::askPenCount();
    const bool table = fileWanted() && Pen_Table_Off == 0 && s.palette_mode == 0;
    if (next == Next::on && table) next = yv::plot_job::askPenNames();
    if (next == Next::on) next = yv::plot_job::askPenWidths();
    if (next == Next::on) next = yv::plot_job::askOptions();
    if (next == Next::on) return true;
    closePlotFile();
  }
}

// Strips, scale, origin and speed.
void takeOptions() {
  Plotter_State_Record& s = Plotter_State;
  s.frame_count =
      s.strip_plot != 0 ? static_cast<int>(std::trunc((s.strip_total - 1) / s.strip_width)) + 1 : 1;
  s.steps_per_unit *= s.scale_factor;
  s.mm_per_unit /= s.scale_factor;
  for (int i = 0; i < 2; ++i)
    s.origin_steps[i] = static_cast<int>(std::lround(s.steps_per_mm * s.offset_mm[i]));
  s.pen_speed = std::clamp(s.pen_speed, 1, 99);
  char digits[4];
  std::snprintf(digits, sizeof digits, "%2d", s.pen_speed);
  s.speed_digits = digits;
}

// The port, once the user says it is ready. False when the
// command ends: then the plot file is closed too, keeping what it holds.
bool openPort() {
  Plotter_State_Record& s = Plotter_State;
  const std::string name = yv::plot_job::portName(s.port_number);
  const bool serial = yv::plot_job::serialPort(s.port_number);
  for (;;) {
    Open_Message_Window();
    Prompt_Message_Text(serial ? kAskSerial : kAskParallel, name, kPortNameChars);
    const int answer = Ask_Yes_No(kSendPort, 1);
    if (answer == 1) break;
    if (answer < 0) return false;
  }
  int status = 0;
  plotPortOpen(s.baud, s.port_number, status, s.parity, s.stop_bits, s.data_bits);
  if (status == 0) return true;
  plotPortClose();
  Prompt_Message_Text(serial ? kSerialFailed : kParallelFailed, name, kPortNameChars);
  Prompt_Message_Int(kStatusMessage, status);
  if (s.file_open != 0) {
    closePlotFile();
    Window_Message(kFileKeptMessage);
  }
  return false;
}

// The plot runs.
void startPlot(int& result) {
  Plotter_State_Record& s = Plotter_State;
  s.squeeze = 1;
  if (portWanted()) {
    const bool serial = yv::plot_job::serialPort(s.port_number);
    Prompt_Message_Text(serial ? kPlottingSerial : kPlottingParallel,
                        yv::plot_job::portName(s.port_number), kPortNameChars);
  }
  Set_Plot_Sheet_Mode(1);
  s.rotated = s.portrait != 0 && s.soft_rotate != 0 ? 1 : 0;
  s.running = 1;
  s.first_run = 0;
  result = -1;
}

// The command ended before the plot: nothing of it stays open.
void abandonSetUp() {
  plotPortClose();
  closePlotFile();
  Plotter_State.no_native_arcs = Plotter_State.kept_no_native_arcs;
  Plotter_State.steps_per_mm = Plotter_State.kept_steps_per_mm;
}
}  // namespace

void Plot_Command(int& result, int mode) {
  Plotter_State_Record& s = Plotter_State;
  // A plot that never reached its end leaves nothing open for this one.
  if (s.running != 0) {
    s.running = 0;
    plotPortClose();
  }
  closePlotFile();
  resetOutputState();
  takeDialect();
  Reset_Plot_Device(0);
  const bool repeat = mode == 1 && s.first_run == 0;
  s.repeat_plot = repeat ? 1 : 0;
  if (!repeat && s.first_run != 0) s.pen_width_set[0] = 1;
  if (repeat) {
    if (fileWanted() && !openPlotFile()) return abandonSetUp();
  } else if (!askEverything()) {
    return abandonSetUp();
  }
  if (fileWanted() && !yv::plot_job::writeFileHeader()) return abandonSetUp();
  takeOptions();
  if (portWanted() && !openPort()) return abandonSetUp();
  yv::plot_job::sendInitialisation();
  if (s.abandoned != 0) return abandonSetUp();
  startPlot(result);
}

void Set_Full_Print_Options(int value) { Print_Session.fullOptions = value; }
