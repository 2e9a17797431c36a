#pragma once
// The main window's title and message line, and typed text of the display
// device.
#include <string>

// Composes the main window title from the layout's base title and three
// terminated texts (each one that is not empty after " - "), at most 259
// characters; it becomes the caption that the program interpreter's title
// restore puts back.
void setTitleTexts(const char* first, const char* second, const char* third);
// Writes the text to the drawing window's message line.
void showDeviceMessageLine(const char* text, int length);
// Reads an answer typed into the drawing window (ended by Enter) into the
// buffer, blank-padded to length - 1 characters and terminated; out 1 then.
// A mouse button instead gives a blank answer and out 0; while printing it
// returns at once with an empty text. The four words are the caller's and
// not read.
void readDeviceText(int a, int b, int c, int d, int& out, char* text, int length);

namespace yv {
// The text last given to the message line.
const std::string& lastDeviceMessageLine();
}  // namespace yv
