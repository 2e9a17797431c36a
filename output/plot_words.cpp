// The plotter language's words: command texts with the held pen-down,
// numbers behind their separator, and the pen up and down commands of each
// syntax.
#include <string>
#include <string_view>

#include "console/conversions.h"
#include "output/plot_language.h"
#include "output/plotter_state.h"

namespace {

Plotter_State_Record& st() { return Plotter_State; }

void putChars(std::string_view text) {
  for (const char c : text) Plot_Put_Char(c);
}

bool compactDialect() { return st().dialect == 5 || st().dialect == 6; }

// The pen command of the syntax: up (1) or down (0).
std::string_view penCommand(int up) {
  if (compactDialect()) return up == yv::plot::kPenUp ? "#" : "\"";
  if (st().syntax == 2) return up == yv::plot::kPenUp ? " U " : " D ";
  return up == yv::plot::kPenUp ? ";PU" : ";PD";
}

void sendPenCommand(int up) {
  // The compact words go straight to the channel: "#" is not a command
  // text there but the pen-up character itself.
  if (compactDialect()) {
    putChars(penCommand(up));
    return;
  }
  Plot_Send_Text(penCommand(up));
  st().suppress_separator = 1;
}

}  // namespace

void Plot_Send_Text(std::string_view text) {
  Plotter_State_Record& s = st();
  if (text == "%") {
    if (s.held_pen_down != 0) {
      s.held_pen_down = 0;
      putChars(";PD");
    }
    return;
  }
  if (text == "#") {
    s.held_pen_down = 0;
    return;
  }
  if (text == ";PD") {
    s.held_pen_down = 1;
    return;
  }
  if (s.held_pen_down != 0) {
    // A pen-down directly followed by a pen-up is no pen movement at all.
    s.held_pen_down = 0;
    if (text != ";PU") putChars(";PD");
  }
  putChars(text);
}

void Plot_Send_Int(int n) {
  Plotter_State_Record& s = st();
  if (n == yv::plot::kNoSteps) {
    s.suppress_separator = 1;
    return;
  }
  Plot_Send_Text("%");
  if (s.suppress_separator == 0) Plot_Put_Char(' ');
  s.suppress_separator = 0;
  putChars(std::to_string(n));
}

void Plot_Send_Real(double x) {
  std::string text;
  int length = 0;
  Real_To_Text(x, text, length);
  Plot_Send_Text(std::string_view(text).substr(0, static_cast<std::size_t>(length)));
}

void Plot_Pen_Up_Down(int s) {
  Plotter_State_Record& p = st();
  if (s == yv::plot::kPenUp || s == yv::plot::kPenDown) {
    if (p.pen_state != s) sendPenCommand(s);
    p.pen_state = s;
    return;
  }
  if (s == -98) {
    if (p.pen_state == yv::plot::kPenUp || p.pen_state == yv::plot::kPenDown)
      sendPenCommand(p.pen_state);
    return;
  }
  p.pen_state = s;
}
