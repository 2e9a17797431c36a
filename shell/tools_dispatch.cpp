/*
 * Hands the group by reference to the construction tools' own dispatcher.
 */
#include "shell/tools_dispatch.h"

#include "commands/construction_tools.h"

void Tools_Dispatch(int& group) { Tools_Group_Dispatch(group); }
