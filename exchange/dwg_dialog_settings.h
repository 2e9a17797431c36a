#pragma once
// The DXF/DWG settings the import and export option dialogs show and hand
// back, in the order the import and export give them ([DefaultsIn] and
// [DefaultsOut] of dxf.ini), and the kit's file-kind flag.

struct Dwg_Import_Dialog_Settings {
  int bits = 0;  // bit 0 AlwaysUseInsertPen, bit 1 UseOffset, bit 2 Store1SubdEachVport
  int dontTransFrozenEnts = 1;
  int checkDoublePoints = 1;
  double scale = 1.0;  // passed through
  double tolerance = 1e-6;
  int chainOn = 1;
  int chainCount = 10;
  double chainTolerance = 1e-6;
  int createNgasFromAttribs = 1;
  int createSymbolsFromAttribs = 0;  // 0, 1 all, 2 the visible ones
  int useDimBlocks = 0;
  int keepAttachedLinetypes = 0;  // passed through
  int spaces = 2;                 // bit 0 PaperSpaceEntities, bit 1 ModelSpaceEntities
  int saveDefaults = 1;
  int defaultDimPlaces = 0;
  bool operator==(const Dwg_Import_Dialog_Settings&) const = default;
};

// The export's values as the dialog shows them; the defaults are those of
// Export_Settings at program start (wdwg_get_settings, wdwg_set_settings).
struct Dwg_Export_Dialog_Settings {
  int bits = 0;     // bit 0 Filter2D, bit 1 Points, bit 2 OutputLtypes
  int acadver = 6;  // release code 4 to 12
  int dimensions = 1;
  int decimalPlaces = 6;
  int curveResolutionOn = 0;
  double curveResolution = 0.5;  // the chord value of CurveResolution
  int thickLinesOn = 1;
  double thickLines = 0.5;
  int ignorePenOffEntities = 1;
  int ignoreLayerOffEntities = 0;
  int saveDefaults = 1;
  bool operator==(const Dwg_Export_Dialog_Settings&) const = default;
};

// The import's settings out and back in; the setter also marks whether the
// scale factor is 1 (within 1e-10).
void rdwg_settings_get(Dwg_Import_Dialog_Settings& settings);
void rdwg_settings_set(const Dwg_Import_Dialog_Settings& settings);
// The export's settings out and back in: wdwg_get_settings and
// wdwg_set_settings (exchange/export_settings.h).
void wdwg_get_settings(Dwg_Export_Dialog_Settings& settings);
void wdwg_set_settings(const Dwg_Export_Dialog_Settings& settings);

// Message n to the message window (flag 0) or the prompt line (else).
void dwg_show_msg(int n, int flag);

// 1 while the file being read or written is DXF, 0 for DWG.
extern int Dwg_File_Kind;

namespace yv {
// Whether the import's scale factor was 1 at the last setter call.
bool dwgImportScaleIsOne();
}  // namespace yv
