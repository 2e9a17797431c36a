#include <string>

#include "base/fixed_text.h"
#include "base/pending.h"
#include "database/file_name_forms.h"
#include "graphics/data_file_lookup.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_files.h"

// Pending: the symbol-file table is not built yet; no file has a name.
void Symbol_File_Name(int /*n*/, std::string& name) {
  YV_PENDING();
  name = yv::fixedField("", 256);
}

// Pending: the symbol-file image is not built, so nothing is read. What the
// load keeps is kept: the file must be found, it becomes the current file,
// its full path the one last opened, and its font number is marked loaded.
void Load_Symbol_File(const std::string& name, int mode, int& status, int& number) {
  YV_PENDING();
  namespace names = yv::names;
  number = 0;
  std::string wanted = yv::fixedField(std::string(yv::trimmedRight(name)), names::kNameChars);
  const bool same = mode <= 0 && !yv::trimmedRight(wanted).empty() &&
                    yv::trimmedRight(wanted) == yv::trimmedRight(Symbol_File_Names.current.view());
  std::string path = wanted;
  int length = 0;
  Full_File_Name(path, length, names::kSymbolKind);
  int found = 0;
  if (!same) ufexsa(path, found);
  status = found == kDataFileMissing ? 1 : 0;
  if (status != 0) return;
  if (!same) {
    Symbol_File_Names.current.set(yv::trimmedRight(wanted));
    Symbol_File_Names.lastOpened.set(
        yv::trimmedRight(found == kFoundByName ? path : Found_File_Paths.fullPath));
  }
  if (mode >= 0) Find_Or_Add_Symbol_File(number, wanted);
  const int entry = number != 0 ? number : yv::findSymbolFile(wanted);
  if (entry >= 1 && entry <= yv::kSymbolFileSlots) Symbol_File_Settings.loaded[entry] = 1;
}
