/*
 * Defines the one shared record through which prompt definitions reach the option dialog.
 */
#include "kirn/prompt_definition.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Kirn_Prompt_Definition_Record, Kirn_Prompt_Definition);
