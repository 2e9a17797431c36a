/*
 * Writes shared engine records directly and saves no earlier values; when Progress_Counts_On
 * declines, the counting flag stays as it was.
 */
#include "graphics/progress_switch.h"

#include "console/option_lists.h"
#include "console/typed_input.h"
#include "database/records.h"
#include "kirn/kirn_quiet.h"
#include "symbols/symbol_services.h"

void Progress_Counts_Off() { Numbering.showUsage = 0; }

void Progress_Counts_On() {
  if (Kirn_Quiet_Flag != 0 || Refsym_Level() != 0) return;
  Numbering.showUsage = 1;
}

void Reset_Option_Panel_State() {
  Input_Line_State.reading = 0;
  Option_Panel_State = OptionPanelState{};
}

int Input_Pending() { return Input_Line_State.reading; }
