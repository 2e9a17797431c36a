// The plot channel: the separator rules of the plotter's language and the
// way of each character to the plotter port, the plot file (unit 10, lines
// of at most 80 characters) or both.
#include <string_view>

#include "base/engine_reset.h"
#include "base/plotter_port.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "output/plot_language.h"
#include "output/plotter_state.h"

namespace {

constexpr int kPortWriteError = 673;     // "Port write error; status:"
constexpr int kPortGoOnQuestion = 4993;  // "The plotter does not answer. Go on plotting"
constexpr int kFileWriteError = 107;     // "Input/output error:"
constexpr int kSoftCut = 70;             // a line this long ends after a separator
constexpr char kStx = 2, kSyn = 22;

yv::plot::Char_Sink charSink = nullptr;

Plotter_State_Record& st() { return Plotter_State; }

bool toPort() {
  return st().destination == yv::plot::kDestPort || st().destination == yv::plot::kDestBoth;
}
bool toFile() {
  return st().destination == yv::plot::kDestFile || st().destination == yv::plot::kDestBoth;
}
bool isSeparator(char c) { return c == ';' || c == ',' || c == ' '; }

// The plot cannot go on: the port and the plot file are closed and nothing
// more is sent. The file keeps what it holds, with the line being built
// when the port failed (a line the file refused is not tried again).
void abandonPlot(bool keepLine) {
  Plotter_State_Record& s = st();
  s.abandoned = 1;
  if (toPort()) plotPortClose();
  if (toFile() && yv::unitOpen(yv::plot::kPlotUnit)) {
    int status = 0;
    if (keepLine && s.line_count > 0)
      Unit_Write_Formatted(
          yv::plot::kPlotUnit, "(a)",
          {std::string_view(s.line_buffer.data(), static_cast<std::size_t>(s.line_count))}, status);
    Close_Unit(yv::plot::kPlotUnit, status);
  }
  s.file_open = 0;
  s.line_count = 0;
  s.line_buffer.fill(' ');
}

// A byte the port refuses even after the port layer's own retries: the user
// is told the status and chooses between writing it again and stopping.
void writeToPort(char c) {
  const char byte[2] = {c, '\0'};
  for (;;) {
    int status = 0;
    plotPortWriteByte(byte, status);
    if (status == 0) return;
    Show_Message_Int(kPortWriteError, status);
    if (Ask_Yes_No(kPortGoOnQuestion, 1) != 1) {
      abandonPlot(true);
      return;
    }
  }
}

// The counted characters as one record of the plot file. A record that
// cannot be written ends the plot: a plot file with a hole in it would
// draw something else than the drawing.
void writeFileLine() {
  Plotter_State_Record& s = st();
  if (s.line_count > 0) {
    int status = 0;
    const std::string_view line(s.line_buffer.data(), static_cast<std::size_t>(s.line_count));
    Unit_Write_Formatted(yv::plot::kPlotUnit, "(a)", {line}, status);
    // The runtime holds records back; a flush every few kilobytes tells
    // soon whether they reached the file, without a system call per line
    // (the close at the plot's end checks the rest).
    if (status == 0 && ++s.lines_unflushed >= yv::plot::kLinesPerFlush) {
      s.lines_unflushed = 0;
      Flush_Unit(yv::plot::kPlotUnit, status);
    }
    if (status != 0) {
      Prompt_Message(kFileWriteError);
      abandonPlot(false);
      return;
    }
  }
  s.line_buffer.fill(' ');
  s.line_count = 0;
}

// One character after the separator rules: to the tests' sink, the port
// and the plot-file line.
void emit(char c) {
  Plotter_State_Record& s = st();
  if (s.abandoned != 0) return;
  if (charSink != nullptr) charSink(c);
  if (toPort()) {
    writeToPort(c);
    if (s.abandoned != 0) return;
  }
  if (toFile()) {
    const bool full = s.line_count >= yv::plot::kLineLength;
    const bool softCut = s.line_count > kSoftCut && s.previous_separator != 0;
    if (full || softCut || s.line_break_wanted != 0) {
      writeFileLine();
      s.line_break_wanted = 0;
      if (s.abandoned != 0) return;
    }
    s.line_buffer[static_cast<std::size_t>(s.line_count++)] = c;
  } else {
    ++s.line_count;
  }
}

void emitLinePrefix() {
  if (st().compact_prefix == 1) {
    emit(kStx);
  } else {
    emit(kSyn);
    emit(kSyn);
  }
  emit(' ');
}

}  // namespace

void Plot_Put_Char(char c) {
  Plotter_State_Record& s = st();
  if (s.abandoned != 0) return;
  bool separator = false;
  if (s.compact_prefix == 0) {
    separator = isSeparator(c);
    if (c == ' ' && s.syntax == 1) {
      if (s.last_char == ';') return;
      c = ',';
    }
    if (separator && s.squeeze != 0 && c == s.last_char) return;
    s.last_char = c;
  } else if (s.line_count == 0) {
    emitLinePrefix();
  }
  emit(c);
  s.previous_separator = separator ? 1 : 0;
}

void Plot_Flush_Line() {
  Plotter_State_Record& s = st();
  // An empty line stays unsent: no bare prefix and end, no empty record.
  if (s.abandoned != 0 || s.line_count == 0) return;
  if (s.dialect == 5 || s.dialect == 6) Plot_Compact_Line_End();
  if (toFile()) {
    writeFileLine();
  } else {
    s.line_count = 0;
  }
}

void Plot_Request_Line_Break() { st().line_break_wanted = 1; }

void Plot_Compact_Line_End() {
  constexpr char kEtx = 3;
  if (st().dialect == 5) Plot_Put_Char(kEtx);
  if (st().dialect == 6) Plot_Put_Char('\r');
}

namespace yv::plot {
void setCharSink(Char_Sink sink) { charSink = sink; }
// No run keeps another run's sink.
void resetCharSink() { charSink = nullptr; }
YV_ENGINE_RESET_HOOK(resetCharSink);
}  // namespace yv::plot
