#pragma once
// The main window's title and message line, and typed text of the display
// device.
#include <string>

// Composes the main window title from the layout's base title and three
// terminated texts.
void setTitleTexts(const char* first, const char* second, const char* third);
// Writes the text to the drawing window's message line.
void showDeviceMessageLine(const char* text, int length);
// Reads typed characters from the key queue into the buffer.
void readDeviceText(int a, int b, int c, int d, int& out, char* text, int length);

namespace yv {
// The texts last given to the title and the message line.
const std::string& lastTitleTexts();
const std::string& lastDeviceMessageLine();
}  // namespace yv
