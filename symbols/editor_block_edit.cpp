// Options > Yorvane Editor > Edit Text Block, and the editor's Get Text
// request: a block of the drawing sent to the editor for editing.
#include "gui/main_window_proc.h"
#include "symbols/editor_block_commands.h"
#include "symbols/editor_blocks.h"
#include "symbols/editor_bridge.h"
#include "symbols/editor_exchange_files.h"

void Edit_Text_Block() {
  int group = 0;
  if (Pick_Text_Block(&group) == 0) return;
  Editor_Exchange_Record record;
  Read_Text_Block(&record, group);
  if (!record.valid) return;
  if (yv::editorPaths().exchangeFile.empty()) Editor_Set_Paths();
  Write_Exchange_File(yv::editorPaths().exchangeFile.c_str(), &record);
  Free_Exchange_Record(&record);
  Editor_Open();
  Editor_Post(static_cast<int>(gxEditorMessage(kEditorReadOutput)), 0, 0);
}
