#pragma once
// Menu commands 709 and 710, which the main window runs itself: DWG import
// and export through the file command group, with the command option words
// preset to (8, 1).
void yvDwgImportCommand();
void yvDwgExportCommand();
