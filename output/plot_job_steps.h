#pragma once
// The steps of the plot command's questions and output, each in its own
// file: the destination, the paper, the pens and their tables, the options
// dialog, the plot file's header and the plotter's initialisation.
#include <string>
#include <string_view>

namespace yv::plot_job {
// What a question step leads to: on, back to the destination question, or
// the end of the command.
enum class Next { on, back, end };

// The destination (port only, plot file only, both); a cancel ends.
Next askDestination();
// The paper from the paper table: paper_name, its size and portrait.
Next askPaper();
// The pen count of this plot (64: the palette of dialect 7).
Next askPenCount();
// The pen-name table (the names go into the plot file's header).
Next askPenNames();
// The origin offsets' preset and the pen-width table.
Next askPenWidths();
// The options dialog, rebuilt while its strip switch closes it.
Next askOptions();

// The label of pen k in the pen tables: message 1466's first 8 characters
// with k in columns 5 and 6.
std::string penLabel(int k);
// Writes one line to the plot file; false (after message 107) when it
// cannot be written.
bool writeFileLine(std::string_view text);
// The plot file's header: the plotter name, the pen count and paper, the
// pen names (as far as the pen table is not switched off).
bool writeFileHeader();
// The plotter's initialisation in the plot's dialect.
void sendInitialisation();
// The pens beyond this plot's count take widths of the pens within it.
void spreadPenWidths();
// True when the port is a serial one (COM1-COM4).
inline bool serialPort(int port) { return port < 4; }
// The port's name, "COM1" .. "LPT4".
std::string portName(int port);
}  // namespace yv::plot_job
