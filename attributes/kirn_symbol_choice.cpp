// A program symbol picked from the symbol panel of a program symbol file
// (YVKIRN01.SYM to YVKIRN04.SYM, or a file the program names). The file is
// only borrowed: the symbol-file table and the font of new texts are put
// back afterwards.
#include <string>

#include "attributes/schematic.h"
#include "base/fixed_text.h"
#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "geometry/view_projection.h"
#include "graphics/symbol_panel_layout.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

namespace {

constexpr int kPickMessage = 517;
constexpr int kFirstSymbolMenu = 5001;
constexpr int kNamedFileFirst = 20;
constexpr int kCancelled = 2;

std::string programSymbolFile(int n, const std::string& name) {
  if (n >= kNamedFileFirst) {
    std::string file(yv::trimmedRight(name));
    const std::size_t slash = file.find_last_of("/\\");
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    if (file.find('.', base) == std::string::npos) file += File_Name_Folders.symbolExtension;
    return file;
  }
  if (n >= 2 && n <= 4) return "YVKIRN0" + std::to_string(n) + ".SYM";
  return "YVKIRN01.SYM";
}

}  // namespace

void Choose_Kirn_Symbol(int n, int& item, std::string& name) {
  item = 0;
  Force_View_Mode(1);
  const int keptCount = Symbol_File_Table.count;
  const int keptFont = Text_Settings.wanted.font;
  int status = 0, number = 0;
  Load_Symbol_File(yv::fixedField(programSymbolFile(n, name), yv::names::kNameChars), 0, status,
                   number);
  if (status == 0 && number > 0) {
    Text_Settings.fontNumber = Text_Settings.wanted.font = number;
    Layout_Symbol_Panel();
    Show_Message(kPickMessage);
    int choice = 0, kind = 0;
    Screen_Menu_Pick(choice, kind, kFirstSymbolMenu + number, 0);
    item = kind > kCancelled ? 0 : choice;
    Close_Option_Panel();
  }
  Text_Settings.wanted.font = keptFont;
  Symbol_File_Table.count = keptCount;
  Apply_Text_Style();
  Force_View_Mode(-1);
}
