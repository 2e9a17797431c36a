/*
 * Defines the word with 0, under which messages wait for keys.
 */
#include "console/message_no_wait.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(int, Message_No_Wait_Word, 0);
