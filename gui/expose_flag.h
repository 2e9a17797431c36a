#pragma once
// The toolkit's flag that repaints may draw. The dialog layer may hold it
// (while a dialog paints over the drawing window); while it is held the device
// layer's settings leave it alone.
void gxSetExposeFlag(int flag);
int gxExposeFlag();

namespace yv {
// The dialog layer holds the flag at the value given (hold true) or lets it go
// (hold false: the flag keeps the held value until the device layer sets it).
void holdExposeFlag(bool hold, int flag = 1);
bool exposeFlagHeld();
}  // namespace yv
