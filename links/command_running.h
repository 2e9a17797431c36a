#pragma once
// Whether a command runs: from its start in the command loop to its end,
// its waits for picks and points included. Other programs' changes to the
// drawing wait while it is set.
struct Command_Running_Record {
  int running = 0;
};
extern Command_Running_Record Command_Running;
