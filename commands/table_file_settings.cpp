/*
 * Defines the settings record shared by the dialog and the drawing.
 */
#include "commands/table_file_settings.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Table_File_Settings_Record, Table_File_Settings);
