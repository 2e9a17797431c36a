/*
 * The editor's undo step goes through the drawing journal, with argument 0.
 */
#include "database/journal.h"
#include "symbols/editor_block_commands.h"

void Editor_Undo_Step() { Journal_Step(0); }
