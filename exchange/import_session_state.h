#pragma once
// The per-import state that the session start sets for the readers.
#include "bridge/dwg_kit.h"

struct Dwg_Session_State_Record {
  int nested = 0;           // the import runs inside another import
  int callerValue = 0;      // handed by the import's entry (the ACIS-seen flag)
  int dialogShown = 0;      // the options dialog was shown and confirmed
  int writeSettings = 0;    // write the settings back at the session end
  adHandle paperSpace = 0;  // the drawing's paper-space block
  int defaultsRead = 0;     // [DefaultsIn] read once a program run
  // The spacings of the program's hatch patterns, as the read started.
  double hatchReals[8]{};
};
extern Dwg_Session_State_Record Dwg_Session_State;
