// The words of the *PLO record: words[0] the dialect, words[1] 1 when
// portrait plots are turned in the program; code's first character the port
// letter; numbers: baud rate, pen count, parity, stop bits, data bits; word3
// and word4 the x and y offsets (mm) of a turned plot. The start, set-up
// and end command texts are lines 17, 18 and the last plotter line of
// DEFAULTS.YVA.
#include "output/plotter_record.h"

#include <cctype>

#include "base/fixed_text.h"
#include "output/plotter_state.h"
#include "shell/start_records.h"

namespace {
constexpr int kLastDialect = 7, kLastPort = 7;
constexpr int kPenNameWidth = 12;
}  // namespace

int yv::plot::portNumberOfLetter(char letter) {
  const unsigned char c =
      static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(letter)));
  int n = 0;
  if (std::isdigit(c))
    n = c - '0';
  else if (std::isalpha(c))
    n = c - 'A';
  return n >= 0 && n <= kLastPort ? n : 0;
}

int Plot_Workstation_Dialect() {
  const int d = Plotter_Setup.words[0];
  return d >= 1 && d <= kLastDialect ? d : 1;
}

void Plot_Take_Plotter_Record() {
  const Plotter_Setup_Record& r = Plotter_Setup;
  Plotter_State_Record& s = Plotter_State;
  s.plotter_name = yv::fixedField(r.name, 8);
  s.port_number = yv::plot::portNumberOfLetter(r.code.empty() ? '0' : r.code[0]);
  if (r.numbers[0] > 0) s.baud = r.numbers[0];
  s.parity = r.numbers[2];
  if (r.numbers[3] > 0) s.stop_bits = r.numbers[3];
  if (r.numbers[4] > 0) s.data_bits = r.numbers[4];
  s.pen_count = r.penCount >= 1 && r.penCount <= yv::plot::kPens ? r.penCount : yv::plot::kPens;
  for (int k = 1; k <= yv::plot::kPens; ++k)
    s.pen_names[k] = yv::fixedField(r.penFiles[k - 1], kPenNameWidth);
  s.kept_soft_rotate = r.words[1] != 0 ? 1 : 0;
  s.kept_rotate_offset[0] = r.word3;
  s.kept_rotate_offset[1] = r.word4;
  s.start_text = Start_Defaults.plotterText1;
  s.setup_text = Start_Defaults.plotterText2;
  s.end_text = Start_Defaults.plotterText3;
}
