// The file-name prompts' pick lists, kept for the run.
#include "console/file_list_table.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(File_List_Table_Record, File_List_Table);
