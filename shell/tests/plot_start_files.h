#pragma once
// The start files of the plot runs: a plotter record of the tests' own in
// place of CONTROL.DEF's *PLO, and the papers of PAPER.YVA, so that a plot's
// golden file depends on neither the shipped plotter nor its papers.
#include <string>

namespace frametest {

// TESTPLOT, the workstation's two-letter language (dialect 1), plotted the
// right way up, on port "0" (COM1) at 9600 baud, no parity, one stop bit
// and 8 data bits, with four pens.
inline constexpr char kPlotterRecord[] =
    "*PLO\n"
    "TESTPLOT\n"
    "   1   0\n"
    "0   \n"
    "HP  \n"
    " 9600\n"
    "    4\n"
    "    0\n"
    "    1\n"
    "    8\n"
    "    0\n"
    "    0\n"
    "BLACK.25    BLACK.50    RED.35      BLUE.35     \n";

// A4 and A3 across, A4 upright.
inline constexpr char kPlotPapers[] =
    "A4\n210 297\n190 277\n"
    "A3\n297 420\n277 400\n"
    "A4V\n210 297\n190 277\n";

// The header lines the plot file begins with: the plotter's name, the pen
// count and the paper, one line per pen name.
inline constexpr int kPlotHeaderLines = 6;

// A CONTROL.DEF text with its plotter record, the file's last section,
// replaced by the tests' own.
inline std::string withTestPlotter(const std::string& control) {
  return control.substr(0, control.find("*PLO")) + kPlotterRecord;
}

}  // namespace frametest
