#pragma once
// The facet pass behind the shaded view, the model files for the viewer and
// the facet stores of the model export, with its options and lights.

// Option code -2 skips the options dialog, -3 marks the facets stale and
// shows it, any other value shows it. status 0 done, -1 no facet, 1 the
// z-buffer could not be set up.
void Facet_Model_Pass(int optionCode, int countWord, int& status);
// The colour row (pen index + 1) of used-pen slot k.
int Used_Pen_Row(int slot);
int Get_Model_File_Mode();
// 1 saves the current view's window, anything else restores it.
void Save_View_Window(int mode);
// The reference-symbol instances of a facet pass (the hidden-line view does
// the same step); interrupted or failed non-zero ends the pass.
void Extract_Reference_Symbol_Facets(int& interrupted);
// Keeps count words as the shaded view's colour bands and rebuilds the
// shading colour ramps from them.
void Restore_Shade_Bands(int count, const int* words, int& result);
// The palette for n used colours; shades per colour (at most 255).
int Setup_Shade_Palette(int mode, int n);

// The pass's pen usage and run state.
struct Facet_Pass_State_Record {
  int usedPen[65] = {};  // [row]: 0 unused, 1 used, after the pass its slot
  int slotRow[65] = {};  // [slot]: the colour row
  int usedPens = 0;
  int running = 0;  // read by the entity removal (point-number offset)
};
extern Facet_Pass_State_Record Facet_Pass_State;
// Marks pen index `pen` (0..63) as used in the pass.
void Mark_Pen_Used(int pen);
