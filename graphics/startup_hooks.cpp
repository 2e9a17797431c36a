/*
 * Gathers what the display layer needs at start-up into Display_Startup and the directory fields
 * of Config. The main hook reads the toolbox lock and the tool-bar layout, passes the screen size
 * and drawing window on, and finishes with the directories. The settings path must be in Config
 * beforehand, or the lock stays 0.
 */
#include "graphics/startup_hooks.h"

#include <algorithm>
#include <cctype>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "base/tracing.h"
#include "console/text_utils.h"
#include "graphics/window_title.h"
#include "graphics/device_startup.h"
#include "gui/main_window.h"
#include "gui/toolbar.h"
#include "platform/window/metrics.h"
#include "shell/config_paths.h"

YV_ENGINE_RECORD(Display_Startup_State, Display_Startup);

namespace {
char ctracePath[kConfigPathWidth + 1] = {};

void upperCase(std::string& text) {
  // The cast matters because toupper is undefined for negative char values other than EOF.
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
}  // namespace

void startup_hook(const char* /*product*/, const char* /*build*/, const void* /*commandLine*/) {}

void ctrace_hook() { ctraceInit(ctracePath, sizeof ctracePath); }

void display_startup_hook() {
  Display_Startup.toolboxesLocked =
      Config.Settings_Ini_Path.empty()
          ? 0
          : iniReadInt("miscellaneous", "ToolboxesLocked", 0, Config.Settings_Ini_Path.c_str());
  const int layout = get_toolbar_mode();
  ctracePrintf("toolbar_mode=%ld\n", static_cast<long>(layout));
  yv::chooseTitleFormat(layout);
  Display_Startup.screenWidth = pl::systemMetric(pl::Metric::screenWidth);
  Display_Startup.screenHeight = pl::systemMetric(pl::Metric::screenHeight);
  Display_Startup.lightBackground = 0;
  yv::noteScreenSize(Display_Startup.screenWidth, Display_Startup.screenHeight);
  yv::noteDrawingWindow(gxDrawingWindowHandle());
  set_engine_directories();
}

void set_engine_directories() {
  char buffer[kConfigPathWidth + 1] = {};
  getInstallDir(buffer, sizeof buffer);
  yv::assignPadded(Config.Install_Dir, buffer);
  upperCase(Config.Install_Dir);
  // The length is taken after padding and is used below to find the directory's last character.
  Config.installLength = Len_Trim_Caret(Config.Install_Dir, kConfigDirWidth);

  getWorkDir(buffer, sizeof buffer);
  yv::assignPadded(Config.Work_Dir, buffer);
  upperCase(Config.Work_Dir);
  // A blank work directory stops here, so workLength keeps its earlier value and no separator is
  // added.
  if (yv::trimmedRight(Config.Work_Dir).empty()) return;
  Config.workLength = Len_Trim_Caret(Config.Work_Dir, kConfigDirWidth);
  // The work directory copies the installation directory's last character, so this step needs
  // Install_Dir and its length set first; with a length of 0 a backslash is used.
  const char separator =
      Config.installLength > 0 ? Config.Install_Dir[Config.installLength - 1] : '\\';
  yv::endDirectoryWith(Config.Work_Dir, Config.workLength, separator);
}

// Overwrites a padding character and never lengthens the string: "D:\JOBS" padded to the field
// width, with length 7, gets the separator at index 7 and length 8. A length of 0 or one beyond
// the field changes nothing.
void yv::endDirectoryWith(std::string& field, int& length, char separator) {
  if (length <= 0 || length > static_cast<int>(field.size())) return;
  if (field[static_cast<std::size_t>(length - 1)] == separator ||
      length >= static_cast<int>(field.size()))
    return;
  field[static_cast<std::size_t>(length)] = separator;
  ++length;
}
