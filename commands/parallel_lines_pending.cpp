/*
 * Neither function builds any geometry; the distance request answers status 1, cancelled, leaving
 * its distances untouched.
 */
#include "base/pending.h"
#include "commands/parallel_lines.h"
#include "console/command_not_available.h"

// Pending: parallel lines are not built.
void Parallel_Lines_Command(int) {
  YV_PENDING();
  Show_Command_Not_Available("Line", 9);
}

void Ask_Parallel_Distances(int&, std::vector<double>&, int, int& status) {
  YV_PENDING();
  status = 1;
}
