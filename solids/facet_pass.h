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

// The shading options, items 1 to 12 (switches as 0 or 1); kept while the
// program runs. Item 7 is the smoothing option the facet stores follow.
namespace yv::shading {
inline constexpr int kAskLights = 1, kCulling = 5, kVertexNormals = 6, kSmoothing = 7,
                     kNearValue = 11, kFarValue = 12, kItems = 12;
}
struct Shading_Options_Record {
  double item[yv::shading::kItems + 1] = {0, 0, 0.3, 0.0, 0.6, 0, 0, 0, 1, 0, 0, 0.001, 100};
};
extern Shading_Options_Record Shading_Options;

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
