#pragma once
// The file an import reads: text slot 1's name opened through the kit, and
// the header and table passes over the loaded drawing.

// Opens the file named in text slot 1 as the import's drawing: 0 done,
// the kit-start status when the kit cannot start, -77 when the file cannot
// be loaded.
void rwdg_open(int& status);
void rdwg_close();
// The conversion layer keeps its copy of the import path (text slot 1).
void rdwg_note_import_path();
// Clears the external-reference bookkeeping and the work files.
void rdwg_clear_temps();

// Header values of the loaded drawing, as the engine takes them over.
struct Dwg_Header_Values {
  double extMin[3]{}, extMax[3]{};
  double limMin[2]{}, limMax[2]{};
  int limitsGiven = 0;
  double pLimMin[2]{0, 0}, pLimMax[2]{12, 9};
  int paperLimitsGiven = 0;
  double directionAngle = 0;
  double direction2[3]{};
  double insBase[3]{};
  double ltScale = 1.0;
  double textSize = 0.2;
  int values16[5]{};
  int viewportMode = 0;
  int fillMode = 1;  // $FILLMODE: SOLID and TRACE drawn filled
  int releaseCode = 4;
  double largestSpan = 100.0;
  char currentLayer[32]{};
};
// Reads the header of the loaded drawing.
void rdwg_read_header(Dwg_Header_Values& values);
// The table pass: line types and layers (the rest comes with later kinds);
// status 2 when it failed.
void rdwg_read_tables(int& status);
