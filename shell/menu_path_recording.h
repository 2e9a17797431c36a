// The menu commands in a macro recording: the path that starts each command
// is recorded as key records, one per code, and a replay reads its codes
// back through the same menu tree.
#pragma once

// Hands the pending path's codes and step names to the recorder, which
// writes them while a recording is made. Nothing while a recording is
// replayed, and nothing once after yvSkipNextRecord(1).
void yvWriteCommandMEXCodes();
// The stop command of a recording is not itself recorded: the window
// procedure sets this flag before its path is stored.
void yvSkipNextRecord(int flag);
