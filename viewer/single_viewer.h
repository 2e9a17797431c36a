#pragma once
// One viewer on the screen: a record in the user's private temporary folder
// names the running viewer's process and window. A newer viewer asks that
// window to close, as its close box would, and waits for the older one to
// end (so its settings are copied back first) before it goes on.
#include <string>

namespace vz {

class CGlutSeam;

struct RunningViewer {
  int processId = 0;
  int window = 0;
};

// The record's file: "vuzo3d.lock" in the private temporary folder.
std::string runningViewerRecord();
// The viewer the record names while that process runs and is not this one.
bool findRunningViewer(RunningViewer& viewer);
// Closes a running viewer: "prevHWND: <window>" on standard output, the
// close request, then a wait of at most waitMillis for it to end. True when
// no other viewer runs afterwards.
bool replaceRunningViewer(CGlutSeam& seam, int waitMillis = 5000);
// Names this process and its window in the record (nothing for window 0).
void recordRunningViewer(int window);
// Removes the record when it names this process.
void forgetRunningViewer();

}  // namespace vz
