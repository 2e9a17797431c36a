#pragma once
// Settings of a DXF/DWG import ([DefaultsIn] of dxf.ini, or the options
// dialog's values), the colour map and the width table.  The session start
// fills them; the readers and the engine side read them.
#include <array>

struct Dxf_Import_Settings_Record {
  int alwaysUseInsertPen = 0;
  int useOffset = 0;
  int store1SubdEachVport = 0;
  int dontTransFrozenEnts = 1;
  int checkDoublePoints = 1;
  int paperSpaceEntities = 0;
  int modelSpaceEntities = 1;
  int maxMappedLayers = 256;
  int createNgasFromAttribs = 1;
  int createSymbolsFromAttribs = 0;
  int ltypeMapOverrideLayerMap = 1;
  int mapPensIn = 0;
  int explodeHatching = 1;
  int useDimBlocks = 0;
  int keepAttachedLinetypes = 0;
  int ignoreBlankText = 1;
  int saveDefaults = 1;
  int defaultDimPlaces = 0;
  int transXrefs = 1;
  int chainLines = 1;  // ChainLines "flag,count,tolerance"
  int chainCount = 10;
  double chainTolerance = 0.000001;
  double bulgeMinVal = 0.01;
  int useSpecPolyWidths = 0;
  int mapHatSym = 0;
  int matchFontsFirst = 0;
  int maxSplineSegs = 64;
  int zoomAll = 1;
  int acisTreatment = 1;
  long acisMaxFileSizeFaces = -1;
  // Values of one import beside the section's keys.
  double tolerance = 1e-6;  // coincidence tolerance, 1e-6 .. 0.001
  double drawingScale = 1.0;
  int scaleIsOne = 1;      // drawingScale within 1e-10 of 1 at the dialog's last hand-back
  int modelSpaceOnly = 0;  // the caller asked for model space only
  int nested = 0;          // the import runs inside another import
};
extern Dxf_Import_Settings_Record Dxf_Import_Settings;

// One entry of the import's colour map: the program pen and the line width.
struct Dxf_Pen_Map_Entry {
  int pen = 7;
  int width = 25;
};
struct Dxf_Pen_Map_Record {
  std::array<Dxf_Pen_Map_Entry, 256> entries{};
};
extern Dxf_Pen_Map_Record Dxf_Pen_Map;

// The 13 line widths of the import, indexed 0 to 12.
inline constexpr std::array<int, 13> Dxf_Width_Table{25,  35, 50,  70, 100, 150, 200,
                                                     300, 8,  400, 13, 18,  1};
