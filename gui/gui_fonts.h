#pragma once
// The four fonts of the bars, text measuring in the text device context,
// the message-text family and display queries of the toolkit.
#include <string>

#include "gui/window_table.h"

inline constexpr int kGuiFontCount = 4;
enum GuiFont { kMenuToolbarFont, kStatusLineFont, kTextWindowFont, kStatusBoxFont };
inline constexpr const char* kGuiFontFace = "MS Sans Serif";
inline constexpr int kGuiFontPoints = 8;
// Pixels a tab adds to a measured text.
inline constexpr int kTabWidth = 25;
inline constexpr int kPenNumberTexts = 64;

struct Gui_Font_Record {
  GxObject font = 0;  // the system font when creation failed
  int created = 0;    // set only for a font this layer made (and deletes)
  int averageWidth = 0;
  int textHeight = 0;
};
struct Gui_Fonts {
  Gui_Font_Record font[kGuiFontCount];
  int threeLineHeight = 0;  // of the text window: (text height + 1) * 3
  int barsTopOffset = 0;
  int done = 0;
};
extern Gui_Fonts guiFonts;

// Creates the four fonts once and reads their metrics; true.
bool guiInitLcv();
// Deletes the fonts this layer made and frees the pen-number texts.
void guiFreeFonts();
int guiTextHeight();
// Width in pixels of the text in the font (25 more for each tab).
int gxStrLen(GxObject font, const std::string& text);
// Width of the first n characters, without the tab rule.
int gxStrLenN(GxObject font, const std::string& text, int n);
void gxSetWindowTitle(int index, const std::string& text);
// The 64 texts "0" to "63" of the pen-number lists, filled once.
void gxInitPenNumberTexts();
const std::string& gxPenNumberText(int n);

// Message n of the catalogue, trailing blanks removed; each function keeps
// its own result until it is called again.
const char* gxMessageText(int n);
const char* guiLabelText(int n);
const char* gxDialogTitleText(int n);

// Display queries.
bool gxScreenIs640();
int gxCaptionHeight();
void gxIconSize(int& w, int& h);
void gxDrawingWindowOrigin(int& x, int& y);
void gxDrawingWindowSize(int& w, int& h);
void gxCursorPosition(int& x, int& y);
void gxSetCursorPos(int x, int y);
double gxScreenMillimetres();
double gxScreenPixels();
