/*
 * Defines End_Entity_Command as YV_PENDING alone; link this or command_end.cpp.
 */
#include "base/pending.h"
#include "commands/command_end.h"

void End_Entity_Command() { YV_PENDING(); }
