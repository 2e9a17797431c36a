#include "console/prompt_line.h"

#include "base/pending.h"

// The prompt line is not built yet: the message is not shown anywhere.
void Prompt_Message(int /*n*/) { YV_PENDING(); }
