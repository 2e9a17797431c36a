#pragma once
// Hot-link mode as the display layer sees it, the repeating sound link's
// timer, the off-screen image of the presentation, and the presentation and
// link-display words the expose redraw reads and sets.

// 1 when hot-link mode is on and no link is being followed.
int Link_Mode_Ready();
// Copies the drawing window's off-screen image onto the screen.
void Show_Offscreen_Image(int n);

struct Presentation_State_Record {
  int transitionOverride = 0;  // 1: no transition at the next screen update, once
  int lastLinkTransition = 0;
  // The effect a linked page opens with when its link names none: a header
  // page's transition (speed class x 64 + motion).
  int defaultEffect = 0;
  // The slide show's transition speed step (its keys ">" and "<"), applied
  // to every transition's speed class: 1, -1, 2, -2 or 0.
  int transitionSpeedStep = 0;
};
extern Presentation_State_Record Presentation_State;

struct Redraw_Link_State_Record {
  int redrawGuard = 0;         // 1 while a redraw runs
  int displayState = 0;        // the link-display state word
  int skipOnce = 0;            // the next expose redraw ignores the display state
  int zoomRunning = 0;         // 1 while a menu zoom runs: the redraw of a range of views waits
  int soundOff = 0;            // the sound links are switched off
  int linkSymbolsChanged = 0;  // a link symbol's state name was rewritten
  int transitionsOff = 0;      // no screen transition when a linked page opens
  // A header page's four further effect codes, one a byte: the random list.
  int headerCodes = 0;
};
extern Redraw_Link_State_Record Redraw_Link_State;

// Hot-link mode: 0 switches it off, 3 toggles between its states 1 and 2
// while it is on.
void Set_Hot_Link_Mode(int mode);

// The hot-link busy word: 1 while a hot link is being followed.
int Hot_Link_Busy();

// 1 while a presentation shows the drawing: no viewport decorations then.
int Link_Or_Show_Mode();

// After a drawing was opened for a link: the zoom, file or text action of
// the current symbol entity.
void Run_Current_Link_Action();
// Keeps the entity word as the followed link and the symbol's box (x max,
// x min, y max, y min, z max, z min) in device pixels as the link box.
void Set_Link_Box(int entity, const double box[6]);
// 1 while a typed-input prompt waits; 1 while the list-pick dialog runs.
int Input_Prompt_Active();
int List_Dialog_Active();
