#pragma once
// The toolkit's flag that repaints may draw; the dialog layer may hold it.
void gxSetExposeFlag(int flag);
int gxExposeFlag();
