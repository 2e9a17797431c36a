#include "console/window_command_replay.h"

#include "attributes/date_time_stamp.h"
#include "console/macro_state.h"
#include "console/toolbar_records.h"
#include "gui/status_line1.h"
#include "gui/units_combo.h"

namespace {

constexpr int kEndRecordCode = 99, kNothingGiven = 4;

void applyPen(int value) { guiReplayToolbarChoice(kPenComboCode, value); }
// The units entries are recorded from 0; the combo box counts from 1.
void applyUnits(int value) { guiSelectUnitsEntry(value + 1); }
void applyStamp(int) {
  double offset = 0.0;
  int placeAtOnce = 1;
  Date_Time_Stamp_Command(offset, placeAtOnce);
}
void applyWidth(int value) { guiReplayToolbarChoice(kWidthComboCode, value); }

// The tool bar's records that a replay carries out without the command loop.
struct Window_Command {
  int code;
  void (*apply)(int value);
};
constexpr Window_Command kWindowCommands[] = {
    {kPenComboCode, applyPen},
    {501, applyUnits},
    {502, applyStamp},
    {kWidthComboCode, applyWidth},
};

const Window_Command* windowCommand(int code) {
  for (const Window_Command& c : kWindowCommands)
    if (c.code == code) return &c;
  return nullptr;
}

}  // namespace

void Read_Window_Command(int& code) {
  for (;;) {
    int value = 0, kind = 0, flag = 0, end = 0;
    Read_Mex_Key(code, value, kind, flag, end);
    if (end != 0) {
      // A macro file's run is ended here. The end of a transcript replay
      // was ended by the reader, which switched the recording back on for
      // the user's own work; ending a macro run on top of it would put the
      // recording flag back to the copy saved before the replay (off).
      if (yv::macroWord(yv::kMacroUnit) == yv::kMacroFileUnit) End_Macro_Run();
      code = 0;
      return;
    }
    // The end record has ended the macro run in the reader: no command.
    if (code == kEndRecordCode && kind == kNothingGiven) {
      code = 0;
      return;
    }
    if (code < kFirstWindowCommandCode) return;
    if (const Window_Command* c = windowCommand(code)) c->apply(value);
  }
}
