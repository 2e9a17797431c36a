#pragma once
// Status line 2: three panes at one place along the bottom of the main
// window, one shown at a time: 1 the prompt pane (menu help and short
// prompts), 2 the information pane (the engine's status fields), 3 the
// percent pane (a progress bar for long operations).
#include <string>

#include "gui/window_table.h"

inline constexpr int kPromptPane = 1;
inline constexpr int kInformationPane = 2;
inline constexpr int kPercentPane = 3;

struct Status_Line_2 {
  int paneWindow[3] = {};         // window-table indices of the three panes
  int paneRow[3] = {-1, -1, -1};  // their dialog rows
  int filled = 0;                 // the panes were built
  int mode = kInformationPane;
  int lock = 0;          // set while a long operation shows its progress
  int percent = 0;       // shown percent, even values 0 to 100
  int drawnTo = 2;       // x up to which the bar is drawn
  int barArea = -1;      // window-table index of the bar's graphic area
  int barWidth = 0;      // pixels
  int extraWidth = 0;    // b: extra units of the information pane
  int messageWidth = 0;  // units of the message field as placed (narrower in narrow windows)
  std::string percentText = "0%";
  GxObject barBrush = 0, highlightPen = 0, shadowPen = 0;  // mode 3 only
};
extern Status_Line_2 Status_Line2;

// Builds the three panes' widgets inside the status line 2 bar.
void guiFillStatusLine2();
// Removes the panes (status line 2 is being destroyed): mode back to 2.
void guiClearStatusLine2();
// Puts the panes at the bar's new size (status line 2 was placed).
void guiPlaceStatusPanes(int width, int height);
// The fixed captions of the information pane (scale and the current-setting
// label).
void guiInitStatusLabels();
// Shows pane 1, 3 or any other (the information pane); the lock word while
// the percent pane is locked, else 0.
int guiSetStatusMode(int type);
// The prompt pane's field 200, only while status line 2 exists and shows it.
void set_statusline_text(const char* text);
// Information fields; nothing while status line 2 does not exist.
void guiSetStatusMessage(const char* text);
// Paints the message field at once, when its text changed since it was
// last painted (a long command shows its progress without the queue), and
// at most once a frame: a text that came sooner shows at the next paint.
void guiPaintStatusMessageNow();
// The message field's window (0 while there is none).
GxHandle guiStatusMessageHandle();
void guiSetScaleField(const char* text);
// The engine's scale text begins with "1:", which the field's caption holds.
void yvSetScaleField(const char* text);
void guiSetStatusField20(const char* text);
void guiSetUnitField(const char* text);
// Addresses a field 15 that the pane does not have: nothing is shown.
void guiSetStatusField15(const char* text);
// The percent bar: from + (to - from) * done / total, rounded down to even.
void guiSetProgress(int from, int to, int done, int total);
void yvStatusProgress(int& from, int& to, int& done, int& total);
// Non-zero: the percent pane, then locked; zero: unlocked, information pane.
void yvStatusProgressMode(int& flag);
void guiSetProgressLock(int value);
// Extra width b of the information pane for the client width and the menu
// toolbar font height.
int guiStatusExtraWidth(int clientWidth, int fontHeight);

// Closes the drop-down lists of the bars.
void guiCloseDropDowns();
// Lays out the bars of the main window after a size change.
void guiLayoutBars();

namespace yv {
// What the toolkit last asked of status line 2, kept also while it does not
// exist (runs without windows read them).
int statusMode();
const char* statusLineText();
// The width in units of the information pane's message field in a pane
// that many units wide: 342 + extra when everything fits, else narrower (not
// below 40) so that the scale, setting and unit fields after it keep their
// room. A pane of no width yet (the bar not placed) counts as wide.
int informationMessageWidth(int paneUnits, int extra);
// A field's text (pane 1 to 3, field id), "" when there is none.
std::string statusFieldText(int pane, int id);
}  // namespace yv
