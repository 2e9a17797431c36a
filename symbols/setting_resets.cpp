#include <string>

#include "symbols/setting_resets.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

// A new drawing starts with the text settings of a new drawing and its text
// font (entry 1 of the symbol-file table, ASCIISYM unless the drawing names
// another) loaded; the settings saved per font are all unsaved.
void Reset_Text_Settings() {
  yv::clearSymbolFileSettings();
  yv::clearSymbolFileImage();
  Text_Settings = Text_Settings_Record{};
  // Characters of a new drawing's texts stand next to each other.
  Text_Settings.spacing = Text_Settings.wanted.spacing = 0.0;
  Reset_Current_Symbol_File();
  std::string name;
  Symbol_File_Name(1, name);
  int failed = 0, number = 0;
  Load_Symbol_File(name, 0, failed, number);
  if (failed == 0) Text_Settings.fontNumber = 1;
  Text_Settings.fileLoaded = failed == 0 ? 1 : 0;
}
