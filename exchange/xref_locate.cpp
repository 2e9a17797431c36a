// Finding the file of an external reference: beside the drawing being
// read, else where the user locates it when asked.
#include <cstdio>
#include <string>

#include "base/box_styles.h"
#include "base/directories.h"
#include "base/system_hooks.h"
#include "exchange/import_ref_files.h"
#include "exchange/xref_list.h"
#include "gui/file_dialogs.h"
#include "gui/gui_cursors.h"

namespace {

namespace xl = yv::xref_list;

std::string formatted(const char* pattern, const std::string& name) {
  const int n = std::snprintf(nullptr, 0, pattern, name.c_str());
  std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  std::snprintf(out.data(), out.size() + 1, pattern, name.c_str());
  return out;
}

bool askToLocate(const std::string& fileName) {
  const int busy = guiSetBusyCursor(0);
  const int answer =
      yv::above::showBox(formatted(xl::kNotFoundText, fileName), xl::kNotFoundCaption,
                         yv::box::YesNo | yv::box::IconExclamation);
  guiSetBusyCursor(busy);
  return answer == yv::answer::Yes;
}

// The file the user chose in the file-open dialog; empty when cancelled or
// when no such file exists.
std::string chooseFile(const std::string& fileName) {
  std::string chosen;
  if (gxOpenFileDialog(chosen, xl::kLocateFilter, xl::kLocateExtension,
                       formatted(xl::kLocateTitle, fileName).c_str(), 0) != 1)
    return {};
  return fileExists(chosen.c_str()) ? chosen : std::string();
}

}  // namespace

bool rdwg_xref_find_file(int index) {
  auto& entries = Rdwg_Xref_List.entries;
  if (index < 0 || index >= static_cast<int>(entries.size())) return false;
  Dxf_Xref& entry = entries[index];
  std::string path;
  if (rdwg_find_file_beside(entry.path, path) == 1) {
    entry.resolved = path;
    entry.translation = path;
    return true;
  }
  const std::string fileName = xl::fileKey(entry.path);
  if (!askToLocate(fileName)) return false;
  const std::string chosen = chooseFile(fileName);
  if (chosen.empty()) return false;
  entry.path = chosen;
  entry.resolved = chosen;
  entry.translation = chosen;
  return true;
}
