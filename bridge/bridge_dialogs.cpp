// Bridge routines of help, dialogs, the main window and the toolboxes.
#include <cstring>

#include "bridge/bridge.h"
#include "bridge/bridge_fields.h"
#include "base/directories.h"
#include "console/file_prompts.h"
#include "graphics/main_window.h"
#include "gui/dialog_texts.h"
#include "gui/help.h"
#include "shell/toolbox_texts.h"

namespace {

constexpr int kToolboxFileType = 37;
constexpr int kNamedDefaultTypes = 101;
constexpr int kAskWithDefault = 987;
constexpr int kAskForName = 623;

// A list or combo item by count: the length of the text, or 0 for none.
template <typename Get>
void itemText(Get get, int dialog, int control, int index, std::string& text, int maxLength,
              int& count, yv::BridgeField<512>& scratch) {
  const int room = std::min(maxLength, 511);
  scratch.fill('\0');
  count = room > 0 && get(dialog, control, index, scratch.data(), room)
              ? static_cast<int>(std::strlen(scratch.c_str()))
              : 0;
  scratch.backByCount(text, count, room);
}

void chooseDirectory(void (*choose)(const char*, char*, int&), std::string& folder, int& status,
                     yv::BridgeField<225>& scratch) {
  scratch.pass(folder, 224);
  char chosen[512] = {};
  int count = 0;
  choose(scratch.c_str(), chosen, count);
  status = count < 1 ? 1 : 0;
  if (count < 1) return;
  yv::assignPadded(scratch.text(), chosen);
  scratch.backByCount(folder, count, 224);
}

}  // namespace

void Help_Command(int kind, int number, std::string_view text, int show) {
  static yv::BridgeField<512> scratch;
  scratch.pass(text);
  hlpCommand(kind, number, scratch.c_str(), show);
}

void Set_Help_File(std::string_view name, int& found) {
  static yv::BridgeField<512> scratch;
  scratch.pass(name);
  hlpSetFile(scratch.c_str(), found);
}

void Get_Dialog_Text(int dialog, int control, std::string& text, int maxLength, int& count) {
  static yv::BridgeField<512> scratch;
  const int room = std::min(maxLength, 512);
  scratch.fill(' ');
  count = dlgGetText(dialog, control, scratch.data(), room);
  scratch.backByCount(text, count, room);
}

void Get_List_Box_Item(int dialog, int control, int index, std::string& text, int maxLength,
                       int& count) {
  static yv::BridgeField<512> scratch;
  itemText(dlgGetListItem, dialog, control, index, text, maxLength, count, scratch);
}

void Get_Combo_Box_Item(int dialog, int control, int index, std::string& text, int maxLength,
                        int& count) {
  static yv::BridgeField<512> scratch;
  itemText(dlgGetComboItem, dialog, control, index, text, maxLength, count, scratch);
}

void Get_Windows_Directory(std::string& text) {
  static yv::BridgeField<257> scratch;
  scratch.fill('\0');
  int count = 0;
  getWindowsDir(scratch.data(), count);
  scratch.backByCount(text, count, 256);
}

void Set_Title_Texts(std::string_view first, std::string_view second, std::string_view third) {
  static yv::BridgeField<33> a, b, c;
  a.pass(first);
  b.pass(second);
  c.pass(third);
  setTitleTexts(a.c_str(), b.c_str(), c.c_str());
}

void Put_Device_Message_Line(std::string_view text, int width) {
  static yv::BridgeField<513> scratch;
  const int used =
      scratch.pass(text.substr(0, std::min<std::size_t>(text.size(), width < 0 ? 0 : width)));
  showDeviceMessageLine(scratch.c_str(), used + 1);
}

void Read_Device_Text(int a, int b, int c, int d, int& out, std::string& text) {
  static yv::BridgeField<257> scratch;
  scratch.fill('\0');
  readDeviceText(a, b, c, d, out, scratch.data(), 256);
  scratch.backWhole(text);
}

void Get_Toolbox_Button_Text(int kind, int number, std::string& text) {
  static yv::BridgeField<257> scratch;
  int count = 0;
  scratch.fill('\0');
  tbButtonText(kind, number, scratch.data(), count);
  scratch.backByCount(text, count, 256);
}

