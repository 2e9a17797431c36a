#pragma once
// The pen colour table commands: colour-table files (.CLF) loaded, switched
// and written, and the screen table kept in the work file Y2COLR.YVA.
#include <string>

#include "files/pen_colour_table.h"

struct Colour_Table_State_Record {
  std::string name = "SCR_COLR.CLF";  // the current table's file
  std::string savedName;              // the name kept while printing
  // The screen table: the last table written to Y2COLR.YVA (or read from it
  // at start-up), restored after pictures, prints and a cleared drawing.
  int screenCopy[yv::kPenCount] = {};
};
extern Colour_Table_State_Record Colour_Table_State;

namespace yv::colour_tables {
inline constexpr int kOwnTable = 99, kRecolour = 1, kReapply = 90, kRestoreScreen = 98;
inline constexpr int kDefaultTable = 2, kToggleScreenPrint = 9, kBackToScreen = -9;
inline constexpr int kPrintStarts = 29, kPrintEnds = -29, kWrite = 8, kNamedByMacro = 999;
inline constexpr int kWorkFileUnit = 4, kReadUnit = 1;
// Messages: an input/output error with its reason and the file's name.
inline constexpr int kReadFailureMessage = 107;
}  // namespace yv::colour_tables

// Modes: 99 the drawing keeps its own table; 1 recolour pens in the pen
// panel; 90 the current table applied again; 98 and -98 the screen table
// restored; 2 DEF_COLR.CLF; 9 SCR_COLR.CLF and PRT_COLR.CLF in turn; -9 back
// to SCR_COLR.CLF after printing; 29 and -29 PRT_COLR.CLF while printing;
// 8 the table written to its file; 999 and others the current name read.
void Load_Colour_Table(int mode);
// The pen colour table as it stands becomes the screen table (the start-up's
// reading of the colour work file).
void Keep_Screen_Colour_Table();
