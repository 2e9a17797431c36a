// The plotter's initialisation: the start text, the reset and rotation, the
// input window or the page size of a level-2 strip plot, the set-up text and
// the pen speed, the pens or the palette, and the level-2 line attributes,
// quality and extra text; the letter code has its own short form.
#include <string>

#include "base/fixed_text.h"
#include "output/plot_job_steps.h"
#include "output/plot_language.h"
#include "output/plot_pen_colours.h"
#include "output/plotter.h"
#include "output/plotter_state.h"

namespace {
constexpr int kDialectHpgl2 = 7, kHpglSyntax = 1;
constexpr int kJoinValues[6] = {5, 2, 3, 4, 1, 6};  // join choices 1-6
constexpr int kQualityValues[4] = {0, 0, 50, 100};  // quality choices 2-4
constexpr double kStripStepsPerMm = 40.0;

bool compact(int dialect) { return dialect == 5 || dialect == 6; }

void sendIfSet(const std::string& text, const char* after = "") {
  const std::string_view used = yv::trimmedRight(text);
  const std::size_t first = used.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  Plot_Send_Text(std::string(used.substr(first)) + after);
}

void sendPalette() {
  const Plotter_State_Record& s = Plotter_State;
  if (s.palette_mode == 0) {
    Plot_Send_Text(";NP8;PC");
    return;
  }
  Plot_Send_Text(";NP64");
  for (int k = 0; k < yv::plot::kPalettePens; ++k) {
    const auto [r, g, b] = yv::plot::paletteColour(k);
    Plot_Send_Text(";PC" + std::to_string(k) + "," + std::to_string(r) + "," + std::to_string(g) +
                   "," + std::to_string(b));
  }
}

void sendLineAttributes() {
  const Plotter_State_Record& s = Plotter_State;
  Plot_Send_Text("LA1," + std::to_string(s.line_end) + ",2," +
                 std::to_string(kJoinValues[s.line_join - 1]) + ";");
  Plot_Send_Text(s.quality <= 1 ? std::string("QL;")
                                : "QL" + std::to_string(kQualityValues[s.quality - 1]) + ";");
  sendIfSet(s.extra_text, ";");
}

void sendHpgl() {
  Plotter_State_Record& s = Plotter_State;
  const bool hpgl2 = s.dialect == kDialectHpgl2;
  Plot_Send_Text(s.portrait != 0 && s.soft_rotate == 0 ? "IN;RO90;" : "IN;RO0;");
  if (hpgl2 && s.strip_plot != 0) {
    const int length = static_cast<int>(s.strip_total * kStripStepsPerMm);
    Plot_Send_Text("PS" + std::to_string(length) + ";");
    // The plotter takes the whole length on one page: one pass draws it.
    s.strip_plot = 0;
    s.frame_count = 1;
  } else {
    Plot_Send_Text("IP;IW;");
  }
  sendIfSet(s.setup_text);
  Plot_Send_Text("VS" + std::string(yv::trimmedRight(
                            s.speed_digits.substr(s.speed_digits.find_first_not_of(' ')))));
  if (hpgl2) sendPalette();
  Plot_Send_Text(";SP0;");
  if (hpgl2) sendLineAttributes();
}

void sendLetterCode() {
  const Plotter_State_Record& s = Plotter_State;
  Plot_Send_Text(";: P0 ");
  sendIfSet(s.setup_text);
  Plot_Send_Text(" V" + s.speed_digits + " ");
}
}  // namespace

void yv::plot_job::sendInitialisation() {
  Plotter_State_Record& s = Plotter_State;
  s.pending_pen = plot::kNoPen;
  s.sent_pen = plot::kNoPen;
  s.squeeze = 0;
  if (compact(s.dialect)) {
    Plot_Init_Compact();
    return;
  }
  sendIfSet(s.start_text);
  if (s.dialect == kDialectHpgl2) Plot_Send_Text("BP;");
  if (s.syntax == kHpglSyntax)
    sendHpgl();
  else
    sendLetterCode();
  Plot_Set_Pen_Number(1);
  Plot_Request_Line_Break();
}
