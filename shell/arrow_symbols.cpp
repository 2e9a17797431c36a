// File > Options > Hot Link Options > Add Arrow Symbol and Set Arrow Symbol
// File Name: arrows placed from a symbol file of their own, named by
// [Miscellaneous] "ArrowSymbolFile" of the main INI file.
#include <string>

#include "base/fixed_text.h"
#include "console/drawing_settings.h"
#include "console/prompt_line.h"
#include "shell/ini_access.h"
#include "shell/presentation_settings.h"
#include "shell/start_file_units.h"
#include "symbols/symbol_file_name_choice.h"
#include "symbols/symbol_files.h"
#include "symbols/text_commands.h"
#include "symbols/text_settings.h"

namespace {
constexpr const char* kKey = "ArrowSymbolFile";
constexpr const char* kDefaultFile = "ARROWS.SYM";
constexpr int kAddArrows = 1;
constexpr int kNameChars = 256;

std::string arrowFile() { return yv::start::mainIniText("Miscellaneous", kKey, kDefaultFile); }

// The arrows are placed as a symbol string composed from the arrow file;
// the symbol file of new texts is the earlier one again afterwards.
void addArrows() {
  const int earlier = Text_Settings.wanted.font;
  // A file that is not there is said so: the loader would put the default
  // symbol file in its place.
  const std::string file = arrowFile();
  int location = 0;
  if (yv::findSymbolFilePath(file, location).empty()) {
    Show_Message_Text(yv::kSymbolReadErrorMessage, file, static_cast<int>(file.size()));
    return;
  }
  int status = 0, number = 0;
  Load_Symbol_File(yv::fixedField(file, kNameChars), 0, status, number);
  if (status != 0 || number == 0) return;
  Text_Settings.wanted.font = number;
  Text_Command(yv::text_command::kPalette);
  Text_Settings.wanted.font = earlier;
}

void setArrowFile() {
  std::string name = yv::fixedField(arrowFile(), kNameChars);
  int length = 0, status = 0;
  Choose_Symbol_File_Name(1, name, length, status);
  if (status != 0) return;
  const std::string chosen(yv::trimmedRight(name));
  if (!chosen.empty()) Put_Misc_String(kKey, chosen);
}
}  // namespace

void Arrow_Symbol_Command(int& mode) {
  if (mode == kAddArrows)
    addArrows();
  else
    setArrowFile();
  Apply_Text_Style();
}
