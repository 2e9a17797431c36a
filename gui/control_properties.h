#pragma once
// Properties of controls in KIRN program dialogs: visibility, enabled state,
// font, text colour and style bits. The control is the first one of the row
// with the id; an unknown row or id changes nothing. Arguments by reference,
// as the interpreter passes them.
#include <cstdint>

#include "gui/window_table.h"

void kirnShowControl(int& row, int& id, int& flag);
void kirnEnableControl(int& row, int& id, int& flag);
// 1 the default GUI font, 3 the bold dialog font, 2 the fixed-pitch font.
void kirnSetControlFont(int& row, int& id, int& code);
// Extra font 0, 1 or 2 of the dialog layer.
void kirnSetControlExtraFont(int& row, int& id, int& n);
// The text colour red + green * 256 + blue * 65536 (low byte of each).
void kirnSetControlColour(int& row, int& id, int& red, int& green, int& blue);
void kirnChangeControlStyle(int& row, int& id, unsigned& set, unsigned& clear);
void kirnChangeControlExStyle(int& row, int& id, unsigned& set, unsigned& clear);
// The control as the window system keeps it now; an unknown row or id gives
// a hidden, greyed control without font or style.
struct Kirn_Control_Look {
  bool shown = false, enabled = false;
  GxObject font = 0;
  std::uint32_t style = 0;
};
Kirn_Control_Look kirnControlLook(int row, int id);
// The system's default GUI font, font 1 of the dialogs.
GxObject kirnDefaultGuiFont();
// A font height vertical base units of the row high (row -1 the bold set);
// the face is read up to n characters. 0 when it cannot be made.
void kirnMakeFont(GxObject& font, int& row, int& height, int& bold, int& italic, int& underline,
                  int& strikeOut, const char* face, int& n);
// Deletes a font kirnMakeFont made; any other handle is left alone.
void kirnDeleteFont(GxObject& font);

void dlgMakeFont(GxObject& font, int row, int height, int bold, int italic, int underline,
                 int strikeOut, const char* face);
