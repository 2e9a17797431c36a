#pragma once
// The regeneration of the whole picture: every output area and viewport, the
// entity passes in their fixed kind order, in pen order and once per plotter
// pass, stopped by a user interrupt; and the redraws built on it (the
// off-screen redraw shown in one copy, the shifted picture after a pan, the
// overlay redraw of a presentation step).
//
// Redraw_Picture and Redraw_With_Overlay are declared with the entity
// drawers (display/entity_drawing.h, display/display_state.h).
#include "database/pens.h"

namespace yv::regen {
inline constexpr int kDrawingArea = 1, kOffscreenArea = 10, kFirstViewportArea = 12;
inline constexpr int kPens = 64;
inline constexpr int kNoPenOrder = yv::pens::kAllPens;  // word 0 outside a pen-ordered pass
inline constexpr int kPending = -1;                     // a pen met while another was drawn
// Regeneration modes.
inline constexpr int kKeepMarks = 0, kPartial = 1, kFull = 2, kTransient = -1;
// The symbol pass switch of the entity pass.
inline constexpr int kSymbolPassOff = 0, kBoundedReferences = 1, kOtherSymbols = 2;
// The printing progress steps of an entity pass (percent).
inline constexpr int kProgressStart = 5, kProgressLines = 20, kProgressCircles = 50,
                     kProgressCurves = 60, kProgressDimensions = 75, kProgressSymbols = 85,
                     kProgressDone = 100;
}  // namespace yv::regen

// The pen order marks of a regeneration are the pen tables' single-pen word
// (word 0: the pen being drawn, -99 none) and per-pen marks (pen p at
// penElsewhere[p - 1]: 0 nothing known, -1 met while another pen was drawn,
// positive passed over), which the visibility test keeps.
using Pen_Order_Marks_Record = Pen_Tables_Record;
Pen_Order_Marks_Record& Pen_Order_Marks();

// The plotter passes (one needed flag per pass 1..64, set by the plot
// primitives) and the plot options the regeneration reads.
struct Plot_Pass_Flags_Record {
  int needed[yv::regen::kPens + 1];
  int currentPass;
  int perPenPasses;  // the plot option: one pass per plotter pen
  int penOrder;      // the plot option: entities drawn pen by pen
  int penCount;      // the plotter's pens, at most 64
};
extern Plot_Pass_Flags_Record Plot_Pass_Flags;

// The words the regeneration and the redraws around it keep.
struct Regeneration_State_Record {
  int interruptResult;   // the last interrupt of a regeneration (0 none)
  int area;              // the output area the regeneration loop draws
  int offscreenDrawing;  // set while the off-screen picture is drawn
  // The last-window record: the view window corners (a, b, c, d) after the
  // last completed off-screen redraw, valid while windowSaved is set.
  int windowSaved;
  double lastWindow[4];
  int passBounds[2];    // saved and restored around each entity pass
  int symbolPass;       // yv::regen symbol pass switch
  int singleSymbol;     // a symbol number: only that symbol is drawn
  int symbolsOnly;      // set by the link blink while it prepares its picture
  int drawingLoad;      // set while the file commands load a drawing
  int sheetFrame;       // the drawing is placed on a sheet frame: no culling
  int viewDrawAll;      // the view's draw-all word for the culling switches
  int singleViewport;   // above 0: only that viewport is redrawn
  int linkLoad;         // set while a linked drawing is read: no redraw
  int openByLink;       // the drawing was opened by a link
  int paperSpace;       // set while the paper-space drawing is opened by a link
  int zoomLimits;       // the zoom-limits state word
  int entityLabels;     // the entity-label display is on
  int layoutActive;     // a viewport layout of reference symbols is active
  int layoutViewports;  // the drawing layout's viewports are being drawn
  // The overlay of the current element and the link blink.
  int overlayKind;
  int blinkReady, blinkShown;
  int blinkOn, blinkTick;  // the blink cycle runs; its tick, 1 to 19
  // The appear transitions of a presentation step.
  int appearPass;  // 0 ordinary, 1 first redraw of a step, 2 transition pass
  int transitionWanted, secondPass;
  int transitionFrame, frameCount;
  int linkZoom;           // the link zoom state
  int transitionsOff;     // screen transitions switched off
  int presentationSpeed;  // the presentation speed option
};
extern Regeneration_State_Record Regeneration_State;

// Mode 2 the ordinary full redraw (axes icon, may give the hidden-line
// picture), other positive modes the same without those, 0 without
// clearing the drawn marks, -1 a transient picture: no culling switches, no
// layout and no overlay.
void Regenerate_Display(int mode);
// The regeneration in the mode, then, while the drawing layout's viewports
// are being drawn, the drawing in each of them.
void Regenerate_With_Viewports(int mode);
// One pass over the entity ranges of the drawing, for pen k + 1 (pen 1
// after 64) when drawing in pen order. interrupt is 0 unless the user
// interrupted; penStarted is cleared by the caller for each plotter pass.
void Draw_Entity_Pass(int k, Pen_Order_Marks_Record& marks, int& interrupt, int& penStarted);
void End_Pen_Order();
// Draws only the entities added since the last drawing mark.
void Draw_Entities_Since_Mark();
// With two or more viewports on, the frames of viewports 1 to 4.
void Draw_Viewport_Frames();
// After a pan: the previous off-screen picture shifted into place, when the
// scale did not change.
void Shift_Saved_Picture();
// While the link blink is ready, shows the saved picture with transition 6
// and flips the shown word.
void Toggle_Transition_Image();

namespace yv {
// Called at the start of every entity pass that draws, with the output area
// of the regeneration loop and its pen (word 0 of the pen order marks).
using Entity_Pass_Observer = void (*)(int area, int pen);
void observeEntityPasses(Entity_Pass_Observer observer);
void noteEntityPass(int pen);
// The frames of an appear transition and the delay of each (milliseconds).
void appearFrames(int& count, int& delay);
// The pixel offset of the saved picture after the view window went from
// before to after (corners a, b, c, d) on a width x height area; false when
// the scale changed and the picture cannot be reused.
bool savedPictureShift(const double* before, const double* after, int width, int height, int& dx,
                       int& dy);
// Whether Redraw_Picture redraws now (not while a redraw runs or a linked
// drawing is read).
bool pictureRedrawAllowed();
}  // namespace yv
