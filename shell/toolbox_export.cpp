// One toolbox written to a toolbox export file (.TBE), which has the layout
// of toolbox.620.
#include <algorithm>
#include <cctype>
#include <string>

#include "base/text_case.h"
#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "console/file_prompts.h"
#include "console/prompt_line.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/event_reader.h"
#include "gui/window_table.h"
#include "shell/toolbox_dialogs.h"
#include "shell/toolbox_file_parts.h"
#include "shell/toolbox_model.h"

namespace {
constexpr const char* kReadMain = "Toolbox.main";
constexpr const char* kWriteMain = "ToolBox.main";
constexpr int kNameChars = 8;
constexpr int kExportType = 37;
constexpr int kExportPrompt = 2665;
constexpr int kWrittenMessage = 2575;
constexpr int kVersion = 620;
constexpr int kNameField = 256;

}  // namespace

std::string yv::toolboxExportName(const std::string& title) {
  std::string name = title.substr(0, kNameChars);
  for (char& c : name) {
    const bool keep =
        std::isalnum(static_cast<unsigned char>(c)) || c == '$' || c == '-' || c == '_';
    if (!keep) c = '_';
  }
  return name + ".TBE";
}

void yv::exportToolboxTo(int toolbox, const std::string& path) {
  const Toolbox* t = yv::toolboxInUse(toolbox);
  if (!t || path.empty()) return;
  const std::string title = t->title.value_or(std::string());
  const int n = iniReadInt(kReadMain, "toolboxes", 0, path.c_str());
  int section = 0;
  for (int i = 1; i <= n && section == 0; ++i) {
    char found[kNameField] = {};
    const std::string name = "tb" + std::to_string(i);
    iniReadString(name.c_str(), "title", "", found, sizeof found, path.c_str());
    if (yv::sameIgnoringCase(found, title)) section = i;
  }
  if (section == 0) {
    section = n + 1;
    iniWriteString(kWriteMain, "toolboxes", std::to_string(section).c_str(), path.c_str());
  }
  iniWriteString(kWriteMain, "version", std::to_string(kVersion).c_str(), path.c_str());
  iniWriteString(kWriteMain, "listactive", "1", path.c_str());
  int x = t->x, y = t->y;
  if (t->window > 0) gxWindowPosition(t->window, x, y);
  yv::writeToolboxSection(path, section, *t, x, y, false);
}

int yv::toolboxDialogEvent(int row, int& value, int& notification, int cancelId) {
  value = notification = 0;
  if (!gxWindowInUse(dlgRowWindow(row)) || yv::quitRequested()) return cancelId;
  return yv::dialogWaitEvent(row, value, notification, cancelId);
}

void tbExportToolbox(int toolbox) {
  const Toolbox* t = yv::toolboxInUse(toolbox);
  if (!t) return;
  const std::string proposed = yv::toolboxExportName(t->title.value_or(std::string()));
  std::string answer(kNameField, ' ');
  int length = 0, cancel = 0;
  Prompt_File_Name(1, kExportPrompt, proposed, answer, kExportType, length, cancel);
  if (cancel != 0) return;
  expandFileName(answer, 0);
  const std::string_view used = yv::trimmedRight(answer);
  const std::string path(used.substr(std::min(used.find_first_not_of(' '), used.size())));
  if (path.empty()) return;
  yv::exportToolboxTo(toolbox, path);
  Show_Message(kWrittenMessage);
}
