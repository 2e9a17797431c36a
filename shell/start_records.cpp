#include "shell/start_records.h"

Input_Channel_Record Input_Channel;
Key_Input_Record Key_Input;
Start_Defaults_Record Start_Defaults;
Line_Type_Defaults_Record Line_Type_Defaults;
Terminal_Table_Record Terminal_Table;
Paper_Table_Record Paper_Table;
Plotter_Setup_Record Plotter_Setup;

void yv::resetStartRecords() {
  Input_Channel = Input_Channel_Record();
  Key_Input = Key_Input_Record();
  Start_Defaults = Start_Defaults_Record();
  Line_Type_Defaults = Line_Type_Defaults_Record();
  Terminal_Table = Terminal_Table_Record();
  Paper_Table = Paper_Table_Record();
  Plotter_Setup = Plotter_Setup_Record();
}
