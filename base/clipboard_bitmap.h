#pragma once
// The engine's clipboard-bitmap command.

// Code 1 copies a picked area of the drawing to the clipboard as a bitmap;
// any other code pastes the clipboard's bitmap into the drawing.
void Clipboard_Bitmap(int& code);

namespace yv {
// How often the command was called and its last code (tests).
struct ClipboardBitmapCalls {
  int count = 0;
  int lastCode = -1;
};
ClipboardBitmapCalls& clipboardBitmapCalls();
}  // namespace yv