void Get_Toolbox_Entry(int index, std::string& name, int& nameCount, std::string& command,
                       int& commandCount) {
  static yv::BridgeField<257> nameScratch, commandScratch;
  nameScratch.fill('\0');
  commandScratch.fill('\0');
  tbEntryTexts(index, nameScratch.data(), nameCount, commandScratch.data(), commandCount);
  nameScratch.backByCount(name, nameCount, 255);
  if (nameCount > 0 && static_cast<std::size_t>(std::min(nameCount, 255)) < name.size())
    name[static_cast<std::size_t>(std::min(nameCount, 255))] = '\0';
  commandScratch.backByCount(command, commandCount, 256);
}

void Get_Dialog_Default_Text(std::string& text, int width, int& count) {
  static yv::BridgeField<256> scratch;
  scratch.fill('\0');
  dlgLastAnswer(scratch.data(), count);
  scratch.backByCount(text, count, width);
}

void Ask_Text_Dialog_Bridge(std::string_view prompt, std::string_view code, std::string& answer,
                            int& count, int form, int& status) {
  static yv::BridgeField<257> scratch;
  scratch.pass(prompt, 256);
  char threeLetters[4] = {' ', ' ', ' ', '\0'};
  std::memcpy(threeLetters, code.data(), std::min<std::size_t>(code.size(), 3));
  char reply[512] = {};
  dlgAskText(scratch.c_str(), threeLetters, reply, form, count, status);
  if (count < 1) return;
  yv::assignPadded(scratch.text(), reply);
  scratch.backByCount(answer, count, 256);
}

void File_Open_Dialog_Bridge(std::string_view filter, int& filterIndex, std::string& fileName,
                             int& nameLength, std::string_view title, int& flags, int& nameOffset,
                             int& extensionOffset, std::string_view defaultExtension, int& error) {
  constexpr int kRoom = 256;
  static yv::BridgeField<81> filterText;
  static yv::BridgeField<kRoom + 1> name, caption;
  filterText.pass(filter, 80);
  name.pass(fileName, kRoom);
  caption.pass(title, kRoom);
  char extension[4] = {' ', ' ', ' ', '\0'};
  std::memcpy(extension, defaultExtension.data(),
              std::min<std::size_t>(defaultExtension.size(), 3));
  dlgOpenFileName(filterText.c_str(), filterIndex, name.data(), flags, caption.c_str(), nameLength,
                  nameOffset, extensionOffset, extension, error);
  if (error == 0 && nameLength > 0) name.backByCount(fileName, nameLength, kRoom);
}

void Choose_Sub_Directory(std::string& folder, int /*ignored*/, int& status) {
  static yv::BridgeField<225> scratch;
  chooseDirectory(dlgChooseSubDir, folder, status, scratch);
}

void Choose_Alternate_Directory(std::string& folder, int /*ignored*/, int& status) {
  static yv::BridgeField<225> scratch;
  chooseDirectory(dlgChooseAltDir, folder, status, scratch);
}

void Ask_File_Name_Bridge(std::string& text, int& length, int& fileType, int defaultFlag,
                          int& cancel) {
  static std::string toolboxFile = yv::fixedField("TOOLBOX.TBE", 256);
  cancel = 0;
  std::string defaultAnswer(256, ' ');
  if (fileType >= kNamedDefaultTypes) {
    fileType -= 100;
    yv::assignPadded(text, "");
    if (!text.empty()) text[0] = '\0';
    yv::assignPadded(defaultAnswer, "Z_Z_Z_ZZ");
  }
  int message = kAskForName;
  if (defaultFlag != 0) {
    yv::assignPadded(defaultAnswer,
                     text.substr(0, std::min<std::size_t>(text.size(), length < 0 ? 0 : length)));
    message = kAskWithDefault;
  } else if (fileType == kToolboxFileType) {
    defaultAnswer = toolboxFile;
  }
  std::string answer(256, ' ');
  Prompt_File_Name(defaultFlag, message, defaultAnswer, answer, fileType, length, cancel);
  if (cancel != 0) return;
  // The answer's used part (the prompt's own length word counts from its
  // first non-blank character).
  const std::size_t n = yv::trimmedRight(answer).size();
  length = static_cast<int>(n);
  yv::assignPadded(text, answer.substr(0, n));
  if (n < text.size()) text[n] = '\0';
  if (fileType == kToolboxFileType) yv::assignPadded(toolboxFile, answer.substr(0, n));
}
