// The export's global records and their start-up values.
#include "base/engine_reset.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"

namespace {

// The built-in line types of the export.
Output_Linetype_Table_Record builtInLinetypes() {
  Output_Linetype_Table_Record t;
  // In each row that has dashes, the sizes of the dashes and gaps add up to the length. DASHDOT_YV
  // has 2.5 + 1.05 + 0.4 + 1.05 = 5.0. Keep this sum when you change a row.
  const struct {
    const char* name;
    const char* description;
    // Says how many entries of dash count; 0 makes a solid line, which needs no pattern length
    // either.
    int count;
    double length;
    double dash[8];
  } rows[11] = {
      {"CONTINUOUS", "Solid line", 0, 0.0, {}},
      {"DOT_YV", "................", 2, 3.0, {0.15, -2.85}},
      {"DASHDOT_YV", "__ . __ . __ . __ .", 4, 5.0, {2.5, -1.05, 0.4, -1.05}},
      {"HIDDEN_YV", "__ __ __ __ __ __ __", 2, 3.0, {1.8, -1.2}},
      {"DASHED_YV", "__ __ __ __ __ __ __", 2, 6.0, {3.6, -2.4}},
      {"BORDER_YV",
       "___ ... ___ ... ___ ...",
       8,
       10.0,
       {4.4, -1.1, 0.4, -1.1, 0.4, -1.1, 0.4, -1.1}},
      {"CENTER_YV", "____ _ ____ _ ____ _ ____ _", 4, 10.0, {5.0, -2.1, 0.8, -2.1}},
      {"PHANTOM_YV", "_ _ _ _ _ _ _ _ _", 2, 5.0, {2.25, -2.75}},
      {"DIVIDE_YV", "__ . . __ . . __ . .", 6, 10.0, {5.4, -1.2, 0.5, -1.2, 0.5, -1.2}},
      {"CONSTRUCTION_YV", "Construction line", 0, 0.0, {}},
      {"CONSTRUCTION2_YV", "Construction line", 2, 3.0, {0.1, -2.9}},
  };
  for (int i = 0; i < 11; ++i) {
    // The position in the list is the row number: wdwg_ltype_table replaces rows 1 to 8 by number,
    // so inserting or reordering a row changes which line type a key of [Linetypes] replaces.
    Output_Linetype_Row& r = t.row[i];
    r.name = rows[i].name;
    r.description = rows[i].description;
    r.count = rows[i].count;
    r.patternLength = rows[i].length;
    // Copies only the dashes in use; the others keep the 0 of the row's initialiser, as flags and
    // alignment keep their 0 and 'A'.
    for (int k = 0; k < rows[i].count; ++k) r.dash[k] = rows[i].dash[k];
  }
  return t;
}

}  // namespace

YV_ENGINE_RECORD(Export_Settings_Record, Export_Settings);
YV_ENGINE_RECORD(Output_Colour_Map_Record, Output_Colour_Map);
// The one record here with a start value of its own: its member initialisers alone would give
// eleven rows without names.
YV_ENGINE_RECORD(Output_Linetype_Table_Record, Output_Linetype_Table, builtInLinetypes());
YV_ENGINE_RECORD(Dwg_Work_Buffers_Record, Dwg_Work_Buffers);
YV_ENGINE_RECORD(Layer_Slot_Table_Record, Layer_Slot_Table);
YV_ENGINE_RECORD(Export_Layer_Table_Record, Export_Layer_Table);
YV_ENGINE_RECORD(Linetype_Handle_Table_Record, Linetype_Handle_Table);
YV_ENGINE_RECORD(Text_Style_Slots_Record, Text_Style_Slots);
YV_ENGINE_RECORD(Block_Name_List_Record, Block_Name_List);
YV_ENGINE_RECORD(Symbol_Block_List_Record, Symbol_Block_List);
YV_ENGINE_RECORD(Export_Setup_State_Record, Export_Setup_State);
