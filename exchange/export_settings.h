#pragma once
// The output settings of the DXF export: [DefaultsOut], [MapColorsOut],
// [MapPensOut], [Linetypes] and [MapSymbolsOut] of dxf.ini. They stay in
// memory while the program runs: every read takes the values in memory as
// its defaults, so a key the file lacks keeps the previous export's value.
#include <string>

#include "exchange/dwg_dialog_settings.h"

struct Export_Settings_Record {
  int useRefsTransport = 0;    // UseYVRefsTransport (the driver passes its own)
  int useLtypesTransport = 1;  // UseYVLtypesTransport: "$YV$" before program line styles
  int mapPensOut = 0;          // MapPensOut: 0 [MapColorsOut], else [MapPensOut]
  int dimensions = 1;          // 1 or 2
  int points = 0;
  int acadver = 6;  // release code: 4 "AC1009" ... 12 "AC1032"
  int filter2D = 0;
  int decimalPlaces = 6;
  int outputLtypes = 0;
  int ignoreLayerOffEntities = 0;
  int ignorePenOffEntities = 1;
  int saveDefaults = 1;
  int suppressTerminators = 0;
  int constructionLines = 0;
  int curveResolutionOn = 0;  // CurveResolution "%d,%lf,%lf"
  double curveChord = 0.5;
  double curveSecond = 0.005;
  int thickLinesOn = 1;  // ThickLines "%d,%lf"
  double thickLines = 0.5;
  double thickThreshold = 0.5 - 1e-10;  // thickLinesThreshold(thickLines)
  int binaryDxf = 0;                    // BinaryDxf: read only, 1 writes binary DXF
  double drawingScale = 1.0;            // the writers divide widths by it
  // The export's own state of the settings.
  int settingsFound = 0;  // dxf.ini was found for this export
  std::string settingsPath;
  int noDialog = 0;  // wdwg_start shows no options dialog
  int started = 0;   // the export got past its start: the settings may be written back
};
extern Export_Settings_Record Export_Settings;

// Lines at least this wide (the ThickLines width less 1e-10) are written
// as wide polylines.
inline double thickLinesThreshold(double width) { return width - 1e-10; }

// Output colour numbers by program colour or pen (0 to 63) and map column.
struct Output_Colour_Map_Record {
  int colour[64][12] = {};
};
extern Output_Colour_Map_Record Output_Colour_Map;

// The export's line types: row 0 CONTINUOUS, 1 to 8 replaceable from
// [Linetypes], 9 and 10 the construction line types.
struct Output_Linetype_Row {
  std::string name;         // at most 31 characters
  std::string description;  // at most 47 characters
  int flags = 0;
  int alignment = 'A';
  int count = 0;  // dashes, 0 to 12
  double patternLength = 0;
  double dash[12] = {};  // positive a dash, negative a gap
};
struct Output_Linetype_Table_Record {
  Output_Linetype_Row row[11];
};
extern Output_Linetype_Table_Record Output_Linetype_Table;

// The start of an export (after the kit drawing exists): finds dxf.ini,
// resets the export's tables, reads [DefaultsOut] and the colour map,
// shows the options dialog unless no dialog was asked for, allocates the
// work tables for the layer count and hands the options back. outputFlags
// = OutputLtypes * 4 + Points * 2; optionFlags = SuppressTerminators +
// ConstructionLines * 2 + IgnorePenOffEntities * 4 + IgnoreLayerOffEntities
// * 8. status 0 go on; -1 cancelled in the dialog; 2 no memory.
void wdwg_start(int layerCount, int& refsTransport, double drawingScale, int& outputFlags,
                int& dimensions, int& acadver, int& curveFlag, double& curveChord,
                double& curveSecond, int& optionFlags, int& status);
// [DefaultsOut] and the colour or pen map into the records.
void wdwg_read_defaults_out();
void wdwg_map_colors_out();
void wdwg_map_pens_out();
// The options dialog's values out of and back into the settings; the
// setter also recomputes the ThickLines threshold.
void wdwg_get_settings(Dwg_Export_Dialog_Settings& settings);
void wdwg_set_settings(const Dwg_Export_Dialog_Settings& settings);
// On: wdwg_start shows no dialog (automatic and batch exports).
void wdwg_set_no_dialog(int on);
// [Linetypes] into rows 1 to 8 of Output_Linetype_Table.
void wdwg_ltype_table();
// Fills text-style slot `slot` from [MapSymbolsOut] for the program font
// `fontName` and writes its text style; found 1 when the slot has a style.
// mode < 0: a font without an entry is its own style and font file.
void wdwg_map_symbol_out(int slot, const std::string& fontName, int mode, int& found);
// The same for the font name in text slot 1.
void wdwg_symbol_font(int& slot, int& mode);
// The end of every export, also a failed one: frees the work tables and,
// when the export was started, writes the options back into [DefaultsOut].
void wdwg_save_defaults_out();
// Finds dxf.ini: a full name that exists, else the work folder, its
// INIFILES folder, the program folder. Found: its path becomes the
// settings path and settingsFound is set; not found: message 2418.
void dwg_find_dxf_ini();
