/*
 * Defines the one shared Command_Running record through the engine's record macro.
 */
#include "links/command_running.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Command_Running_Record, Command_Running);
