// The small name services of the file-name prompts: the alternate folder
// cleared, the default name handed back, doubled folders taken off a name,
// and the open target of the file named on the command line.
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/text_case.h"
#include "console/drawing_store_name.h"
#include "console/file_prompts.h"
#include "console/pen_settings.h"
#include "database/file_name_forms.h"
#include "shell/text_slots.h"

namespace {

// Keeps the names passed around the file prompts in order. The functions work on blank-padded
// fields and share state with the prompts: the proposal that Prompt_File_Name stores, the folder
// settings, and the text slots from which Start_File_Target builds its target once.
constexpr int kNameChars = 256;
constexpr int kFolderChars = 224;
constexpr int kDxfKind = 4, kDwgKind = 8, kSubDrawingKind = 2;
constexpr const char* kStoreExtension = ".DTA";

// The head must already be upper case; only the text is converted.
bool startsWithNoCase(const std::string& text, const std::string& head) {
  return text.size() >= head.size() && yv::upperCase(text.substr(0, head.size())) == head;
}

// One copy of a folder that stands twice at the front is removed.
void dropDoubled(std::string& name, const std::string& folder) {
  // With folder "C:\W\", "c:\w\C:\W\PLAN" becomes "C:\W\PLAN"; a folder standing once stays.
  const std::string f = yv::upperCase(folder);
  if (f.empty() || !startsWithNoCase(name, f + f)) return;
  name.erase(0, f.size());
}

// The field grows when needed, so the text is not cut.
void putText(std::string& field, const std::string& text) {
  if (field.size() < text.size()) field.resize(text.size(), ' ');
  yv::assignPadded(field, text);
}

}  // namespace

void Clear_Alternate_Folder() {
  std::string blank(kFolderChars, ' ');
  // The folder is held in three places, and all are cleared together.
  Set_Alternate_Directory(blank);
  setAlternateDirectory("", 0);
  File_Name_Folders.alternate.clear();
}

void Default_Name_If_Negative(std::string& name, int code) {
  if (code >= 0) return;
  if (name.size() < static_cast<std::size_t>(kNameChars)) name.resize(kNameChars, ' ');
  yv::assignPadded(name, yv::usedText(File_Prompt_State.proposed));
}

void Strip_Known_Folder(std::string& name) {
  std::string n = yv::usedText(name);
  const int folderLength = Drawing_Store_Name.folderLength;
  if (folderLength > 0)
    dropDoubled(n, std::string(Drawing_Store_Name.folder.view().substr(
                       0, static_cast<std::size_t>(folderLength))));
  dropDoubled(n, yv::names::alternateFolder());
  putText(name, n);
}

void Start_File_Target(int type, std::string& text) {
  if (type <= 0) return;
  if (type == kDxfKind || type == kDwgKind) {
    putText(text, yv::textSlot(1));
    return;
  }
  // Later calls leave text untouched while the flag is set; the two kinds above neither check nor
  // set it.
  if (File_Prompt_State.targetBuilt != 0) return;
  File_Prompt_State.targetBuilt = 1;
  std::string name = yv::upperCase(yv::usedText(yv::textSlot(1)));
  const std::string extension = kStoreExtension;
  // Slot 1 "plan.dta" gives "PLAN|$ANY", or "PLAN|A" for a sub-drawing with "A" in slot 2; plain
  // "plan" gives "PLAN|".
  const bool store = name.size() > extension.size() &&
                     name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
  if (store) name.resize(name.size() - extension.size());
  name += "|";
  if (type == kSubDrawingKind)
    name += yv::usedText(yv::textSlot(2));
  else if (store)
    name += "$ANY";
  putText(text, name);
}
