// The symbol a symbol line type repeats: one picked in the drawing, or one
// chosen from the line-type symbol files.
#include <string>
#include <vector>

#include "console/messages.h"
#include "console/option_lists.h"
#include "database/nearest_entities.h"
#include "graphics/line_type_choice.h"
#include "graphics/point_wrappers.h"
#include "graphics/symbol_panel_layout.h"
#include "symbols/symbol_files.h"

namespace {

constexpr int kPointGiven = 1, kFromList = 2, kEnded = 4;
constexpr int kFileNamesMessage = 1270;  // the eight line-type symbol files
constexpr int kFiles = 8, kNameChars = 8;
constexpr int kFirstSymbolMenu = 5001;
constexpr int kReferenceBase = 29900, kPerFile = 100;
constexpr int kBestWithoutAsking = 9999;
constexpr int kInstallationFolder = -1, kAlternateFolder = -2;

// The eight names, blank where the file is not there, marked with '*' when
// it is the installation's and '_' when it is in the alternate folder.
std::vector<std::string> offeredFiles() {
  const std::string all = yv::messageText(kFileNamesMessage);
  std::vector<std::string> names;
  for (int k = 0; k < kFiles; ++k) {
    std::string name = all.size() > static_cast<std::size_t>(k * kNameChars)
                           ? all.substr(static_cast<std::size_t>(k * kNameChars), kNameChars)
                           : std::string();
    name.resize(kNameChars, ' ');
    int location = 0;
    const std::string trimmedName = name.substr(0, name.find_last_not_of(' ') + 1);
    if (trimmedName.empty() || yv::findSymbolFilePath(trimmedName, location).empty())
      name.assign(kNameChars, ' ');
    else if (location == kInstallationFolder)
      name.back() = '*';
    else if (location == kAlternateFolder)
      name.back() = '_';
    names.push_back(name);
  }
  return names;
}

// The file chosen from the list and the symbol from its panel; false when
// either choice ends the command.
bool chooseFromFiles(int& reference) {
  const std::vector<std::string> names = offeredFiles();
  int choice = 0, kind = 0;
  Choose_Name_From_List(choice, names, kFiles, 1, kind, kFileNamesMessage);
  if (choice < 1 || choice > kFiles || kind > 2) return false;
  std::string file = names[static_cast<std::size_t>(choice - 1)];
  if (file.back() == '*' || file.back() == '_') file.back() = ' ';
  int status = 0, number = 0;
  Load_Symbol_File(file, 0, status, number);
  if (status != 0) return false;
  Layout_Symbol_Panel();
  int symbol = 0;
  Screen_Menu_Pick(symbol, kind, kFirstSymbolMenu + number, 0);
  if (kind > 2) return false;
  reference = kReferenceBase + kPerFile * choice + symbol;
  return true;
}

}  // namespace

void Choose_Line_Type_Symbol(int mode, int& reference, int& status) {
  reference = 0;
  status = kFromList;
  double x = 0, y = 0, z = 0;
  if (mode != yv::line_choice::kChooseForCaller) Get_Point_And_Key(x, y, z, status);
  if (status > kFromList || status < kPointGiven) {
    status = kEnded;
    return;
  }
  if (status == kPointGiven) {
    int found = 0, search = kBestWithoutAsking, confirmed = 0;
    Find_Nearest_Symbol(found, x, y, z, search, confirmed, 0);
    // The reference names the stored symbol by its number (the symbol line
    // type draws that symbol's text); its code word holds the font.
    // Numbers from 30000 on would read as the line-type symbol files'.
    if (found > 0 && found < kReferenceBase + kPerFile) reference = found;
    return;
  }
  if (!chooseFromFiles(reference)) status = kEnded;
}
