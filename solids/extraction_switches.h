#pragma once
// Switches that compiled programs set for the 3D extraction and the hidden
// lines; they keep their values after the program's run ends.
struct Extraction_Switches_Record {
  int facetSwitch;       // read when surfaces become facets for hidden lines and 3D export
  int tessellationStop;  // not 0: the extraction does not tessellate surfaces
  int outputOff;         // not 0: the extraction's facet and line output does nothing
};
extern Extraction_Switches_Record Extraction_Switches;
