/*
 * Defines the engine record Restricted_Symbol_Word, an int starting at 0.
 */
#include "base/engine_reset.h"
#include "display/menu_view_commands.h"

YV_ENGINE_RECORD(int, Restricted_Symbol_Word, 0);
