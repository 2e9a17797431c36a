#pragma once
// The import options dialog as the import's session start shows it:
// answer 0 OK (the settings handed back), otherwise cancelled.
void dlgDxfImportOptions(int& answer);
