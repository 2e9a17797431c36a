#pragma once
// The editor bridge's files: the TrueType mapping table, read when the
// bridge starts up and freed when it closes down (symbols/editor_bridge.h),
// and the files the bridge hands the editor.
#include "symbols/editor_exchange_files.h"
#include "symbols/editor_start_file.h"

void Init_Editor_Bridge();
void Close_Editor_Bridge();
