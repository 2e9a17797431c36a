// The output device of the print or plot item: the Windows printer at once
// for the print presets, else the method chosen from the list, which sets
// the plot dialect, its device name and its line length.
#include <string>

#include "base/engine_reset.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "display/print_plot_item.h"
#include "gui/command_path.h"
#include "output/plotter_record.h"
#include "output/plotter_state.h"

YV_ENGINE_RECORD(Plot_Code_State_Record, Plot_Code_State);

namespace {
constexpr int kChooseMessage = 533, kFirstMethod = 1941, kMethods = 10, kTitle = 2172;
constexpr int kCancelledKind = 2;
constexpr int kDeviceNames = 1091, kNameLength = 8;
constexpr int kEscP = 4, kWindowsMethod = 8;
constexpr int kShortLine = 40, kLongLine = 80;
constexpr int kListStepsPerMm = 40;

// Device c (from 1) of the name table; blanks past its end.
std::string deviceName(int c) {
  const std::string names = yv::messageText(kDeviceNames);
  const std::size_t at = static_cast<std::size_t>(c - 1) * kNameLength;
  std::string name = at < names.size() ? names.substr(at, kNameLength) : std::string();
  name.resize(kNameLength, ' ');
  return name;
}
}  // namespace

void Choose_Output_Device(int /*sub*/) {
  Plot_Code_State_Record& p = Plot_Code_State;
  p.noFormFeed = 0;
  p.alternate = 0;
  int preset = 0, variant = 0;
  yvTakeMenuOption(preset, variant);
  if (preset == yv::plot_item::kDirectPrint || preset == yv::plot_item::kWindowsPrinter) {
    if (preset == yv::plot_item::kWindowsPrinter) p.noFormFeed = 1;
    Print_On_Windows_Printer();
    return;
  }
  Show_Message(kChooseMessage);
  int choice = 0, kind = 0;
  Choose_Option(choice, kFirstMethod, kMethods, kind, kTitle);
  if (kind > kCancelledKind || choice < 1) return;
  if (choice == kMethods) {
    choice = kMethods - 1;
    p.alternate = 1;
  }
  const int c = choice - 2;
  if (c > 0) {
    p.deviceName = deviceName(c);
    p.dialect = c;
    p.lineLength = c == kEscP ? kLongLine : kShortLine;
  }
  if (c == kWindowsMethod) {
    Print_On_Windows_Printer();
    return;
  }
  // The plotter speaks the chosen dialect, or the workstation's for the
  // first two methods.
  Plotter_State_Record& s = Plotter_State;
  s.dialect = c > 0 ? c : Plot_Workstation_Dialect();
  if (c > 0) s.steps_per_mm = kListStepsPerMm;
  s.monochrome = p.alternate;
  Plot_On_Plotter();
}
