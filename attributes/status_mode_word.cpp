/*
 * Stores the mode word first and then has the status line updated.
 */
#include "attributes/status_mode_word.h"

#include "attributes/tools_operations.h"
#include "base/engine_reset.h"
#include "console/prompt_line.h"

YV_ENGINE_RECORD(Status_Mode_Record, Status_Mode);

void Set_Status_Mode_Word(int word) {
  Status_Mode.word = word;
  Update_Status_Line();
}
