#pragma once
// The picture strip: while a full-window picture (the hidden-line view) is
// shown, the main window keeps only a thin strip of buttons across its top
// (OK and the picture export); the bars and the menu bar are put away and
// come back as they were when OK is pressed.

struct Picture_Strip_State {
  int up = 0;
  // Which bars were shown when the strip came up.
  int statusLine1Shown = 0, statusLine2Shown = 0, sideToolbarShown = 0, statusBoxShown = 0,
      textWindowShown = 0;
  unsigned menu = 0;  // the menu bar taken off the main window
  int window = 0;     // window-table index of the strip
  int row = -1;       // its dialog row
  int height = 0;     // pixels
};
extern Picture_Strip_State Picture_Strip;

namespace yv::picture_strip {
inline constexpr int kOkButton = 1050;
inline constexpr int kExportButton = 101;
inline constexpr int kOkMessage = 1551;
inline constexpr int kExportMessage = 2752;
inline constexpr int kReadyMessage = 2749;
}  // namespace yv::picture_strip

// Puts the strip up (nothing when it is up already).
void guiShowPictureStrip();
// The strip's buttons: the export button exports the drawing window's
// picture, OK takes the strip down. Always 1.
int guiPictureStripEvent(int row, int id);
// Takes the strip down and brings back the menu bar and the bars that were
// shown.
void guiHidePictureStrip();
// The strip across the top of the main window's client area (the layout
// calls it while the strip is up).
void guiPlacePictureStrip();
// Status line 2's message field says "Ready".
void guiSetLabelMessage();
// The engine's entry: the picture strip comes up.
void yvWindowStrip();
