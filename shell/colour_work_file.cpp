// The pen colours of the colour work file.
#include <string>

#include "base/units.h"
#include "database/unit_files.h"
#include "files/colour_tables.h"
#include "files/pen_colour_table.h"
#include "shell/start_file_units.h"
#include "shell/start_files.h"
#include "shell/start_records.h"

namespace {
constexpr int kNoColourTableMessage = 850;
}

void Read_Colour_Work_File() {
  using yv::start::kStartUnit;
  const char* names[] = {"Y2COLR.YVA", "SCR_COLR.CLF"};
  bool opened = false;
  for (const char* name : names) {
    if (!yv::start::findStartFile(name).empty()) {
      opened = yv::start::openStartFile(name);
      break;
    }
  }
  if (!opened) Stop_With_Number(kNoColourTableMessage);
  // A line that is missing or does not read leaves that pen and the rest as
  // they were: the colours read so far stand.
  for (int pen = 0; pen < yv::start::kPenColours; ++pen) {
    int colour = 0, status = 0;
    Unit_Read_List(kStartUnit, {colour}, status);
    if (status != 0) break;
    Pen_Colour_Table.colour[pen] = colour;
  }
  Close_Unit(kStartUnit);
  Keep_Screen_Colour_Table();
}
