/*
 * Builds work-file names by writing a code of up to four characters over the end of the base name
 * and putting the work folder in front. The entry points differ only in where the name and the
 * code come from.
 */
#include "display/work_file_names.h"

#include <string_view>

#include "base/fixed_text.h"
#include "database/file_name_forms.h"
#include "shell/engine_start.h"
#include "shell/start_records.h"
#include "shell/text_slots.h"

namespace {
constexpr std::size_t kNameLength = 256, kExtensionLength = 4, kLoginLength = 4;
constexpr int kNameSlot = 1;

// The work-file name of name with code (four characters, trailing blanks
// dropped) in its last characters.
void workFileName(std::string& name, const std::string& code) {
  std::string text(yv::trimmedRight(name));
  std::string extension = ".TMP";
  const std::size_t dot = text.rfind('.');
  if (dot != std::string::npos && dot + 1 < text.size()) {
    // The four characters include the dot, so ".JSON" is cut to ".JSO".
    extension = text.substr(dot, kExtensionLength);
    text.resize(dot);
  }
  std::size_t prefix = 0;
  while (prefix < 2 && prefix < text.size() && text[prefix] == '%') ++prefix;
  std::string base = text.substr(prefix);
  const std::string login(yv::trimmedRight(code.substr(0, kLoginLength)));
  // With code "AB", "%PLOTFILE.DAT" has the base "PLOTFILE", which becomes "PLOTFIAB"; the "%" and
  // ".DAT" return around it below. A base shorter than the code is replaced whole.
  if (base.size() >= login.size())
    base.replace(base.size() - login.size(), login.size(), login);
  else
    base = login;
  const std::string folder = yv::names::workFolder();
  if (base.compare(0, folder.size(), folder) != 0) base = folder + base;
  name = yv::fixedField(text.substr(0, prefix) + base + extension, kNameLength);
}

}  // namespace

void Work_File_Name(std::string& name) { workFileName(name, Key_Input.loginName); }

void Work_File_Name_Alternate(std::string& name) {
  workFileName(name, Engine_Start.workstationCode);
}

void Work_File_Name_Slot() {
  std::string name(kNameLength, ' ');
  int length = 0;
  Get_Text_Slot(kNameSlot, name, length);
  Work_File_Name_Alternate(name);
  // The slot's length leaves out the blanks that pad the name.
  Set_Text_Slot(kNameSlot, name, static_cast<int>(yv::trimmedRight(name).size()));
}
