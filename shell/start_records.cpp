/*
 * Defines the six start-up records and resets them by assigning freshly constructed ones. The
 * defaults thus stay in the record types alone, and a new record needs its own line in the reset.
 */
#include "shell/start_records.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Input_Channel_Record, Input_Channel);
YV_ENGINE_RECORD(Key_Input_Record, Key_Input);
YV_ENGINE_RECORD(Start_Defaults_Record, Start_Defaults);
YV_ENGINE_RECORD(Line_Type_Defaults_Record, Line_Type_Defaults);
YV_ENGINE_RECORD(Paper_Table_Record, Paper_Table);
YV_ENGINE_RECORD(Plotter_Setup_Record, Plotter_Setup);

void yv::resetStartRecords() {
  Input_Channel = Input_Channel_Record();
  Key_Input = Key_Input_Record();
  Start_Defaults = Start_Defaults_Record();
  Line_Type_Defaults = Line_Type_Defaults_Record();
  Paper_Table = Paper_Table_Record();
  Plotter_Setup = Plotter_Setup_Record();
}
