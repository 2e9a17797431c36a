#include "base/clipboard_bitmap.h"
#include "base/engine_reset.h"
#include "base/pending.h"

// The picking and placing of clipboard bitmaps is not built yet: the call is
// counted and nothing is placed.
void Clipboard_Bitmap(int& code) {
  YV_PENDING();
  yv::clipboardBitmapCalls().count++;
  yv::clipboardBitmapCalls().lastCode = code;
}

yv::ClipboardBitmapCalls& yv::clipboardBitmapCalls() {
  static ClipboardBitmapCalls calls;
  return calls;
}
YV_ENGINE_RESET_HOOK([] { yv::clipboardBitmapCalls() = {}; });
