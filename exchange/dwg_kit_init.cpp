#include <string>

#include "base/directories.h"
#include "base/system_hooks.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dwg_messages.h"
#include "graphics/device_output.h"

namespace {

constexpr const char* kInitFile = "adinit26.dat";
constexpr int kInitFileMissing = 2459;
constexpr int kInitFailed = 3138;

bool isFullPath(const std::string& name) {
  return name.size() > 1 && (name[1] == ':' || name[0] == '/' || name[0] == '\\');
}

// The settings-file search: the name itself when it is a full path that
// exists; else the work folder, its INIFILES folder, the program folder.
std::string findInitFile(const std::string& name) {
  if (isFullPath(name)) return fileExists(name.c_str()) ? name : std::string();
  for (const std::string& folder :
       {yv::workDir(), yv::workDir() + "INIFILES\\", yv::installDir()}) {
    const std::string path = folder + name;
    if (!folder.empty() && fileExists(path.c_str())) return path;
  }
  return {};
}

}  // namespace

void dwg_kit_init(int& status) {
  const std::string path = findInitFile(kInitFile);
  if (path.empty()) {
    dwg_text_line(yv::formatCatalogue(dwg_msg_text(kInitFileMissing), {kInitFile}));
    status = 1;
    return;
  }
  short message = kInitFailed;
  if (adKitInit(path.c_str(), &message)) {
    status = 0;
    return;
  }
  beep();
  const int error = adLastError();
  const std::string text = yv::formatCatalogue(dwg_msg_text(message), {error, adErrorText(error)});
  yv::above::showBox(text, "Error", yv::box::Ok | yv::box::IconInformation);
  status = -1;
}
