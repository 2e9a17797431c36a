#pragma once
// Program mode flags of the attributes, enquiry and settings commands.
#include "base/fixed_text.h"

struct Session_Flags_Record {
  int showAllOnReplay;
  int keepSymbolMarking;
  int suppressLayerIndicator;  // no layer-indicator refreshes while set
  int duplicateCount;
  int duplicateLimit;
  int layerFlag;  // read by the layer field and the drawing test
  yv::FixedChars<32> attributeName;
  double dragEchoFactor;  // tools setting: drag echo and capture step factor (0 no drag echo)
  yv::FixedChars<256>
      controlFile;            // the drawing's attribute control file ("NGACONT.YVA" when unset)
  int offeringCandidates;     // set while candidate entities are shown for a choice
  int verboseMessages;        // the verbose-messages switch: extra progress lines
  int absolutePathsAccepted;  // set: a save does not warn of names that stay absolute
  int noQuestions;            // set by a KIRN program: questions take their default answers
  int lineTypesOff;           // tools setting: symbol line types drawn solid
  int terminatorScale;        // terminators sized at the base scale (else the drawing scale)
  int axesIcon;               // 0: the viewports show no axes icon (1 at start)
  // The last yes/no environment option of the Tools command: drawing with
  // the settings' pen mode (-2) draws dotted.
  int dottedPenModeOption = 0;
  int drawingOrder = 0;      // 1: entity ranges are drawn upwards, else downwards
  int planeDisplayMode = 0;  // 3 and above: the regeneration draws no planes
  int fileNameField = 0;     // texts' "$$FILENAME" shows the drawing-list entry being loaded
  int messageBeep = 1;       // the message beep sounds while the text window is shown
  // TrueType display: 1 texts of mapped fonts are drawn in their faces. The
  // default is what the display returns to after a pass without TrueType.
  int trueTypeDisplay = 0;
  int trueTypeDefault = 0;
  // Display options of planes and texts: hatches and fills not drawn, no
  // text drawn, arcs of planes always drawn with their radius change.
  int hideHatching = 0;
  int hideFills = 0;
  int textSuppressed = 0;
  int exactArcs = 0;
  // Viewport symbols switch the layers their attributes name for the
  // drawing they show.
  int viewportLayers = 1;
  // The 2D/3D drawing mode the keys ":" (2) and ";" (3) switch; 0 until one
  // of them is typed.
  int drawingMode = 0;
  // Set > Drawing Mode Options...: the drawing-mode flags 2 to 24 (entries 0
  // and 1 unused; flag 12 is 1 or 2), the further words of its items 25 to
  // 31 and the real of its button 11.
  int drawingModeFlag[25] = {};
  int drawingModeOption25 = 0;
  int drawingModeOption26 = 0;
  double penSettingReal = 0.25;
  int drawingModeOption28 = 0;
  int drawingModeOption29 = 0, drawingModeOption30 = 0, drawingModeOption31 = 0;
  double drawingModeHeight = 1.0;
  // Set > 3D Drawing Mode Options...: its words besides the drawing mode and
  // the solid generation's counts.
  int threeDOption2 = 0, threeDOption3 = 0;
  int threeDSwitch = 0;  // on or off, shown as 0 or 1
  int threeDOption9 = 0;
};
extern Session_Flags_Record Session_Flags;
