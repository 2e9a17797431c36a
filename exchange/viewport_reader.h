#pragma once
// The VIEWPORT entity on the conversion side: its values for the engine's
// viewport converter, its attributes, and the clipping entity handed out as
// the next item while the walk's place is kept.

// The viewport values the reader fills.
struct Rdwg_Viewport_Values {
  double centre[3]{};
  double width = 0, height = 0;
  double viewCentre[2]{};
  double viewHeight = 0;
  int number = 0;  // 1 is the layout's own (overall) viewport
  double direction[3]{0, 0, 1};
  int on = 0;
  double twist = 0;  // radians
  int layerSetCount = 0;
  int layerSetIndex = -1;  // the reader's layer set of the frozen layers, -1 none
  double target[3]{};
};

// The reader's memory of the last viewport and of a clipping entity handed
// out: its place in the list and the layer that was current.
struct Rdwg_Viewport_State_Record {
  unsigned long long clipHandle = 0;
  int clipped = 0;
  unsigned long long viewportHandle = 0;
  unsigned long long followingHandle = 0;
  int savedLayerIndex = -1;
  int clipMode = 0;
  int nextNumber = 1;
  int restartRequested = 0;
};
extern Rdwg_Viewport_State_Record Rdwg_Viewport_State;

// Fills v from the VIEWPORT in hand; 0, or 2 when it is not translated.
int rdwg_read_viewport(Rdwg_Viewport_Values& v);
// The viewport's layer (paper-space twin substituted), pen, style, width;
// flags: 1 its layer is off, 2 it is clipped by another entity.
void rdwg_viewport_attrs(int& layer, int& pen, int& style, int& width, int& flags);
// done 0: the clipping entity becomes the next item; done 1: the walk goes
// on where the viewport left it.
void rdwg_viewport_clip(int done);
// 1 while the clipping entity is the next item; 0 when it was not found.
int rdwg_viewport_clip_ready();
// The layout reading asks for viewport numbers to start at 1 again.
void rdwg_viewport_number_restart();
