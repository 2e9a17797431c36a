// The drawing's entry of a symbol file whose file was replaced or written
// anew: what was kept of the old file is looked up afresh.
#include "attributes/truetype_mapping.h"
#include "database/file_name_forms.h"
#include "symbols/symbol_files.h"

void yv::refreshSymbolFileEntry(int n) {
  if (n < 1 || n > names::kMaxSymbolFiles) return;
  Symbol_File_Table.loadState[n] = names::kNewSymbolFileState;
  Reset_TrueType_Font(n);
}
