#pragma once
// The common end of an entity command: the command-running flag and the
// per-command notice counter cleared, free point input, no rubber band, pick
// mode 0, identity transformations, the return to hot-link mode and, when
// configured, a full redraw.

// The words a command's frame sets while it runs and its end clears.
struct Command_Frame_Record {
  int commandRunning = 0;        // the drawing window's flag: a command runs
  int symbolJournalNotices = 0;  // notices of the symbol journal in this command
};
extern Command_Frame_Record Command_Frame;

void End_Entity_Command();
